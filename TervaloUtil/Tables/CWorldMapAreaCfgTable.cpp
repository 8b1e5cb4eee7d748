/*
 * Parses the reward cell of a map area row into its item list, replacing what an earlier parse
 * left.
 */
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

void CWorldMapAreaCfgTable::InitData(const std::shared_ptr<CWorldMapAreaCfgPair>& row) {
    row->m_lstRewardItem = TableCells::PositiveIntList(
        row->m_strRewardItem, GlobleConfig::SplitSymbol_Part(),
        TableCellRef(kCsvName, row->m_nID, 13, row->m_strRewardItem));
}
