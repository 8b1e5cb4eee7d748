#pragma once
// A hero's skills for tests: a skill it holds, chosen in a selection slot,
// with a secret fitted to it.

#include <cstdint>

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharSkill.h"

namespace heroskilltest {

// A skill the hero holds, chosen in that selection slot (-1: in none), with
// that secret fitted to it (0: none).
inline void SelectSkill(CHero& hero, std::int64_t lSkillID, std::int32_t nSelType, std::int64_t lSecretID = 0) {
    hero.AddSkill(lSkillID, 1, 10);
    if (CCharSkill* skill = hero.GetSkillByID(lSkillID)) skill->SetSecretID(lSecretID);
    if (nSelType >= 0) hero.SetSelSkill(nSelType, lSkillID);
}

}  // namespace heroskilltest
