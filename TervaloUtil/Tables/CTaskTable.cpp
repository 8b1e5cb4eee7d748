/*
 * Prepares a task row by parsing its reward items and trimming its portrait name, and finds tasks
 * by plot. Both lookups walk the rows in table order and return the first match or null.
 */
#include "TervaloUtil/Tables/CTaskTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

void CTaskTable::CutRewardsAndPortrait(const std::shared_ptr<CTaskPair>& row) {
    const char link = GlobleConfig::SplitSymbol_VarLink();
    constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    row->m_lstRewardItem = TableCells::Records(
        row->m_strRewardItem, GlobleConfig::SplitSymbol_Part(), link, kPair,
        TableCellRef(kCsvName, row->m_nID, 8, row->m_strRewardItem), [](const std::array<TableValue, 2>& v) {
            RewardItem item;
            item.m_nItemID = v[0].i;
            item.m_nItemCountMax = v[1].i;
            return item;
        });
    // The portrait cell may carry more after a '*'; only the picture name is kept.
    const std::size_t cut = row->m_strPlayerIcon.find('*');
    // Cuts in place: "abc*2" becomes "abc", and a name without a star stays whole, so a second
    // pass changes nothing.
    if (cut != std::string::npos) row->m_strPlayerIcon.resize(cut);
}

std::shared_ptr<const CTaskPair> CTaskTable::GetTaskPair(std::int32_t nPlotID, std::int32_t nIndex) const {
    for (const auto& row : m_lst) {
        if (row->m_nPlotID == nPlotID && row->m_nIndex == nIndex) return row;
    }
    return nullptr;
}

// Gives the plot's first row with at least one entry in m_lstOpeID, whatever its m_nIndex.
std::shared_ptr<const CTaskPair> CTaskTable::GetOpeTaskPair(std::int32_t nPlotID) const {
    for (const auto& row : m_lst) {
        if (row->m_nPlotID == nPlotID && !row->m_lstOpeID.empty()) return row;
    }
    return nullptr;
}
