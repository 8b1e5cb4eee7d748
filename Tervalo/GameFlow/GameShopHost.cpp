#include "Tervalo/GameFlow/GameShopHost.h"

#include "Tervalo/Heroes/HeroCommonLogic.h"

void GameShopHost::ShowHeroInfo(std::int32_t nHeroID, stage::NodeComponent* cell, std::function<void()> /*onBuy*/) {
    // The panel keeps the cell and calls its buy panel itself.
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->ShowHeroInfo(nHeroID, true, cell);
}

bool GameShopHost::IsHeroInfoShown() {
    HeroCommonLogic* panel = HeroCommonLogic::GetInstance();
    return panel != nullptr && panel->IsShow();
}

void GameShopHost::HideHeroInfo() {
    if (HeroCommonLogic* panel = HeroCommonLogic::GetInstance()) panel->SetVisible(false);
}
