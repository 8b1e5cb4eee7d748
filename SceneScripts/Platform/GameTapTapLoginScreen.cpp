/*
 * Passes the account component's two events on to LoginLogic, which is looked up at each call, so
 * no pointer to a closed login screen is kept.
 */
#include "SceneScripts/Platform/GameTapTapLoginScreen.h"

#include <string>

#include "Tervalo/Account/LoginLogic.h"
#include "Utilites/Logging/DebugCustom.h"

void GameTapTapLoginScreen::OnTapTapLogined() {
    if (LoginLogic* login = LoginLogic::GetInstance()) {
        login->OnTapTapLogined();
    } else {
        DebugCustom::LogError(std::string(TapTapData::TAPLOG) + "Login Error:no login screen");
    }
}

void GameTapTapLoginScreen::OnUpdateEnterWorld() {
    // Without a login screen this does nothing, and logs nothing either.
    if (LoginLogic* login = LoginLogic::GetInstance()) login->OnUpdateEnterWorld();
}
