#pragma once
// What the challenge tower and its reward window ask of the rest of the
// game: the quest counter of the cleared layer, the sweep counter, the main
// role's silver, the battle team's check, the shared speedy fight and the
// fight loader's time limit, the item tips and the screen switch. The base
// answers as a game without a role: nothing cleared, no silver, no fight,
// and shows nothing. The game installs its own (HostSlot<PaTaHost>), tests
// a recorder.

#include <cstdint>
#include <functional>

#include "TervaloUtil/Screens/eAllUIs.h"

class PaTaHost {
public:
    // The fight-over callback: the layer fought and whether it was won.
    using FightOver = std::function<void(std::int32_t nLayer, bool bWin)>;

    virtual ~PaTaHost() = default;
    // GameQuestMgr.GetQuestCount.
    virtual std::int32_t GetQuestCount(std::int32_t /*nQuestID*/) { return 0; }
    // GameTaskCountMgr.GetTaskCount.
    virtual std::int32_t GetTaskCount(std::int32_t /*nType*/) { return 0; }
    // CMainRole.GetSliver(false); 0 without a role.
    virtual std::int32_t GetSliver() { return 0; }
    // GameLogicManager.IsCanFight (it shows its own tips).
    virtual bool IsCanFight(bool /*bShowTips*/) { return false; }
    // LogicCommon.SpeedyFight.
    virtual void SpeedyFight(std::int32_t /*nHardLevel*/, std::int32_t /*nLayer*/, std::int32_t /*nMonsterID*/,
                             FightOver /*call*/, bool /*bShowWarning*/) {}
    // GameMain.FightLimitTime: the loaded fight's countdown in seconds.
    virtual void FightLimitTime(float /*fSeconds*/) {}
    // ItemCommonTipsLogic.ShowItemDetail.
    virtual void ShowItemDetail(std::int32_t /*nItemID*/, std::int32_t /*nQuality*/, std::int32_t /*nCount*/) {}
    // AllUIDefines.ChangeTo, when the screen registry exists.
    virtual void ChangeTo(eAllUIs /*from*/, eAllUIs /*to*/) {}
};
