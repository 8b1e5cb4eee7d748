#pragma once
// What the world's screens ask of the state machine and the logic hub, each
// row filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// a building's NPC made and placed, the current map set, a map fight's
// rivals drawn, the main town entered, a map point's creature placed in the
// scene, and what a flight and the loaded map's elements change of the hub
// (its generated-map records, the last flight, the random start, its scene
// points). An empty row does nothing (an NPC not made is id 0, a creature
// not placed answers false, no start drawn keeps the role's position, no
// tile is found, no point placed, known or removed, and a point check lets
// the points go).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Stage/math/Vectors.h"
#include "MapGenerator/TileMeshData.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"

class CBiology;
class CWorldMapCfgPair;
class S_SceneItemPoint;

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
    // GameMain.EnterScene: the creature's model set up, the creature placed
    // at the position (the height, or y when not 0) facing the direction in
    // the scene's rotation, and entered; false when it has no model.
    std::function<bool(const std::shared_ptr<CBiology>& creature, float x, float z, float fDir, float fHeight,
                       float fUpAngle, float fVerifyHeight, float y)>
        enterScene;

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
    // GameLogicManager.RecoverSceneMap: the map's points are to be laid out again.
    std::function<void(bool bRecover)> recoverSceneMap;
    // GameLogicManager.TmpScenePoints: the tiles taken while laying out (a
    // walkable tile drawn is none of them).
    std::function<std::vector<stage::Vector3>&()> tmpScenePoints;
    // GameLogicManager.RandomGetWalkableTile: null when the map has none.
    std::function<std::shared_ptr<TileMeshData::TileInfo>(bool bMainRole)> randomGetWalkableTile;
    // GameLogicManager.CheckScenePoint: some point is not yet the hub's.
    std::function<bool(const std::vector<SceneItemPoint>* points)> checkScenePoint;
    // GameLogicManager.FillNpcItem: a market or quest NPC's point placed.
    std::function<std::optional<SceneItemPoint>(std::int32_t nNpcID, eMapPoint_MatchType type, std::int32_t nCount)>
        fillNpcItem;
    // GameLogicManager.LoadNpcItemRes: the server's NPC point made.
    std::function<void(const S_SceneItemPoint* info)> loadNpcItemRes;
    // GameLogicManager.IsBossDropPoint, RemoveSceneDropPoint, RemoveScenePoint.
    std::function<bool(std::uint64_t uOnlyID)> isBossDropPoint;
    std::function<bool(std::uint64_t uOnlyID)> removeSceneDropPoint;
    std::function<bool(std::int32_t nTileIndex)> removeScenePoint;

    // ---- a beaten boss's boxes (LogicCommonNetBossBoxes.cpp)
    // GameLogicManager.BossDropItemPoints: the boxes of the map known.
    std::function<const std::vector<SceneItemPoint>&()> bossDropItemPoints;

    static WorldHubRows& Hub();
};
