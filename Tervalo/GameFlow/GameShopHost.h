#pragma once
// The shop's hero goods in the game: the common hero panel in its buying
// form, whose buy button opens the goods cell's buy panel.

#include "Tervalo/Shops/ShopHost.h"

class GameShopHost : public ShopHost {
public:
    void ShowHeroInfo(std::int32_t nHeroID, stage::NodeComponent* cell, std::function<void()> onBuy) override;
    bool IsHeroInfoShown() override;
    void HideHeroInfo() override;
};
