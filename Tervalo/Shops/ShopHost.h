#pragma once
// What the shop asks of the common hero panel (HeroCommonLogic), which comes
// later: hero goods open the hero-info screen, whose buy button leads back
// to the purchase, and a purchase or its reply hides that screen. The base
// answers as a game without the panel (nothing shown); the game installs
// its own (ShopHostSlot::Set), tests a recording double.

#include <cstdint>
#include <functional>

#include "Utilites/Core/HostSlot.h"

class ShopHost {
public:
    virtual ~ShopHost() = default;
    // HeroCommonLogic.ShowHeroInfo(nHeroID, true, cell): onBuy is the cell's
    // buy-panel button, which the screen's buy button calls.
    virtual void ShowHeroInfo(std::int32_t /*nHeroID*/, std::function<void()> /*onBuy*/) {}
    virtual bool IsHeroInfoShown() { return false; }
    virtual void HideHeroInfo() {}
};

using ShopHostSlot = HostSlot<ShopHost>;
