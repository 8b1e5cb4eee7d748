#pragma once
// What the world's screens ask of the state machine and the logic hub, each
// row filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// a building's NPC made and placed, the current map set, a map fight's
// rivals drawn, the main town entered, and what a flight and the loaded map's
// elements change of the hub (its generated-map records, the last flight,
// the random start, its scene points). An empty row does nothing (an NPC not
// made is id 0, no start drawn keeps the role's position).

#include <cstdint>
#include <functional>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"

class CWorldMapCfgPair;

struct WorldHubRows {
    // GameMain.CreateNpc: the NPC made at the position with the angle, its
    // unique id back.
    std::function<std::uint64_t(std::int32_t nNpcID, float x, float z, float fAngle)> createNpc;
    // GameLogicManager.SetCurMapID: an exploration map's row also sets the
    // difficulty.
    std::function<void(std::int32_t nMapID)> setCurMapID;
    // GameLogicManager.SetRandMonsterID: the map fight of the row's
    // difficulty, its monster or boss, the NPC of the fight, the task
    // monster's flag and the map point.
    std::function<void(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss, std::int32_t nNpcID,
                       std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID)>
        setRandMonsterID;
    // GameMain.EnterMainCity.
    std::function<void(bool bFirstEnterTheWorld, bool bDirectEnterWorld)> enterMainCity;

    // ---- a flight (LogicCommonNetWorld.cpp)
    // GameLogicManager.SetCurAutoSceneData: the role's generated-map record
    // of an exploration map's row (none for another row), bReset starting
    // it afresh.
    std::function<void(const CWorldMapCfgPair* row, bool bReset)> setCurAutoSceneData;
    // GameLogicManager.ClearAllAutoSceneData: every generated map forgotten.
    std::function<void()> clearAllAutoSceneData;
    // GameLogicManager.SetLastFlyMapID: the current map and the role's
    // position kept as the last flight's.
    std::function<void()> setLastFlyMapID;
    // GameMain.RandomExploreMapPos: the role put on a random walkable tile
    // of the generated map, the position back.
    std::function<stage::Vector3()> randomExploreMapPos;

    // ---- the loaded map's elements (LogicCommonNetMapElement.cpp)
    // GameMain.UpdateAutoGenMap: the generated map's things made afresh
    // from the hub's scene points.
    std::function<void()> updateAutoGenMap;

    // ---- a beaten boss's boxes (LogicCommonNetBossBoxes.cpp)
    // GameLogicManager.BossDropItemPoints: the boxes of the map known.
    std::function<const std::vector<SceneItemPoint>&()> bossDropItemPoints;

    static WorldHubRows& Hub();
};
