#include "SceneScripts/GameComposition.h"

#include <memory>
#include <string>

#include "SceneScripts/Motion/GoThroughCheck.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Utilites/Core/SeamRegistry.h"
#include "Utilites/Logging/DebugCustom.h"

void GameComposition::Install() {
    GameServices::Install();
    GoThroughCheck::InstallWorldSlot();
}

void GameComposition::LogStandIns() {
    const SeamRegistry& registry = SeamRegistry::Instance();
    DebugCustom::Log("seams: " + std::to_string(registry.StandInCount()) + " of " +
                     std::to_string(registry.Report().size()) +
                     " run their stand-in (tervalo --seams lists them)");
}
