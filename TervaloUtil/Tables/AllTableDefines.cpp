#include "TervaloUtil/Tables/AllTableDefines.h"

#include "Utilites/Core/ResetRegistry.h"

eAllTables AllTableDefines::GetTableType(std::string_view strType) {
    if (strType.empty() || m_dic.Empty()) return eTable_None;
    if (const std::int32_t* number = m_dic.Find(std::string(strType))) return static_cast<eAllTables>(*number);
    // The diamond table is also found under names that carry a prefix or a
    // suffix around its own.
    if (strType.find("diamond") != std::string_view::npos) return eTable_Diamond;
    return eTable_None;
}

void AllTableDefines::ResetStatics() {
    m_dic.Clear();
    ResetTableStatics();
}

// The start-up fills the names directly, so their reset stands from the
// start (each table keeps its own).
[[maybe_unused]] static const bool kAllTableDefinesReset = ResetRegistry::Standing([] { AllTableDefines::m_dic.Clear(); });
