#include "TervaloUtil/TableCore/TableText.h"

#include "Utilites/Logging/DebugCustom.h"

void TableText::LogUnformatted(int nTextID) {
    DebugCustom::LogError("string " + std::to_string(nTextID) + " does not format; shown as it is");
}
