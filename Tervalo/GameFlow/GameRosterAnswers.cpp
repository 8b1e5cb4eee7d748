// The roster's answers to the main role, the shared table rules and the
// main town HUD:
// each reads the hero roster and its heroes.

#include "Tervalo/GameFlow/GameTableCommonServices.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"

namespace {

GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }

GameHeroMgr::HeroPtr BattleHero() { return Roster().BattleHero(); }

}  // namespace

// ---- the main role

// ---- the shared table rules

std::optional<std::int32_t> GameTableCommonServices::BattleHeroSkillValue(std::int64_t nSkillID) const {
    const GameHeroMgr::HeroPtr hero = BattleHero();
    if (!hero || !hero->HaveThisSkill(nSkillID)) return std::nullopt;
    return GameHeroMgr::LearntSkillValue(*hero, nSkillID);
}
