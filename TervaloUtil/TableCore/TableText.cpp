#include "TervaloUtil/TableCore/TableText.h"

#include "Utilites/Logging/DebugCustom.h"

void TableText::LogUnformatted(int nTextID) {
    DebugCustom::LogError("string " + std::to_string(nTextID) + " does not format; shown as it is");
}

std::string TableText::FormatArgs(int nTextID, std::string_view strText, std::span<const stage::FormatArg> args) {
    std::string out;
    if (stage::TryFormatArgs(out, strText, args)) return out;
    LogUnformatted(nTextID);
    return std::string(strText);
}
