// The day clock's rows, each filled by its owner: the stored times, the buff
// view and the hero lights are the player manager's main role's, the loaded
// mark the login's, the genius view the roster's main hero's and the clock on
// screen the main town HUD's; the station is the main role's. The entered
// building and the map kind stay empty (0, false).

#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Environment/GameTime.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/GameMainLogic.h"

namespace {

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

}  // namespace

void GameServices::InstallDayClockSources() {
    GameTimeSources& rows = GameTime::Sources();
    rows.curStationID = [] {
        const auto role = Role();
        return role ? role->GetCurStationID() : 0;
    };
    LoginNet::FillDayClockRows();
    CMainRole::FillDayClockRows();
    GameHeroMgr::FillDayClockRows();
    GameMainLogic::FillDayClockRows();
}
