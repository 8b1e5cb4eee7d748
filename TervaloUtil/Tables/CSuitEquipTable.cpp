/*
 * Fills the twelve minimum and maximum pairs of a suit item row from its range cells, and answers
 * lookups of rows by item and level and of a row's base properties and materials. UpdateProRange
 * is driven by a table of member pointers whose order also fixes the column numbers. The level
 * lookups scan the list that m_dicSuitEquipLv keeps for an item, and base values pass through
 * CSuitEquipScales and then EquipBaseValue.
 */
#include "TervaloUtil/Tables/CSuitEquipTable.h"

#include "TervaloUtil/Tables/EquipBaseValue.h"

#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/TableCore/TableCellRef.h"
#include "TervaloUtil/TableCore/TableCells.h"
#include "TervaloUtil/Tables/CSuitEquipScales.h"
#include "Utilites/Config/GlobleConfig.h"

#include <array>

namespace {

// Each range column with its minimum and maximum, from column 4 on.
struct RangeField {
    std::string CSuitEquipPair::*cell;
    std::int32_t CSuitEquipPair::*min;
    std::int32_t CSuitEquipPair::*max;
};

constexpr int kFirstRangeColumn = 4;
// The order here is the column order: the first entry counts as column 4 and the last as column
// 15, so moving or inserting an entry shifts the column number passed for each one after it.
constexpr std::array<RangeField, 12> kRanges{{
    {&CSuitEquipPair::m_strAddAttackRange, &CSuitEquipPair::m_nAttackMin, &CSuitEquipPair::m_nAttackMax},
    {&CSuitEquipPair::m_strAddDefRange, &CSuitEquipPair::m_nDefMin, &CSuitEquipPair::m_nDefMax},
    {&CSuitEquipPair::m_strAddDodgeRange, &CSuitEquipPair::m_nDodgeMin, &CSuitEquipPair::m_nDodgeMax},
    {&CSuitEquipPair::m_strAddHitRange, &CSuitEquipPair::m_nHitMin, &CSuitEquipPair::m_nHitMax},
    {&CSuitEquipPair::m_strAddHPRange, &CSuitEquipPair::m_nHpMin, &CSuitEquipPair::m_nHpMax},
    {&CSuitEquipPair::m_strAddCritRange, &CSuitEquipPair::m_nCriteMin, &CSuitEquipPair::m_nCriteMax},
    {&CSuitEquipPair::m_strAddCritDefRange, &CSuitEquipPair::m_nCritDefMin, &CSuitEquipPair::m_nCritDefMax},
    {&CSuitEquipPair::m_strAddDamDeepenRange, &CSuitEquipPair::m_nDamDeepenMin, &CSuitEquipPair::m_nDamDeepenMax},
    {&CSuitEquipPair::m_strAddDamCutRange, &CSuitEquipPair::m_nDamMin, &CSuitEquipPair::m_nDamMax},
    {&CSuitEquipPair::m_strAddExpExRange, &CSuitEquipPair::m_nAddExpExMin, &CSuitEquipPair::m_nAddExpExMax},
    {&CSuitEquipPair::m_strAddMoneyExRange, &CSuitEquipPair::m_nAddMoneyExMin, &CSuitEquipPair::m_nAddMoneyExMax},
    {&CSuitEquipPair::m_strAddRestoreHPRange, &CSuitEquipPair::m_nRestoreHPMin, &CSuitEquipPair::m_nRestoreHPMax},
}};

}  // namespace

// The twelve ranges "min|max"; any other shape leaves both 0.
void CSuitEquipTable::UpdateProRange(const std::shared_ptr<CSuitEquipPair>& row) {
    CSuitEquipPair& r = *row;
    int column = kFirstRangeColumn;
    for (const RangeField& f : kRanges) {
        const std::string& cell = r.*f.cell;
        const TableRange range = TableCells::Range(cell, GlobleConfig::SplitSymbol_Part(),
                                                   TableCellRef(kCsvName, r.m_nIndex, column++, cell));
        // The member pointer f.min is read first and then applied to the row, so this writes the
        // field that the entry names.
        r.*f.min = range.nMin;
        r.*f.max = range.nMax;
    }
}

// Null for an unknown item and for a level the item lacks; if a level occurs twice, the earlier
// row wins.
std::shared_ptr<const CSuitEquipPair> CSuitEquipTable::GetSuitEquipPairByLevel(std::int32_t nItemID,
                                                                               std::int32_t nLevel) const {
    const auto* levels = m_dicSuitEquipLv.Find(nItemID);
    if (levels == nullptr) return nullptr;
    for (const auto& row : *levels) {
        if (row->m_nlevel == nLevel) return row;
    }
    return nullptr;
}

// Gives the row listed after the one with nLevel, not the row of nLevel + 1: with levels 1, 2 and
// 4 listed, 2 gives the row of 4. A null result with bHave true means nLevel is the last one, with
// bHave false that it is not listed. For an unknown item bHave keeps the caller's value.
std::shared_ptr<const CSuitEquipPair> CSuitEquipTable::GetNextSuitEquipPairByLevel(std::int32_t nItemID,
                                                                                   std::int32_t nLevel,
                                                                                   bool& bHave) const {
    const auto* levels = m_dicSuitEquipLv.Find(nItemID);
    if (levels == nullptr) return nullptr;
    bHave = false;
    for (const auto& row : *levels) {
        if (bHave) return row;
        if (row->m_nlevel == nLevel) bHave = true;
    }
    return nullptr;
}

std::int32_t CSuitEquipPair::GetBaseProCount() const { return static_cast<std::int32_t>(m_lstBasePro.size()); }

// The pointer leads into the row's own list, so it is good only while the row lives and that list
// is unchanged.
const CEquipPro* CSuitEquipPair::GetBaseProByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= GetBaseProCount()) return nullptr;
    return &m_lstBasePro[static_cast<std::size_t>(nIndex)];
}

void CSuitEquipPair::GetBasePro(std::int32_t nIndex, std::int32_t& nBaseType, std::int32_t& nBaseValue) const {
    nBaseType = 0;
    nBaseValue = 0;
    if (const CEquipPro* pro = GetBaseProByIndex(nIndex)) {
        nBaseType = pro->m_nProType;
        nBaseValue = pro->m_nProValue;
    }
}

// The intensify scale depends on the property's type as well as the level. A value of 10 at
// quality scale 1.5 and intensify scale 1.25 gives 15, then 18.75, rounded up to 19.
std::int32_t CSuitEquipPair::GetBaseValue(std::int32_t nIndex, std::int32_t nQuality,
                                          std::int32_t nQiangHuaLvl) const {
    const CEquipPro* pro = GetBaseProByIndex(nIndex);
    if (pro == nullptr) return 0;
    return EquipBaseValue(pro->m_nProValue, CSuitEquipScales::Quality(nQuality),
                          CSuitEquipScales::Intensify(nQiangHuaLvl, pro->m_nProType));
}

// nIndex counts the entries in the map's iteration order. An index outside it leaves both outputs
// untouched, so the caller sets them beforehand.
void CSuitEquipPair::GetNeedMaterial(std::int32_t nIndex, std::int32_t& nItemID, std::int32_t& nCount) const {
    std::int32_t i = 0;
    for (const auto& [item, count] : m_dicNeedMaterial) {
        if (i++ != nIndex) continue;
        nItemID = item;
        nCount = count;
        return;
    }
}
