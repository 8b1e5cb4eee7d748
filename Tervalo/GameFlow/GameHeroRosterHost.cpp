#include "Tervalo/GameFlow/GameHeroRosterHost.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"

std::int32_t GameHeroRosterHost::GetLiveSkillLevel(std::int32_t eType) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetLiveSkillLevel(static_cast<eLiveSkill_Type>(eType)) : 0;
}

std::int32_t GameHeroRosterHost::GetHungryBuff() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role ? role->GetHungryBuff() : 0;
}

std::int32_t GameHeroRosterHost::GetFightServerVer() { return ServerFightMgrEx::Instance().GetFightServerVer(); }

void GameHeroRosterHost::CheckLevelQuest(std::int32_t nLevel) {
    GameQuestMgr::GetInstance().CheckQuest(eRequirement_Type::eType_Level, 0, nLevel, true, false, 0);
}

void GameHeroRosterHost::CheckJoinSectQuest() {
    GameQuestMgr::GetInstance().CheckNextState(eRequirement_Type::eType_AddSect);
}

bool GameHeroRosterHost::IsWorldHudShown() {
    MainProbeLogic* probe = MainProbeLogic::GetInstance();
    GameMainLogic* town = GameMainLogic::GetInstance();
    return (probe != nullptr && probe->IsShow()) || (town != nullptr && town->IsShow());
}
