#pragma once
// The game's answers to the main role's life skills: the plot requests go
// out through LiveSkillNet, the crops are GameGrowMgr's and the make-all
// bookkeeping is the making state's (LiveSkillExData). The growing, fishing
// and reading replies reach the life-skill screen (LiveSkillLogic), the
// gathering starts the collect screen (CollectLogic) and
// the make replies the making screen (LiveSkillExLogic).

#include "Tervalo/LifeSkills/LiveSkillHost.h"

class GameLiveSkillHost : public LiveSkillHost {
public:
    void ReqGrowStart(std::int32_t nItemID, std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID,
                      float fX, float fY, float fZ) override;
    void UpdateGrowInfo(const CGrowMapInfo& info) override;
    void RemoveGrow(std::uint64_t uId) override;
    void ShowGrowEventEff(std::uint64_t uId, std::int32_t nEventID) override;
    void ClearAllMakeData() override;
    bool IsPlayGrowOpeAnim(std::int32_t nGrowMapID) override;
    void CloseLiveSkill() override;
    void AckGrowStart(std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID, float fPosX, float fPosY,
                      std::int64_t lStartTime, std::int32_t nEventID) override;
    void AckRemoveGrow(std::int32_t nGrowMapID) override;
    void AckGrowHarvest(std::int32_t nGrowMapID, std::int32_t nExp, std::int32_t nLevel, bool bLevelUp) override;
    void AckGrowOpe(std::int32_t nGrowMapID, std::int32_t nEventID, std::int32_t nState, std::int64_t lTime,
                    std::int32_t nFeiCount) override;
    void AckGrowOpeRefused(std::int32_t nGrowMapID) override;
    void RefreshTuDiLvUpInfo() override;
    void RefreshGrow() override;
    void ResetBookTotalTime(float fTotalTime) override;
    void ClearBookTime() override;
    void StopBook() override;
    void AckLiveSkillStart(std::int32_t nType, std::int32_t nID, std::int32_t nIntervalTime) override;
    void AckLiveSkillGet() override;
    void AckFishResult(std::int32_t nFishState) override;
    void AckCollectStart(std::int32_t nType, std::int32_t nID, std::int32_t nIntervalTime) override;
    void AckCollectRefused(std::int32_t nType) override;
    void ShowLianDanSuccEff() override;
    void ShowLianDanFailEff() override;
    void ShowGetSuccItem(std::int32_t nItemID) override;
    void SetStartBtnVisable(bool bVisible) override;
};
