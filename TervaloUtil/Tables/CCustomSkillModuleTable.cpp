/*
 * Splits four text cells of a custom skill row into pairs of minimum and maximum floats. InitData
 * sends each cell through FloatRange with the column it came from.
 */
#include "TervaloUtil/Tables/CCustomSkillModuleTable.h"

#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>

namespace {

// "min*max" of floats; both stay 0 unless the cell holds exactly two numbers.
void FloatRange(const CCustomSkillModulePair& row, int column, const std::string& cell, float& min, float& max) {
    // Set first because the early returns below leave the results as they are.
    min = 0.0f;
    max = 0.0f;
    if (cell.empty()) return;
    static constexpr std::array kinds{TableValueKind::Float, TableValueKind::Float};
    std::array<TableValue, 2> values{};
    const TableCellRef at(CCustomSkillModuleTable::kCsvName, row.m_nID, column, cell);
    // The values are copied out only when both have been read, so a half-readable cell cannot
    // leave a minimum without its maximum. A cell "0.8*1.2" gives 0.8 and 1.2, taken in cell
    // order.
    if (!TableCells::Values(cell, GlobleConfig::SplitSymbol_VarLink(), kinds, values, at)) return;
    min = values[0].f;
    max = values[1].f;
}

}  // namespace

void CCustomSkillModuleTable::InitData(const std::shared_ptr<CCustomSkillModulePair>& row) {
    CCustomSkillModulePair& r = *row;
    FloatRange(r, 2, r.m_strChengZhangMod, r.m_fChengZhangModMin, r.m_fChnengZhangModMax);
    FloatRange(r, 3, r.m_strSkillPowerStartNum, r.m_fSkillPowerStartMin, r.m_fSkillPowerStartMax);
    FloatRange(r, 12, r.m_strWeiLiMod, r.m_fWeiLiModMin, r.m_fWeiLiModMax);
    FloatRange(r, 13, r.m_strNanDuMod, r.m_fNanDuModMin, r.m_fNanDuModMax);
}
