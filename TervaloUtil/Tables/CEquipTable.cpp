/*
 * Answers questions about equipment rows: attribute ranges, base attributes, their scaled values,
 * the weighted forging draw and the materials needed. The base attribute methods all go through
 * GetBaseProByIndex, which checks the index. GetBaseValue also draws on the quality and intensify
 * tables. DropNegativeRates has to run before RandQuality, as it settles which position each
 * weight holds.
 */
#include "TervaloUtil/Tables/CEquipTable.h"

#include "TervaloUtil/Tables/EquipBaseValue.h"

#include "HaldenEngine/Scene/CRandom.h"
#include "Stage/runtime/NumberText.h"
#include "TervaloUtil/Tables/CEquipQualityTable.h"
#include "TervaloUtil/Tables/CIntensifyTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The deck a forging draw takes its first card from.
constexpr std::int32_t kForgeDeck = 100;

}  // namespace

// ---- the table ------------------------------------------------------------

// A negative weight is dropped, so the later weights move up one quality.
void CEquipTable::DropNegativeRates(const std::shared_ptr<CEquipPair>& row) {
    auto& rates = row->m_lstQualityRate;
    // Weights 50, -1, 30 become 50, 30, so the draw reads the 30 as quality 2 instead of 3.
    rates.erase(std::remove_if(rates.begin(), rates.end(), [](std::int32_t w) { return w < 0; }), rates.end());
}

// Returns the first equipment in table order that uses the material, whatever the amount, and 0
// when none does.
std::int32_t CEquipTable::GetEquipByMat(std::int32_t nMatID) const {
    for (const auto& row : m_lst) {
        if (row->m_dicNeedMaterial.ContainsKey(nMatID)) return row->m_nID;
    }
    return 0;
}

// ---- the row --------------------------------------------------------------

void CEquipPair::GetProRange(std::int32_t nIndex, std::int32_t& nMin, std::int32_t& nMax) const {
    const TableRange* range = nullptr;
    switch (nIndex) {
        case 1: range = &m_AddHPRange; break;
        case 3: range = &m_AddAttackRange; break;
        case 4: range = &m_AddDefRange; break;
        case 5: range = &m_AddDodgeRange; break;
        case 6: range = &m_AddHitRange; break;
        case 7: range = &m_AddCritRange; break;
        case 8: range = &m_AddCritDefRange; break;
        case 9: range = &m_AddDamDeepenRange; break;
        case 10: range = &m_AddDamCutRange; break;
        case 11: range = &m_AddExpExRange; break;
        case 12: range = &m_AddMoneyExRange; break;
        case 13: range = &m_AddRestoreHPRange; break;
        // Any index without a case, 2 among them, leaves both results as the caller passed them,
        // so they should be set before the call.
        default: return;
    }
    nMin = range->nMin;
    nMax = range->nMax;
}

std::int32_t CEquipPair::GetBaseProCount() const { return static_cast<std::int32_t>(m_lstBasePro.size()); }

// The pointer leads into the row's own list and must not outlive it. Positions count from 0; one
// outside the list gives null.
const CEquipPro* CEquipPair::GetBaseProByIndex(std::int32_t nIndex) const {
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstBasePro.size()) return nullptr;
    return &m_lstBasePro[static_cast<std::size_t>(nIndex)];
}

// Unlike GetProRange, this writes both results in every case, with 0 and 0 for a bad index.
void CEquipPair::GetBasePro(std::int32_t nIndex, std::int32_t& nBaseType, std::int32_t& nBaseValue) const {
    const CEquipPro* pro = GetBaseProByIndex(nIndex);
    nBaseType = pro ? pro->m_nProType : 0;
    nBaseValue = pro ? pro->m_nProValue : 0;
}

// The intensify scale depends on the level and also on the attribute's type, so two attributes of
// one item can grow differently. A bad index gives 0.
std::int32_t CEquipPair::GetBaseValue(std::int32_t nIndex, std::int32_t nQuality, std::int32_t nQiangHuaLvl) const {
    const CEquipPro* pro = GetBaseProByIndex(nIndex);
    if (pro == nullptr) return 0;
    return EquipBaseValue(pro->m_nProValue, CEquipQualityTable::GetQiHuaScale(nQuality),
                          CIntensifyTable::GetScaleOf(nQiangHuaLvl, pro->m_nProType));
}

std::int32_t CEquipPair::RandQuality(std::int32_t nSpeMaterialCount) const {
    CRandom deck(kForgeDeck);
    // Held in 64 bits so that taking off the weights cannot overflow.
    std::int64_t r = deck.GetRandom();
    std::int32_t drawn = 0;
    for (std::size_t i = 0; i < m_lstQualityRate.size(); ++i) {
        const std::int32_t w = m_lstQualityRate[i];
        // A weight of 0 cannot be drawn but keeps its place, so the qualities after it do not
        // shift.
        if (w < 1) continue;
        // The card falls into the first weight that takes it below 0. With the weights 40, 30 and
        // a card of 45, 45 - 40 leaves 5 and 5 - 30 is below 0, so drawn becomes 2.
        r -= w;
        if (r < 0) {
            drawn = static_cast<std::int32_t>(i + 1);
            break;
        }
    }
    if (nSpeMaterialCount >= 1 && static_cast<std::int64_t>(drawn) < static_cast<std::int64_t>(nSpeMaterialCount) + 2) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(nSpeMaterialCount) + 2u);
    }
    return 0;
}

// Index 0 stands for the first needed item in the map's order. For another index, or a row that
// needs nothing, the results keep the caller's values.
void CEquipPair::GetNeedItem(std::int32_t nIndex, std::int32_t& nNeedID, std::int32_t& nNeedCount) const {
    if (nIndex != 0) return;
    for (const auto& [item, count] : m_dicNeedItem) {
        nNeedID = item;
        nNeedCount = count;
        return;
    }
}

// Gives the last material that differs from the pair in item or count. With 101 x 2 and 102 x 3,
// asking for 101 and 2 gives 102. A row holding just the asked pair gives 0.
std::int32_t CEquipPair::GetOtherMatID(std::int32_t nMatID, std::int32_t nCount) const {
    std::int32_t other = 0;
    for (const auto& [item, count] : m_dicNeedMaterial) {
        if (item != nMatID || count != nCount) other = item;
    }
    return other;
}
