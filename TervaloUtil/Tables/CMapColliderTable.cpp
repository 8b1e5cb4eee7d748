/*
 * Turns the task and time cells of a map collider row into optional conditions, whose presence the
 * two query methods report. InitConditions must run first.
 */
#include "TervaloUtil/Tables/CMapColliderTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"

#include <array>

namespace {

// The condition of a cell of exactly N numbers joined by '*'; none otherwise.
template <std::size_t N>
std::optional<std::array<TableValue, N>> Numbers(const CMapColliderPair& row, int column, const std::string& cell) {
    // An empty cell simply means no condition, so it returns before the parser is given anything
    // to judge.
    if (cell.empty()) return std::nullopt;
    std::array<TableValueKind, N> kinds{};
    kinds.fill(TableValueKind::Int32);
    std::array<TableValue, N> values{};
    const TableCellRef at(CMapColliderTable::kCsvName, row.m_nID, column, cell);
    if (!TableCells::Values(cell, '*', kinds, values, at)) return std::nullopt;
    return values;
}

}  // namespace

void CMapColliderTable::InitConditions(const std::shared_ptr<CMapColliderPair>& row) {
    if (const auto task = Numbers<3>(*row, 1, row->m_strCondition)) {
        row->m_pConTask = CMapColliderCondition{(*task)[0].i, (*task)[1].i, (*task)[2].i};
    }
    if (const auto time = Numbers<2>(*row, 2, row->m_strConTime)) {
        // A time cell has only two numbers, so the first member is fixed at 0: "8*20" becomes {0,
        // 8, 20}.
        row->m_pConTime = CMapColliderCondition{0, (*time)[0].i, (*time)[1].i};
    }
}

bool CMapColliderPair::IsHaveConTask() const { return m_pConTask.has_value(); }

bool CMapColliderPair::IsHaveConTime() const { return m_pConTime.has_value(); }
