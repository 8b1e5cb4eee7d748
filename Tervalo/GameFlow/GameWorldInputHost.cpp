/*
 * Answers pointer questions about the world from the game main object, the big minimap and the
 * logic hub. The ray check and the reading of its result are separate calls, so run
 * ProcessRayCheck first when a fresh pick is needed.
 */
#include "Tervalo/GameFlow/GameWorldInputHost.h"

#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/World/BigMinimapLogic.h"

void GameWorldInputHost::ProcessRayCheck() { GameMain::GetInstance().ProcessRayCheck(); }

std::optional<WorldInputHost::Pick> GameWorldInputHost::GetRayCheckResult() {
    const GameMain::PickResult* result = GameMain::GetInstance().GetRayCheckResult();
    if (result == nullptr) return std::nullopt;
    // The pick's fields are copied out, so the caller holds no pointer into the game main object.
    return Pick{result->CurPickPos, result->bPickTerrain, result->bPickCreature, result->CurPickCreature};
}

bool GameWorldInputHost::IsFocusInUI() { return GameMain::GetInstance().IsFocusInUI(); }

bool GameWorldInputHost::IsShowBigMap() {
    BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsShow() && minimap->IsShowBigMap();
}

bool GameWorldInputHost::IsTargetCanPK(CBiology& target) { return GameLogicManager::IsTargetCanPK(&target, false, true); }

bool GameWorldInputHost::InSingleRoleFB() { return GameLogicManager::InSingleRoleFB(); }
