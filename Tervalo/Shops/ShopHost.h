#pragma once
// What the shop asks of the common hero panel (HeroCommonLogic): hero
// goods open the hero-info screen, whose buy button leads back to the
// purchase, and a purchase or its reply hides that screen. The base
// answers as a game without the panel (nothing shown); the game installs
// its own (ShopHostSlot::Set), tests a recording double.

#include <cstdint>
#include <functional>

#include "Utilites/Core/HostSlot.h"

namespace stage {
class NodeComponent;
}  // namespace stage

class ShopHost {
public:
    virtual ~ShopHost() = default;
    // HeroCommonLogic.ShowHeroInfo(nHeroID, true, cell): the cell is the
    // goods cell (a HeroShopCell) whose buy panel the screen's buy button
    // opens; onBuy is that button, for a host without the panel.
    virtual void ShowHeroInfo(std::int32_t /*nHeroID*/, stage::NodeComponent* /*cell*/,
                              std::function<void()> /*onBuy*/) {}
    virtual bool IsHeroInfoShown() { return false; }
    virtual void HideHeroInfo() {}
};

using ShopHostSlot = HostSlot<ShopHost>;
