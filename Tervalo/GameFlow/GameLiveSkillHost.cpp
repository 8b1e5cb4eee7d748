#include "Tervalo/GameFlow/GameLiveSkillHost.h"

#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/LifeSkills/LiveSkillNet.h"

void GameLiveSkillHost::ReqGrowStart(std::int32_t nItemID, std::int32_t nGrowID, std::int32_t nGrowMapID,
                                     std::int32_t nStationID, float fX, float fY, float fZ) {
    LiveSkillNet::ReqGrowStart(static_cast<std::int64_t>(nItemID), nGrowID, nGrowMapID, nStationID, {fX, fY, fZ});
}

void GameLiveSkillHost::UpdateGrowInfo(const CGrowMapInfo& info) { LiveSkillNet::UpdateGrowInfo(&info); }

void GameLiveSkillHost::RemoveGrow(std::uint64_t uId) { GameGrowMgr::GetInstance().RemoveGrow(uId); }

void GameLiveSkillHost::ShowGrowEventEff(std::uint64_t uId, std::int32_t nEventID) {
    if (const std::shared_ptr<CGrow> grow = GameGrowMgr::GetInstance().Get(uId)) grow->ShowEventEff(nEventID);
}

void GameLiveSkillHost::ClearAllMakeData() { LiveSkillExData::GetInstance().ClearAllMakeData(); }
