/*
 * Tries the runtime's formatter and falls back to the raw text with a logged error. The returning
 * forms test a bool, while the form that fills a kept string catches the exception.
 */
#include "TervaloUtil/TableCore/TableText.h"

#include "Stage/runtime/Exceptions.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void LogUnformatted(std::string_view what) { DebugCustom::LogError(std::string(what) + " does not format; shown as it is"); }

}  // namespace

std::string TableText::FormatNamedArgs(std::string_view what, std::string_view strText,
                                       std::span<const stage::FormatArg> args) {
    std::string out;
    if (stage::TryFormatArgs(out, strText, args)) return out;
    LogUnformatted(what);
    return std::string(strText);
}

std::string TableText::FormatArgs(int nTextID, std::string_view strText, std::span<const stage::FormatArg> args) {
    std::string out;
    if (stage::TryFormatArgs(out, strText, args)) return out;
    LogUnformatted("string " + std::to_string(nTextID));
    return std::string(strText);
}

void TableText::FormatArgsInto(std::string& out, int nTextID, std::string_view strText,
                               std::span<const stage::FormatArg> args) {
    // The formatter appends, so old content must go first; a strText viewing out would be lost
    // here.
    out.clear();
    try {
        stage::AppendFormatArgs(out, strText, args);
        return;
    } catch (const stage::FormatError&) {
    }
    LogUnformatted("string " + std::to_string(nTextID));
    // Replaces whatever was appended before the throw, so no half-formatted text remains.
    out.assign(strText);
}
