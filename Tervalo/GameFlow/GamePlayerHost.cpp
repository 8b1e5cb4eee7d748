#include "Tervalo/GameFlow/GamePlayerHost.h"

#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/GameFlow/GameLogicManager.h"

bool GamePlayerHost::IsFightMap() { return GameLogicManager::GetInstance().MapShowType() == eMapType_Fight; }

std::uint32_t GamePlayerHost::CurrentMapType() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> row = scenes.GetMapData(scenes.GetCurSceneID());
    return row ? row->uType : 0;
}
