/*
 * Works out how many maps a field type shows and which map stands at an index, from the first and
 * last map id of its row. CheckNeedLv compares the number of level entries with that count and
 * only logs a mismatch; the row stays as it is.
 */
#include "TervaloUtil/Tables/CTestFieldTypeTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The maps of a difficulty lie ten numbers apart.
constexpr std::int32_t kMapStep = 10;

// Ids 101 to 130 span 30 numbers and give 3 maps. The span is taken in 64 bits so that distant ids
// cannot overflow, and an end before the start gives 0.
std::int32_t MapCount(const CTestFieldTypePair& row) {
    const std::int64_t span = static_cast<std::int64_t>(row.m_nEndMapID) - row.m_nstartMapID + 1;
    return span > 0 ? static_cast<std::int32_t>(span / kMapStep) : 0;
}

}  // namespace

void CTestFieldTypeTable::CheckNeedLv(const std::shared_ptr<CTestFieldTypePair>& row) {
    if (row->m_strNeedLv.empty()) return;
    const auto pieces = TableCells::Pieces(row->m_strNeedLv, GlobleConfig::SplitSymbol_Part());
    if (static_cast<std::int64_t>(pieces.size()) != MapCount(*row)) {
        DebugCustom::LogError("NeedLv配置数量与起始结束配置显示数量不一致，请检查！！！");
    }
}

std::int32_t CTestFieldTypeTable::GetShowMapCountByType(std::int32_t nTypeID) const {
    const auto* row = m_dic.Find(nTypeID);
    return row != nullptr ? MapCount(**row) : 0;
}

// With ids 101 to 130, indexes 0, 1 and 2 give 101, 111 and 121, while index 3 reaches 131 and
// gives 0. The end id itself is excluded.
std::int32_t CTestFieldTypeTable::GetShowMapID(std::int32_t nTypeID, std::int32_t nIndex) const {
    const auto* row = m_dic.Find(nTypeID);
    if (row == nullptr) return 0;
    const std::int64_t map = static_cast<std::int64_t>((*row)->m_nstartMapID) + std::int64_t{kMapStep} * nIndex;
    return map < (*row)->m_nEndMapID ? static_cast<std::int32_t>(map) : 0;
}
