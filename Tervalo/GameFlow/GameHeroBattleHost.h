#pragma once
// The game's answers to the formation screen: the battle screen redraws a
// hero's card, and the restore picker's cells are battle item cells.
//
// Left to the base until their parts land: the hero screens' selected
// hero, the speedy fight, the escort carts and the quest manager's report.

#include "Tervalo/Heroes/HeroBattleHost.h"

class GameHeroBattleHost : public HeroBattleHost {
public:
    void UpdateHeroState(std::int64_t lOnlyID) override;
    void InitBattleItemCell(stage::SceneNode& cell, const CCharItem* item) override;
    void SetBattleItemCellSelect(stage::SceneNode& cell, bool bSelect) override;
};
