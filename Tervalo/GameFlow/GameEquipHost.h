#pragma once
// The game's answers to what the forging screen asks: the worn equipment of
// the roster's heroes in the fight and normal states. The making screen's
// tool level-up keeps its base answer until that screen lands. And the
// main town HUD's answer that leads to it: the forge building opens the
// forging screen on the tab it names; the HUD's other operations keep the
// base's answers until their screens land.

#include "Tervalo/Items/EquipHost.h"
#include "Tervalo/World/GameMainLogicHost.h"

class GameEquipHost : public EquipHost {
public:
    ItemList GetHeroALLEquip(WearerMap& dicHeroEquip, bool bOnlySuit) override;
};

class GameMainLogicGameHost : public GameMainLogicHost {
public:
    void ShowEquip(std::int32_t eType) override;
    // The shelf the shop screen opens on.
    void SetShopType(std::int32_t eShelfType) override;
};
