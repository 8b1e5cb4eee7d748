// The skill table's combo answers for a fighter's actions. Kept apart from
// the creature's skill row, whose object-type enumeration has the table's
// name.

#include "Tervalo/Creatures/CMonster.h"
#include "TervaloUtil/Tables/CSkillTable.h"

bool CMonster::SkillCombo(std::int32_t nSkillId, std::int32_t nWeaponType, std::string& strSuffix,
                          std::int32_t& nTransValue) {
    const std::shared_ptr<CSkillTable>& skills = CSkillTable::Instance();
    const auto skill = skills ? skills->GetSkillPair(nSkillId) : nullptr;
    if (!skill) return false;
    strSuffix = skill->GetCombActionSuffix();
    nTransValue = skill->CalcTransitionValue(nWeaponType);
    return true;
}
