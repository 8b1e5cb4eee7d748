#include "SceneScripts/GameComposition.h"

#include <memory>
#include <string>
#include <typeindex>

#include "SceneScripts/Motion/GoThroughCheck.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "TervaloEx/CutScene/CutSceneHost.h"
#include "TervaloEx/TervaloExServices.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

void RegisterUpperSeams(SeamRegistry& r) {
    AddHostSeam<CutSceneHost>(r, "CutSceneHost", "the main role, the quests and the fight for the cut scenes");
}

}  // namespace

void GameComposition::Install() {
    GameServices::Install();
    GoThroughCheck::InstallWorldSlot();
    TervaloExServices::Install();
    RegisterUpperSeams(SeamRegistry::Instance());
}

void GameComposition::LogStandIns() {
    const SeamRegistry& registry = SeamRegistry::Instance();
    DebugCustom::Log("seams: " + std::to_string(registry.StandInCount()) + " of " +
                     std::to_string(registry.Report().size()) +
                     " run their stand-in (tervalo --seams lists them)");
}
