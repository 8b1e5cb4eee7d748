#pragma once
// What the shared world requests and replies ask of screens and managers
// that come later: the guide and its overlay, the NPC dialogue's leave talk,
// the pet map HUD, the town HUD's building buttons, the big minimap, the map
// plots and the battle result (its pending fight start, its drop tips and
// its wait for the server). The base does nothing; the game installs its
// own (WorldNetHostSlot::Set), tests a recording double.

#include <cstdint>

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
    // GameMainLogic.RefreshBuildBtn.
    virtual void RefreshBuildBtn() {}
    // BigMinimapLogic: m_bFristShowMap set and InitWeightInfo.
    virtual void ShowBigMinimapAfresh() {}
    // MapPlotMgr.Clear.
    virtual void ClearMapPlot() {}

    // ---- the battle result
    // DoneBattleNet.ClearStartFightResult.
    virtual void ClearStartFightResult(bool /*bFlag*/) {}
    // DoneBattleLogic.ShowDropTips.
    virtual void ShowDropTips() {}
    // DoneBattleLogic.m_bWaitServerResult = false.
    virtual void ClearWaitServerResult() {}
};

using WorldNetHostSlot = HostSlot<WorldNetHost>;
