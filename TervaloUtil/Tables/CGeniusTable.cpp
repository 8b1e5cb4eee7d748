/*
 * Reads what a genius reset costs from its cell and draws a random genius from a row's list.
 */
#include "TervaloUtil/Tables/CGeniusTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Streams/UnManagedHelper.h"

#include <array>

void CGeniusTable::InitResetInfo(const std::shared_ptr<CGeniusPair>& row) {
    // Both are set to 0 first, so an empty or unreadable cell leaves no item and no count.
    row->m_nItemID = 0;
    row->m_nCount = 0;
    static constexpr std::array kinds{TableValueKind::Int32, TableValueKind::Int32};
    std::array<TableValue, 2> values{};
    // Rows of this table are named by level, so a fault carries the level as its row number.
    const TableCellRef at(kCsvName, row->m_nLevel, 4, row->m_strReset);
    if (row->m_strReset.empty() ||
        !TableCells::Values(row->m_strReset, GlobleConfig::SplitSymbol_VarLink(), kinds, values, at)) {
        return;
    }
    row->m_nItemID = values[0].i;
    row->m_nCount = values[1].i;
}

std::int32_t CGeniusTable::RandGenius(std::int32_t nID) const {
    const auto row = GetGeniusPair(nID);
    if (row == nullptr || row->m_lstGeniusRange.empty()) return 0;
    // The check above keeps the count at 1 or more. The drawn number is used directly as a
    // position, so it has to lie from 0 to count - 1.
    const int count = static_cast<int>(row->m_lstGeniusRange.size());
    return row->m_lstGeniusRange[static_cast<std::size_t>(UnManagedHelper::rand(count))];
}
