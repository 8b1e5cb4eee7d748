#pragma once
// The game's answers to what the forging screen asks: the worn equipment of
// the roster's heroes in the fight and normal states. The making screen's
// tool level-up keeps its base answer until that screen lands.

#include "Tervalo/Items/EquipHost.h"

class GameEquipHost : public EquipHost {
public:
    ItemList GetHeroALLEquip(WearerMap& dicHeroEquip, bool bOnlySuit) override;
};
