#include "Tervalo/GameFlow/GameHeroRosterHost.h"

#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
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
