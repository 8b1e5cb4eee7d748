#include "SceneScripts/GameComposition.h"

#include <memory>
#include <string>
#include <typeindex>

#include "SceneScripts/Motion/GoThroughCheck.h"
#include "SceneScripts/Platform/GameTapTapLoginScreen.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "Tervalo/Account/AccountRoleHost.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/MainRoleAccountHost.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void RegisterUpperSeams(SeamRegistry& r) {
    AddHostSeam<TapTapLoginScreen>(r, "TapTapLoginScreen", "the login screen's game-platform answers");
}

}  // namespace

void GameComposition::Install() {
    // The client installs the main role's account answers before its frame
    // loop starts; a composition run alone (the seam report, tests) does it here.
    if (!HostSlot<AccountRoleHost>::Installed()) MainRoleAccountHost::Install();
    GameServices::Install();
    GoThroughCheck::InstallWorldSlot();
    HostSlot<TapTapLoginScreen>::Set(std::make_shared<GameTapTapLoginScreen>());
    RegisterUpperSeams(SeamRegistry::Instance());
}

void GameComposition::LogStandIns() {
    const SeamRegistry& registry = SeamRegistry::Instance();
    DebugCustom::Log("seams: " + std::to_string(registry.StandInCount()) + " of " +
                     std::to_string(registry.Report().size()) +
                     " run their stand-in (tervalo --seams lists them)");
}
