/*
 * Follows the current scene to its data row and lets SceneInfo judge it; a missing row counts as
 * not 2D too.
 */
#include "Tervalo/GameFlow/GamePetHost.h"

#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"

bool GamePetHost::Is2DMap() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    const SceneData* row = scene != nullptr ? scene->GetSceneData().get() : nullptr;
    return row != nullptr && SceneInfo::Is2DMap(*row);
}
