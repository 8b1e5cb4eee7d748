#pragma once
// The reply router's answers and owners as the game installs them at
// start-up: the main-role answer, the payment replies and the server list's
// pieces. The router reads the game state from GameState itself.

#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Purchase/Purchase.h"

namespace routertest {

inline void InstallGameOwners() {
    GamePlayerMgr::FillMainRoleRow();
    LoginNet::FillStopAnswers();
    LoginLogic::FillStopAnswers();
    Purchase::InstallReplies();
    ServerListXML::InstallReplies();
}

}  // namespace routertest
