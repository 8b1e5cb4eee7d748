/*
 * Parses the rewards of an explore map row and files the row in a list for its show type, which
 * GetWorldMapExporeCfgList returns. IndexByType appends without looking for duplicates, so
 * ClearTypeIndex has to run before the same rows are indexed again.
 */
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"

#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

void CWorldMapExporeCfgTable::IndexByType(const std::shared_ptr<CWorldMapExporeCfgPair>& row) {
    row->m_lstRewardItem = TableCells::PositiveIntList(
        row->m_strRewardItem, GlobleConfig::SplitSymbol_Part(),
        TableCellRef(kCsvName, row->m_nMapID, 4, row->m_strRewardItem));
    row->m_eShowType = GetMapType(row->m_strMapType);
    const auto type = static_cast<std::int32_t>(row->m_eShowType);
    // The first row of a type creates its list; later ones are appended and keep table order if
    // the rows come in that order.
    if (auto* rows = m_dicTypeWorldMap.Find(type)) {
        rows->push_back(row);
    } else {
        m_dicTypeWorldMap.TryAdd(type, std::vector<std::shared_ptr<CWorldMapExporeCfgPair>>{row});
    }
}

// The index holds the rows that ClearData frees, so it goes with them.
void CWorldMapExporeCfgTable::ClearTypeIndex() { m_dicTypeWorldMap.Clear(); }

const std::vector<std::shared_ptr<CWorldMapExporeCfgPair>>* CWorldMapExporeCfgTable::GetWorldMapExporeCfgList(
    std::int32_t nShowType) const {
    return m_dicTypeWorldMap.Find(nShowType);
}

// The argument is compared with m_nMapAreaID, and the first match in table order is returned.
std::shared_ptr<const CWorldMapExporeCfgPair> CWorldMapExporeCfgTable::GetWorldMapExporeCfgByPreMapID(
    std::int32_t nPreMapID) const {
    for (const auto& row : m_lst) {
        if (row->m_nMapAreaID == nPreMapID) return row;
    }
    return nullptr;
}
