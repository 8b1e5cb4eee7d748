#include "SceneScripts/GameComposition.h"

#include "SceneScripts/Game.h"
#include "SceneScripts/Motion/GoThroughCheck.h"
#include "SceneScripts/Platform/ByteDanceAds.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Utilites/Core/SeamRegistry.h"

void GameComposition::Install() {
    GameServices::Install();
    GoThroughCheck::InstallWorldSlot();
    ByteDanceAds::Install();
    Game::InstallRows();
    TapTapData::Install();
    // The root script makes its own answers (GameRootGameHost) unless it is
    // handed others.
    SeamRegistry::Instance().AddSelfInstalled("GameRootHost", "the root script's answers, made by Game (GameRootGameHost)");
}
