/*
 * Forwards the server clock's calls to the managers that do the work: the player manager's master,
 * the screen updater, the roster, the day clock and the task counters. It has no fields, and each
 * target is fetched at the time of the call, so the object can be installed before a main role
 * exists.
 */
#include "Tervalo/GameFlow/GameServerTimeServices.h"

#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/UI/UIUpdate.h"

void GameServerTimeServices::CheckMoneyChangeTime(bool bSend, float fDTime) {
    // The clock may tick before login has made a main role; the pass is then skipped.
    if (auto role = GamePlayerMgr::GetInstance().GetMaster()) role->CheckMoneyChangeTime(bSend, fDTime);
}

// Asks the same GetMaster() that CheckMoneyChangeTime and InitStatusTime test, so the answers
// agree as long as the master does not change in between.
bool GameServerTimeServices::HasMainRole() { return GamePlayerMgr::GetInstance().GetMaster() != nullptr; }

bool GameServerTimeServices::IsLoginState() { return GameMain::GetInstance().GetGameState() == GameMain::eLogin; }

void GameServerTimeServices::SendReqServerTime() { NetworkWiring::SendReqServerTime(); }

void GameServerTimeServices::CheckAllAlert() { UIUpdate::Instance().CheckAllAlert(); }

void GameServerTimeServices::RefeashUI(bool bInitTime) { UIUpdate::Instance().RefeashUI(bInitTime); }

void GameServerTimeServices::CheckSave() { UIUpdate::Instance().CheckSave(); }

void GameServerTimeServices::SetNeedUpdateUI() { UIUpdate::Instance().NeedUpdateUI(true); }

void GameServerTimeServices::AddOnlineToday(float fDTime) { GameHeroMgr::Instance().AddOnlineToday(fDTime); }

void GameServerTimeServices::CheckHungry() { GameHeroMgr::Instance().CheckHungry(); }

void GameServerTimeServices::InitStatusTime() {
    if (const auto role = GamePlayerMgr::GetInstance().GetMaster()) role->InitStatusTime();
}

void GameServerTimeServices::GameTimeAddTime(float fDTime, bool bInitTime) { GameTime::Instance().AddTime(fDTime, bInitTime); }

void GameServerTimeServices::ResetTaskCount() { GameTaskCountMgr::GetInstance().Reset(); }
