#pragma once
// The game's answers to the formation screen: the battle screen redraws a
// hero's card, the restore picker's cells are battle item cells, the
// selected hero is the hero screens' state, the pending speedy fight is the
// shared helper's (LogicCommon) and a reached requirement goes to the quest
// manager.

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
    // The shared helper's pending speedy fight.
    bool IsSpeedFight() override;
    void StartSpeedFight() override;
    void ClearSpeedFight() override;
    // GameQuestMgr.CheckQuest: the first two extra values are the requirement
    // and achievement checks, the third the quest.
    void CheckQuest(std::int32_t nType, std::int32_t nTarget, std::int32_t nCount, std::int32_t nParam1,
                    std::int32_t nParam2, std::int32_t nParam3) override;
};
