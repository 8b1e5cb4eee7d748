#pragma once
// What the world's replies ask of the logic hub, each member filled by the
// hub at start-up in its own files (GameLogicManager::InstallWorldRows,
// GameMain::InstallWorldRows): a map fight's rivals drawn, the generated
// map's things made afresh. An empty row does nothing.

#include <cstdint>
#include <functional>
#include <memory>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

class CBiology;

struct WorldHubRows {
    // GameLogicManager.SetRandMonsterID: the map fight of the row's
    // difficulty, its monster or boss, the NPC of the fight, the task
    // monster's flag and the map point.
    HubRow<void(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss, std::int32_t nNpcID,
                       std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID)> setRandMonsterID{"WorldHubRows.setRandMonsterID"};

    // ---- the loaded map's elements (LogicCommonNetMapElement.cpp)
    // GameMain.UpdateAutoGenMap: the generated map's things made afresh
    // from the scene points (MapScenePoints), then the hub's models and the
    // boss drop boxes.
    HubRow<void()> updateAutoGenMap{"WorldHubRows.updateAutoGenMap"};

    static WorldHubRows& Hub();
};
