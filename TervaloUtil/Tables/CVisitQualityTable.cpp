/*
 * Parses the four drop cells of a visit quality row into lists and answers questions about a visit
 * kind. Each getter picks the DanYao or the Jiu field, and gives 0 for another kind.
 */
#include "TervaloUtil/Tables/CVisitQualityTable.h"

#include "TervaloUtil/Tables/eNpcVisitType.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

void CVisitQualityTable::InitData(const std::shared_ptr<CVisitQualityPair>& row) {
    const char part = GlobleConfig::SplitSymbol_Part();
    // Pairs each cell with its column number and the row's quality, so the calls below differ only
    // in cell and column.
    const auto list = [&](const std::string& cell, int column) {
        return TableCells::PositiveIntList(cell, part, TableCellRef(kCsvName, row->m_nQuality, column, cell));
    };
    // The numbers are the cells' places in the table and must follow it when columns move; 3 and 4
    // are not drop cells.
    row->m_lstJiuDrops = list(row->m_strJiuDrops, 1);
    row->m_lstJiuDropExs = list(row->m_strJiuDropsEx, 2);
    row->m_lstDanDrops = list(row->m_strDanDrops, 5);
    row->m_lstDanDropExs = list(row->m_strDanDropsEx, 6);
}

std::int32_t CVisitQualityPair::GetTaskID(std::int32_t type) const {
    if (type == eNpcVisitType_DanYao) return m_nDanTaskID;
    return type == eNpcVisitType_Jiu ? m_nJiuTaskID : 0;
}

std::int32_t CVisitQualityPair::GetLeaveTaskID(std::int32_t type) const {
    if (type == eNpcVisitType_DanYao) return m_nDanLeaveTaskID;
    return type == eNpcVisitType_Jiu ? m_nJiuLeaveTaskID : 0;
}

// Counts the parsed list, not the cell text, so it is of use only after InitData has run on the
// row.
std::int32_t CVisitQualityPair::GetDropCount(std::int32_t type) const {
    if (type == eNpcVisitType_DanYao) return static_cast<std::int32_t>(m_lstDanDrops.size());
    return type == eNpcVisitType_Jiu ? static_cast<std::int32_t>(m_lstJiuDrops.size()) : 0;
}

std::int32_t CVisitQualityPair::GetDropExCount(std::int32_t type) const {
    if (type == eNpcVisitType_DanYao) return static_cast<std::int32_t>(m_lstDanDropExs.size());
    return type == eNpcVisitType_Jiu ? static_cast<std::int32_t>(m_lstJiuDropExs.size()) : 0;
}
