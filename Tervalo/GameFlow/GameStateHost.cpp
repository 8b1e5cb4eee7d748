/*
 * Answers the creature states' questions about custom skills from the custom-skill manager,
 * turning its optional icon into a flag and an out value.
 */
#include "Tervalo/GameFlow/GameStateHost.h"

#include "Tervalo/Skills/GameCustomSkillMgr.h"

bool GameStateHost::IsCustomSkill(std::int64_t skillId) { return GameCustomSkillMgr::GetInstance().IsCustomSkill(skillId); }

bool GameStateHost::GetCustomSkillIcon(std::int64_t skillId, std::int32_t& icon) {
    const std::optional<std::int32_t> found = GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(skillId);
    // icon is written only on a hit, so on false the caller's earlier value stays.
    if (found) icon = *found;
    return found.has_value();
}
