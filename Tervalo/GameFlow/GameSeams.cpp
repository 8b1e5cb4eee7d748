#include "Tervalo/GameFlow/GameSeams.h"

#include <string>
#include <typeindex>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Download/BackDownLoadHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Verify/IVerifyPlatform.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Time/CServerTime.h"

// How to keep this table: a seam is added once, under its own name, with the
// part of the game that fills it; a seam the game answers reads "game"
// through its probe. The rows (HubRow members) list themselves after the
// seams, each with the file that filled it.

namespace {

void Engine(SeamRegistry& r) {
    r.Add("IMsgMgrServices", "the game's message services",
          [] { return MsgMgr::GetInstance().Services() != nullptr; });
    r.Add("IServerTimeServices", "the game's server-clock services",
          [] { return CServerTime::Instance().HasServices(); });
    AddHostSeam<BackDownLoadHost>(r, "BackDownLoadHost", "the background download's game host");
    r.Add("TableCommonPlayer", "the main role's view for the table rules",
          [] { return TableCommon::Instance().PlayerInstalled(); });
    r.Add("TableCommonServices", "the game's services for the table rules",
          [] { return TableCommon::Instance().ServicesInstalled(); });
    r.Add("IMainRoleQuery", "the main role's answers to the game rules (MainRoleRulesQuery)",
          [] { return CommonXML::Instance().HasMainRoleQuery(); });
}

void Account(SeamRegistry& r) {
    // The screen controllers install themselves when the screen registry
    // makes them.
    AddHostSeam<IVerifyPlatform>(r, "IVerifyPlatform", "the platform bridge of the verification puzzles");
}

}  // namespace

void GameSeams::Register(SeamRegistry& registry) {
    Engine(registry);
    Account(registry);
}
