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
    // The root script makes its own answers (GameRootGameHost) unless it is
    // handed others.
    SeamRegistry::Instance().AddSelfInstalled("GameRootHost", "the root script's answers, made by Game (GameRootGameHost)");
}

void GameComposition::LogStandIns() {
    const SeamRegistry& registry = SeamRegistry::Instance();
    DebugCustom::Log("seams: " + std::to_string(registry.StandInCount()) + " of " +
                     std::to_string(registry.Report().size()) +
                     " run their stand-in (tervalo --seams lists them)");
}
