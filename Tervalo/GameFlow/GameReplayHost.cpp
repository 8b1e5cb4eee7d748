/*
 * Lets a replay of a server-computed fight read and steer the running game: it finds the fight,
 * ends it, and reads or moves the heroes in the formation. Nothing is cached, so an answer
 * reflects the managers at the moment of the call. Missing objects give null, false, an empty list
 * or no value.
 */
#include "Tervalo/GameFlow/GameReplayHost.h"

#include "Fight/Fight.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/MonsterHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMonsterHost.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

Fight* GameReplayHost::RunningFight() { return GameMonsterHost::Running(); }

void GameReplayHost::EndFight(bool bWin) {
    Fight* fight = GameMonsterHost::Running();
    // Without a running fight neither the flag nor the call-back happens.
    if (fight == nullptr) return;
    // The result is set on the fight first, so whatever the call-back reads from the fight already
    // shows the win or loss.
    fight->SetEndFlag(bWin ? eWinOrLos_Win : eWinOrLos_Los);
    GameLogicManager::GetInstance().CallBackByCountDown();
}

bool GameReplayHost::HasMainRole() { return GameLogicManager::FightHost().HasMainRole(); }

bool GameReplayHost::IsOpenArena() {
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    return role != nullptr && role->IsOpenArena();
}

bool GameReplayHost::IsOpenCart() {
    const auto role = GamePlayerMgr::GetInstance().GetMaster();
    return role != nullptr && role->IsOpenCart();
}

// The ids keep the order of the roster's list; null entries are skipped, and no list gives an
// empty vector.
std::vector<std::int64_t> GameReplayHost::FightingHeroes() {
    std::vector<std::int64_t> ids;
    if (const GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(MapFightHost::eHS_Fight)) {
        for (const auto& hero : *list) {
            if (hero != nullptr) ids.push_back(hero->OnlyID());
        }
    }
    return ids;
}

// No value means the hero was not found, which keeps it distinct from a hero at position 0.
std::optional<std::int32_t> GameReplayHost::HeroPosIndex(std::int64_t lOnlyID) {
    const auto hero = GameHeroMgr::Instance().FindHero(lOnlyID, false);
    if (hero == nullptr) return std::nullopt;
    return hero->PosIndex();
}

void GameReplayHost::SetHeroPosIndex(std::int64_t lOnlyID, std::int32_t nPos) {
    if (const auto hero = GameHeroMgr::Instance().FindHero(lOnlyID, false)) hero->PosIndex(nPos);
}

// Both a skill that is not player-made and a player-made one without an icon give no value; an
// icon found is widened from 32 to 64 bits.
std::optional<std::int64_t> GameReplayHost::CustomSkillIcon(std::int64_t skillId) {
    MonsterHost& monsters = CMonster::Host();
    if (!monsters.IsCustomSkill(skillId)) return std::nullopt;
    const std::optional<std::int32_t> icon = monsters.CustomSkillIcon(skillId);
    if (!icon.has_value()) return std::nullopt;
    return *icon;
}
