#pragma once
// What the main role's life skills ask of the other parts of the game: the
// life-skill requests (LiveSkillNet), the crops standing for the
// plots in the world (GameGrowMgr, CGrow) and the screens the life-skill
// replies reach: the life-skill screen (LiveSkillLogic), the collect screen
// (CollectLogic) and the making screen with its state (LiveSkillExLogic,
// LiveSkillExData). The base answers as a game without them: it sends
// nothing, holds no crop and shows no screen. The game installs its own
// (LiveSkillHost::SetHost), tests a double.

#include <cstdint>
#include <memory>
#include <utility>

#include "Utilites/Core/HostSlot.h"

class CGrowMapInfo;

class LiveSkillHost {
public:
    virtual ~LiveSkillHost() = default;

    static void SetHost(std::shared_ptr<LiveSkillHost> host) { HostSlot<LiveSkillHost>::Set(std::move(host)); }
    static LiveSkillHost& Host(const char* at = __builtin_FUNCTION()) { return HostSlot<LiveSkillHost>::Get(at); }

    // ---- requests
    // LiveSkillNet.ReqGrowStart: plant the seed item on the plot, with the
    // crop, the station the role stands in and the 3D position.
    virtual void ReqGrowStart(std::int32_t /*nItemID*/, std::int32_t /*nGrowID*/, std::int32_t /*nGrowMapID*/,
                              std::int32_t /*nStationID*/, float /*fX*/, float /*fY*/, float /*fZ*/) {}
    // LiveSkillNet.UpdateGrowInfo: ask the server to advance a plot whose
    // state ran out (map id, health, event id and state).
    virtual void UpdateGrowInfo(const CGrowMapInfo& /*info*/) {}

    // ---- the crops in the world
    // GameGrowMgr.RemoveGrow: the crop of that unique id leaves the world.
    virtual void RemoveGrow(std::uint64_t /*uId*/) {}
    // GameGrowMgr.Get, then CGrow.ShowEventEff: the crop, when the world
    // holds it, shows the effect of the event.
    virtual void ShowGrowEventEff(std::uint64_t /*uId*/, std::int32_t /*nEventID*/) {}

    // ---- the life-skill screen
    // LiveSkillLogic.IsPlayGrowOpeAnim: the growing page plays a tending
    // animation on that plot (or waits for its reply).
    virtual bool IsPlayGrowOpeAnim(std::int32_t /*nGrowMapID*/) { return false; }
    // LiveSkillLogic.ResetBookTotalTime: the reading page's time bar starts
    // over the interval.
    virtual void ResetBookTotalTime(float /*fTotalTime*/) {}
    // LiveSkillLogic.ClearBookTime: the reading page's timer stops and its
    // bar hides.
    virtual void ClearBookTime() {}
    // LiveSkillLogic.StopBook past its ClearBook: the reading page offers
    // its start button again.
    virtual void StopBook() {}
    // LiveSkillLogic.CloseLiveSkill: the life-skill screen closes.
    virtual void CloseLiveSkill() {}

    // ---- the screens the life-skill replies reach
    // LiveSkillLogic.AckLiveSkillStart: a reading runs for the interval.
    virtual void AckLiveSkillStart(std::int32_t /*nType*/, std::int32_t /*nID*/, std::int32_t /*nIntervalTime*/) {}
    // LiveSkillLogic.AckLiveSkillGet: a reading's result came; the screens refresh.
    virtual void AckLiveSkillGet() {}
    // CollectLogic.AckCollectStart: a gathering or NPC operation runs for the interval.
    virtual void AckCollectStart(std::int32_t /*nType*/, std::int32_t /*nID*/, std::int32_t /*nIntervalTime*/) {}
    // CollectLogic.AckCollectRefused: a start of that kind was refused.
    virtual void AckCollectRefused(std::int32_t /*nType*/) {}
    // The fishing page's m_eCurFishState set (4 caught, 5 lost), then
    // LiveSkillLogic.AckFishResult.
    virtual void AckFishResult(std::int32_t /*nFishState*/) {}
    // LiveSkillLogic.AckGrowStart: the sown plot enters the page.
    virtual void AckGrowStart(std::int32_t /*nGrowID*/, std::int32_t /*nGrowMapID*/, std::int32_t /*nStationID*/,
                              float /*fPosX*/, float /*fPosY*/, std::int64_t /*lStartTime*/, std::int32_t /*nEventID*/) {}
    // LiveSkillLogic.AckRemoveGrow and AckGrowHarvest.
    virtual void AckRemoveGrow(std::int32_t /*nGrowMapID*/) {}
    virtual void AckGrowHarvest(std::int32_t /*nGrowMapID*/, std::int32_t /*nExp*/, std::int32_t /*nLevel*/,
                                bool /*bLevelUp*/) {}
    // LiveSkillLogic.AckGrowOpe: a tending was accepted.
    virtual void AckGrowOpe(std::int32_t /*nGrowMapID*/, std::int32_t /*nEventID*/, std::int32_t /*nState*/,
                            std::int64_t /*lTime*/, std::int32_t /*nFeiCount*/) {}
    // A tending was refused: the page lets the plot be tended again.
    virtual void AckGrowOpeRefused(std::int32_t /*nGrowMapID*/) {}
    // LiveSkillLogic.RefreshTuDiLvUpInfo, when the screen is shown on its
    // growing page.
    virtual void RefreshTuDiLvUpInfo() {}
    // LiveSkillLogic.RefreshGrow, when the screen is shown.
    virtual void RefreshGrow() {}
    // LiveSkillExData.ClearAllMakeData: the make-all bookkeeping is dropped.
    virtual void ClearAllMakeData() {}
    // LiveSkillExLogic: the making's success and failure effects, the made
    // item and the start button.
    virtual void ShowLianDanSuccEff() {}
    virtual void ShowLianDanFailEff() {}
    virtual void ShowGetSuccItem(std::int32_t /*nItemID*/) {}
    virtual void SetStartBtnVisable(bool /*bVisible*/) {}
};
