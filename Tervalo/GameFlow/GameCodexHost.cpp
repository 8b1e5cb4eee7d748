#include "Tervalo/GameFlow/GameCodexHost.h"

#include "Tervalo/Heroes/HeroCommonLogic.h"

void GameCodexHost::ShowHeroInfo(std::int32_t nHeroID) {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(nHeroID, false, nullptr);
}
