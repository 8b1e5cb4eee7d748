#pragma once
// The game's answers to the formation screen: the battle screen redraws a
// hero's card, and the restore picker's cells are battle item cells.
//
// Left to the base until their parts land: the hero screens' selected
// hero, the speedy fight and the quest manager's report.

#include "Tervalo/Heroes/HeroBattleHost.h"

class GameHeroBattleHost : public HeroBattleHost {
public:
    void UpdateHeroState(std::int64_t lOnlyID) override;
    // The hero screens' selected hero (HeroData).
    std::int64_t GetSelOnlyID() override;
    void SetSelOnlyID(std::int64_t lOnlyID) override;
    void InitBattleItemCell(stage::SceneNode& cell, const CCharItem* item) override;
    void SetBattleItemCellSelect(stage::SceneNode& cell, bool bSelect) override;
    // The escort carts: the robbery flag, the robbery request for the cart
    // opened on the map, and leaving the formation during a robbery (the cart
    // screen reopens in town).
    bool IsCartFight() override;
    void ReqStartCartFight() override;
    void LeaveCartFight() override;
};
