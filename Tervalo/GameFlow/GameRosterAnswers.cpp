// The roster's answers to the hosts of the main role, the shared helpers
// and the screens' refresh:
// each reads the hero roster and its heroes.

#include "Tervalo/GameFlow/GameMainRoleHost.h"
#include "Tervalo/GameFlow/GameTableCommonServices.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"

namespace {

constexpr std::int64_t kFakeSkill = 1774;
constexpr std::int32_t kFakeLevel = 64;
constexpr std::int32_t kWeaponSlot = 2;

GameHeroMgr& Roster() { return GameHeroMgr::Instance(); }

GameHeroMgr::HeroPtr BattleHero() { return Roster().BattleHero(); }

}  // namespace

// ---- the main role

// The roster's flag of the last all-dead check (on the way into the world),
// as the movement and the fights read it.
bool GameMainRoleHost::IsAllHeroDeath() { return Roster().IsAllDeath(); }

bool GameMainRoleHost::IsMainHeroFighting() {
    const GameHeroMgr::HeroPtr hero = Roster().GetMainHero();
    return hero && hero->State() == eHS_Fight;
}

bool GameMainRoleHost::IsMainHeroOnlyID(std::int64_t onlyId) {
    const GameHeroMgr::HeroPtr hero = Roster().GetMainHero();
    return hero && hero->OnlyID() == onlyId;
}

std::int32_t GameMainRoleHost::GetHeroCntByWuXin(std::int32_t value) {
    return Roster().GetHeroCntByWuXin(static_cast<float>(value));
}

std::int32_t GameMainRoleHost::GetHeroCntByStar(std::int32_t star) { return Roster().GetHeroCntByStar(star); }

std::int32_t GameMainRoleHost::GetHeroItemCount(std::int32_t nItemID) { return Roster().GetItemCount(nItemID); }

void GameMainRoleHost::ClearHeroes() { Roster().ClearAll(); }

void GameMainRoleHost::UsePseudoRandPlus(bool bUse) { Roster().UsePseudoRandPlus(bUse); }

void GameMainRoleHost::UpdateAllHeroes() { Roster().UpdateAll(); }

void GameMainRoleHost::UpdateHeroEffect() { HeroData::GetInstance().UpdateHeroEffect(); }

void GameMainRoleHost::DeleteSpeWeaponEffect() { HeroData::GetInstance().DeleteSpeWeaponEffect(); }

void GameMainRoleHost::UpdateMainHero() {
    if (const GameHeroMgr::HeroPtr hero = Roster().GetMainHero()) hero->Update();
}

void GameMainRoleHost::CheckHungryBuff() { Roster().CheckHungryBuff(); }

float GameMainRoleHost::MoveSpeedInjury() { return Roster().MoveSpeedInjury(); }

std::shared_ptr<CHero> GameMainRoleHost::GetMainHero() { return Roster().GetMainHero(); }

std::int32_t GameMainRoleHost::GetHeroLevel(const CHero& hero) { return hero.GetLevel(); }

const CPetInfo* GameMainRoleHost::GetHeroPetItem(const CHero& hero) { return hero.GetPetItem(); }

std::int32_t GameMainRoleHost::GetHeroSelSkill(const CHero& hero, std::int32_t nSelType) {
    return stage::LowI32(hero.GetSelSkill(nSelType));
}

std::optional<std::int32_t> GameMainRoleHost::GetHeroSkillSecretID(const CHero& hero, std::int32_t nSkillID) {
    const CCharSkill* skill = hero.GetSkillByID(nSkillID);
    if (skill == nullptr) return std::nullopt;
    return skill->GetSecretID();
}

void GameMainRoleHost::SimFakeMainHero(CHero& hero) {
    hero.State(eHS_Fight);
    hero.SetLevel(kFakeLevel);
    if (CCharSkill* skill = hero.GetSkillByID(kFakeSkill)) skill->SetSkillLv(skill->GetSkillLv() + 1);
    hero.PosIndex(1);
}

// ---- the shared table rules

std::optional<std::int32_t> GameTableCommonServices::BattleHeroSkillValue(std::int64_t nSkillID) const {
    const GameHeroMgr::HeroPtr hero = BattleHero();
    if (!hero || !hero->HaveThisSkill(nSkillID)) return std::nullopt;
    return GameHeroMgr::LearntSkillValue(*hero, nSkillID);
}
