#pragma once
// The game's answers to the shared world replies: the server's quest states
// and task counters (1080) and the daily reset of the counters go to the
// quest managers, and the removal reply ends the map plot; an undone fight
// start is the hub's fight start (FightStartNet); the pet map forgets its
// search spot on a flight elsewhere; the level gift's opening and withdrawal
// go to the level-gift data, the battle result's drop tips and wait to the
// result screen, the deletion replies to the settings screen, the guide's
// check and collider to the guide. The guide overlay, the NPC dialogue and
// the level-gift screen keep the base's answers until they exist. The daily
// reset clears the NPC shops' bought counts.

#include "Tervalo/Network/WorldNetHost.h"

class GameWorldNetHost : public WorldNetHost {
public:
    void ResetTaskCounts() override;
    void ResetNpcShop() override;
    // MapPlotMgr.Clear.
    void ClearMapPlot() override;
    // The NPC dialogue plays the leave talk.
    void ShowLeaveTask(std::int32_t nTalkID) override;
    void SetTaskServer(std::int32_t nTaskID, std::int32_t nValue) override;
    void SetQuestServer(std::int32_t nQuestID, std::int32_t nValue) override;
    void ClearStartFightResult(bool bFlag) override;
    void ClearPetMap() override;
    void InitGiftData(const S_LevelGiftInfo& gift) override;
    void ClearGiftData(bool bGranted) override;
    void ToggleLevelReward() override;
    void ShowDropTips() override;
    void ClearWaitServerResult() override;
    void AckDelAccount(std::int32_t nCode) override;
    void AckDelRole(std::int32_t nCode) override;
    // The guide (GuideData), answered in GameGuideOverlay.cpp.
    void ClearGuideCollider() override;
    void CheckGuide(std::int32_t nGuideType) override;
    // GuideLogic.ClearShowTime, answered in GameGuideOverlay.cpp.
    void ClearGuideShowTime() override;
};
