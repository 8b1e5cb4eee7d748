#pragma once
// A player's own skill in the custom-skill manager: the states present it by
// the rows of its icon (an icon of 0 names no row).

#include <cstdint>

#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"

namespace customskilltest {

inline void Add(std::int64_t lOnlyID, std::int32_t nIcon) {
    S_CustomSkill made;
    made.lOnlyID = lOnlyID;
    made.nSkillIcon = nIcon;
    GameCustomSkillMgr::GetInstance().AddCustomSkill(&made);
}

}  // namespace customskilltest
