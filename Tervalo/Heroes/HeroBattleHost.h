#pragma once
// What the battle formation screen asks of other parts of the game: the hero
// screens' selected hero, the battle screen's hero cards
// and item cells, the pending quick fight and cart fight, and the quest
// manager's requirement report. The base answers as a game without them
// (nothing selected, no pending fight, cells left undrawn); the game
// installs its answer (HeroBattleHostSlot::Set), tests a double.

#include <cstdint>

#include "Utilites/Core/HostSlot.h"

class CCharItem;

namespace stage {
class SceneNode;
}  // namespace stage

class HeroBattleHost {
public:
    virtual ~HeroBattleHost() = default;

    // HeroData.SelOnlyID: the hero selected on the hero screens.
    virtual std::int64_t GetSelOnlyID() { return 0; }
    virtual void SetSelOnlyID(std::int64_t /*lOnlyID*/) {}
    // MainBattleLogic.UpdateHeroState: the battle screen redraws the hero's card.
    virtual void UpdateHeroState(std::int64_t /*lOnlyID*/) {}
    // BattleItemInfoCtrl.InitData and SetSelect on an item cell of the
    // restore picker (the cell is attached when missing); item may be null.
    virtual void InitBattleItemCell(stage::SceneNode& /*cell*/, const CCharItem* /*item*/) {}
    virtual void SetBattleItemCellSelect(stage::SceneNode& /*cell*/, bool /*bSelect*/) {}
    // LogicCommon.IsSpeedFight, StartSpeedFight, ClearSpeedFight.
    virtual bool IsSpeedFight() { return false; }
    virtual void StartSpeedFight() {}
    virtual void ClearSpeedFight() {}
    // CartData.IsCartFight, CartLogic.ReqStartCartFight; closing during a
    // cart fight: CartData.IsNeedShowCart := true and ClearCartFightData.
    virtual bool IsCartFight() { return false; }
    virtual void ReqStartCartFight() {}
    virtual void LeaveCartFight() {}
    // GameQuestMgr.CheckQuest: a quest requirement reached.
    virtual void CheckQuest(std::int32_t /*nType*/, std::int32_t /*nTarget*/, std::int32_t /*nCount*/,
                            std::int32_t /*nParam1*/, std::int32_t /*nParam2*/, std::int32_t /*nParam3*/) {}
};

using HeroBattleHostSlot = HostSlot<HeroBattleHost>;
