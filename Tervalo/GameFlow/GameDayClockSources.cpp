// The day clock's rows, each filled by its owner: the stored times, the buff
// view and the hero lights are the player manager's main role's, the loaded
// mark the login's, the genius view the roster's main hero's and the clock on
// screen the main town HUD's.

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/GameMainLogic.h"

void GameServices::InstallDayClockSources() {
    LoginNet::FillDayClockRows();
    CMainRole::FillDayClockRows();
    GameHeroMgr::FillDayClockRows();
    GameMainLogic::FillDayClockRows();
}
