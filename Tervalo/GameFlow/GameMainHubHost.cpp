#include "Tervalo/GameFlow/GameMainHubHost.h"

#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/LoadingMapLogic.h"

void GameMainHubHost::SwitchGameStateUI(int state, bool bSwitch) {
    GameLogicManager::GetInstance().SwitchGameStateUI(state, bSwitch);
}

bool GameMainHubHost::HasAllUIDefines() { return GameLogicManager::GetInstance().UILogic() != nullptr; }

void GameMainHubHost::LogicCommonUpdate(float fTime, float fDTime) { LogicCommon::Instance().Update(fTime, fDTime); }

void GameMainHubHost::CheckShowDownloadFailed() { LogicCommon::Instance().CheckShowDownloadFailed(); }

void GameMainHubHost::SetLoadingInfo(const std::string& strInfo, float fPercent) {
    if (LoadingMapLogic* loading = LoadingMapLogic::GetInstance()) loading->SetLoadingInfo(strInfo, fPercent);
}

bool GameMainHubHost::HasMainRole() { return AccountRoleHost::Host().HasMainRole(); }

void GameMainHubHost::CheckOpenUIRequire(int uiType) {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) role->CheckOpenUIRequire(uiType);
}
