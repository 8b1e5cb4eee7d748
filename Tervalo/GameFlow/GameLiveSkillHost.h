#pragma once
// The game's answers to the main role's life skills: the plot requests go
// out through LiveSkillNet, the crops are GameGrowMgr's and the make-all
// bookkeeping is the making state's (LiveSkillExData). The screens the
// replies reach (the life-skill, collect and making screens) belong to
// parts not built yet and keep the base's answers.

#include "Tervalo/LifeSkills/LiveSkillHost.h"

class GameLiveSkillHost : public LiveSkillHost {
public:
    void ReqGrowStart(std::int32_t nItemID, std::int32_t nGrowID, std::int32_t nGrowMapID, std::int32_t nStationID,
                      float fX, float fY, float fZ) override;
    void UpdateGrowInfo(const CGrowMapInfo& info) override;
    void RemoveGrow(std::uint64_t uId) override;
    void ShowGrowEventEff(std::uint64_t uId, std::int32_t nEventID) override;
    void ClearAllMakeData() override;
};
