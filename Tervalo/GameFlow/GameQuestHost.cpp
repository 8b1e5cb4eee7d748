#include "Tervalo/GameFlow/GameQuestHost.h"

#include <memory>

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"

namespace {

std::shared_ptr<CHero> MainHero() { return GameHeroMgr::GetInstance().GetMainHero(); }

}  // namespace

bool GameQuestHost::HasMainHero() { return MainHero() != nullptr; }

std::int32_t GameQuestHost::MainHeroLevel() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetLevel() : 0;
}

float GameQuestHost::MainHeroGeniusPointsPer() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetGeniusPointsPer() : 0.0f;
}

void GameQuestHost::AddExp_Quest(std::int32_t nExp) { GameHeroMgr::Instance().AddExp_Quest(nExp); }

std::int32_t GameQuestHost::MainHeroSects() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetSects() : 0;
}

std::int32_t GameQuestHost::MainHeroSectOffer() {
    const std::shared_ptr<CHero> hero = MainHero();
    return hero ? hero->GetSectOffer() : 0;
}

void GameQuestHost::CheckTimeScale(bool bValue) { CMainRole::Host().CheckTimeScale(bValue); }
