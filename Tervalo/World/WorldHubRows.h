#pragma once
// What the world's screens ask of the state machine and the logic hub, each
// row filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// a map fight's rivals drawn and the creatures a flight and the loaded
// map's elements make (the random start, the generated map's things, a
// server's NPC point). An empty row does nothing (no start drawn keeps the
// role's position).

#include <cstdint>
#include <functional>
#include <memory>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

class CBiology;
class S_SceneItemPoint;

struct WorldHubRows {
    // GameLogicManager.SetRandMonsterID: the map fight of the row's
    // difficulty, its monster or boss, the NPC of the fight, the task
    // monster's flag and the map point.
    HubRow<void(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss, std::int32_t nNpcID,
                       std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID)> setRandMonsterID{"WorldHubRows.setRandMonsterID"};

    // ---- a flight (LogicCommonNetWorld.cpp)
    // GameMain.RandomExploreMapPos: the role put on a random walkable tile
    // of the generated map, the position back.
    HubRow<stage::Vector3()> randomExploreMapPos{"WorldHubRows.randomExploreMapPos"};

    // ---- the loaded map's elements (LogicCommonNetMapElement.cpp)
    // GameMain.UpdateAutoGenMap: the generated map's things made afresh
    // from the hub's scene points.
    HubRow<void()> updateAutoGenMap{"WorldHubRows.updateAutoGenMap"};
    // GameLogicManager.LoadNpcItemRes: the server's NPC point made.
    HubRow<void(const S_SceneItemPoint* info)> loadNpcItemRes{"WorldHubRows.loadNpcItemRes"};

    static WorldHubRows& Hub();
};
