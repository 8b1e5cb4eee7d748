/*
 * Turns the reward cell of a task row into a map from item to count, and lets a row tell whether
 * it is a main or a round task. Both checks pass m_strTaskType through GetTaskType on each call
 * and store nothing.
 */
#include "TervaloUtil/Tables/CTaskPoolExTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

// A repeated item keeps its first count without a word: the task data list
// some items twice on purpose.
void CTaskPoolExTable::InitData(const std::shared_ptr<CTaskPoolExPair>& row) {
    constexpr std::array<TableValueKind, 2> kPair{TableValueKind::Int32, TableValueKind::Int32};
    // Without this, TryAdd would keep the counts of an earlier parse.
    row->m_dicReward.Clear();
    const auto entries = TableCells::Records(
        row->m_strreward, GlobleConfig::SplitSymbol_Part(), GlobleConfig::SplitSymbol_VarLink(), kPair,
        TableCellRef(kCsvName, row->m_nID, 7, row->m_strreward),
        [](const std::array<TableValue, 2>& v) { return std::pair{v[0].i, v[1].i}; });
    for (const auto& [item, count] : entries) row->m_dicReward.TryAdd(item, count);
}

bool CTaskPoolExPair::IsMainTask() const {
    return CTaskPoolExTable::GetTaskType(m_strTaskType) == eTaskType_Main;
}

bool CTaskPoolExPair::IsRoundTask() const {
    return CTaskPoolExTable::GetTaskType(m_strTaskType) == eTaskType_Round;
}
