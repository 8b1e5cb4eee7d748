/*
 * Reads an arena hero's stored values for display and fight code. The attribute, skill and secret
 * getters go through one bounds-checked lookup, so a bad index gives 0 instead of reading past the
 * array.
 */
#include "Tervalo/Records/SArenaHeroInfo.h"

#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/enumPartId.h"

namespace {

// Takes any indexed container; first is the lowest index the caller accepts. The element is
// returned by copy, in the container's own value type.
template <class Array>
auto ElementOr0(const Array& values, int32_t index, int32_t first) {
    using Value = typename Array::value_type;
    if (index < first || index >= static_cast<int32_t>(values.size())) return Value{0};
    return values[static_cast<std::size_t>(index)];
}

}  // namespace

// Index 0 of the attributes is never a readable attribute.
int32_t SArenaHeroInfo::GetvAttr(int32_t nIndex) const { return ElementOr0(vAttr, nIndex, 1); }

int64_t SArenaHeroInfo::GetSkillID(int32_t nIndex) const { return ElementOr0(vSkillID, nIndex, 0); }

int32_t SArenaHeroInfo::GetSecretID(int32_t nSelIndex) const { return ElementOr0(lstSecretID, nSelIndex, 0); }

// Uses the same index as GetSecretID; a level list shorter than the id list gives level 0.
int32_t SArenaHeroInfo::GetSecretLevel(int32_t nSelIndex) const {
    return ElementOr0(lstSecretLevel, nSelIndex, 0);
}

bool SArenaHeroInfo::IsDie() const { return nHP < 1; }

// Holds at most one pair, the weapon part with its resource id. The list stays empty without a
// weapon, without the table or its row, or when the row has no positive resource id.
std::vector<std::pair<int32_t, int32_t>> SArenaHeroInfo::GetHeroEquipResInfo() const {
    std::vector<std::pair<int32_t, int32_t>> parts;
    if (nWeaponID <= 0) return parts;
    const std::shared_ptr<CEquipTable>& table = CEquipTable::Instance();
    const std::shared_ptr<const CEquipPair> row = table ? table->GetEquipPair(nWeaponID) : nullptr;
    if (row && row->m_nResID > 0) parts.emplace_back(static_cast<int32_t>(enumPartId::eWeaponItemPart), row->m_nResID);
    return parts;
}
