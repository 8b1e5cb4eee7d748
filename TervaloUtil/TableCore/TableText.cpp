#include "TervaloUtil/TableCore/TableText.h"

#include "Utilites/Logging/DebugCustom.h"

std::string TableText::FormatNamedArgs(std::string_view what, std::string_view strText,
                                       std::span<const stage::FormatArg> args) {
    std::string out;
    if (stage::TryFormatArgs(out, strText, args)) return out;
    DebugCustom::LogError(std::string(what) + " does not format; shown as it is");
    return std::string(strText);
}

std::string TableText::FormatArgs(int nTextID, std::string_view strText, std::span<const stage::FormatArg> args) {
    return FormatNamedArgs("string " + std::to_string(nTextID), strText, args);
}
