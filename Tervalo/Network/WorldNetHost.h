#pragma once
// What the shared world requests and replies ask of other screens and
// managers: the guide and its overlay, the NPC dialogue's leave talk,
// the pet map HUD, the big minimap, the map
// plots and the battle result (its pending fight start, its drop tips and
// its wait for the server); for the server's small values also the quest
// manager and the daily counters, the NPC shops' counts, the level gift and
// the settings screen's account half. The base does nothing (but for the
// town HUD's buttons, which it rebuilds); the game
// installs its own (WorldNetHostSlot::Set), tests a recording double.

#include <cstdint>

class S_LevelGiftInfo;

#include "Utilites/Core/HostSlot.h"

class WorldNetHost {
public:
    virtual ~WorldNetHost() = default;

    // ---- the guide
    // GuideLogic.ClearShowTime: ends a timed guide overlay.
    virtual void ClearGuideShowTime() {}
    // GuideData.ClearGuideCollider.
    virtual void ClearGuideCollider() {}
    // GuideData.CheckGuide of the guide type (eGuideType_EnterBuild 3,
    // eGuideType_GameMain 1).
    virtual void CheckGuide(std::int32_t /*nGuideType*/) {}

    // ---- screens
    // NpcChatDialogLogic.ShowLeaveTask.
    virtual void ShowLeaveTask(std::int32_t /*nTalkID*/) {}
    // MainPetMapLogic.Clear.
    virtual void ClearPetMap() {}
    // GameMainLogic.RefreshBuildBtn: the town HUD's buttons rebuilt (the
    // base asks the HUD itself).
    virtual void RefreshBuildBtn();
    // BigMinimapLogic: m_bFristShowMap set and InitWeightInfo (the base asks
    // the minimap itself).
    virtual void ShowBigMinimapAfresh();
    // MapPlotMgr.Clear.
    virtual void ClearMapPlot() {}

    // ---- the battle result
    // FightStartNet.ClearStartFightResult.
    virtual void ClearStartFightResult(bool /*bFlag*/) {}
    // DoneBattleLogic.ShowDropTips.
    virtual void ShowDropTips() {}
    // DoneBattleLogic.m_bWaitServerResult = false.
    virtual void ClearWaitServerResult() {}

    // ---- quests and the daily counters
    // GameTaskCountMgr.Reset: every daily counter back to 0.
    virtual void ResetTaskCounts() {}
    // GameTaskCountMgr.SetTask_Server: a counter as the server holds it.
    virtual void SetTaskServer(std::int32_t /*nTaskID*/, std::int32_t /*nValue*/) {}
    // GameQuestMgr.SetQuest_Server: a quest state as the server holds it.
    virtual void SetQuestServer(std::int32_t /*nQuestID*/, std::int32_t /*nValue*/) {}
    // CMainRole.ResetNpcShop: the NPC shops' bought counts cleared.
    virtual void ResetNpcShop() {}

    // ---- the level gift
    // LevelRewardData.InitGiftData.
    virtual void InitGiftData(const S_LevelGiftInfo& /*gift*/) {}
    // LevelRewardData.ClearGiftData: bGranted tells whether it was granted.
    virtual void ClearGiftData(bool /*bGranted*/) {}
    // LevelRewardLogic.ShowLevelReward(false): toggles the level-gift screen.
    virtual void ToggleLevelReward() {}

    // ---- the settings screen's account half
    // SystemSettingLogic.AckDelAccount / AckDelRole with the server's code.
    virtual void AckDelAccount(std::int32_t /*nCode*/) {}
    virtual void AckDelRole(std::int32_t /*nCode*/) {}
};

using WorldNetHostSlot = HostSlot<WorldNetHost>;
