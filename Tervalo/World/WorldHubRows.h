#pragma once
// What the world's screens ask of the state machine and the logic hub, each
// row filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp):
// the current map set, a map fight's rivals drawn,
// and what a flight and the loaded map's elements change of the hub
// (its generated-map records, the last flight, the random start, its scene
// points). An empty row does nothing (no start drawn keeps the role's position, no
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
#include "Utilites/Core/HubRow.h"

class CBiology;
class CWorldMapCfgPair;
class S_SceneItemPoint;

struct WorldHubRows {
    // GameLogicManager.SetCurMapID: an exploration map's row also sets the
    // difficulty.
    HubRow<void(std::int32_t nMapID)> setCurMapID{"WorldHubRows.setCurMapID"};
    // GameLogicManager.SetRandMonsterID: the map fight of the row's
    // difficulty, its monster or boss, the NPC of the fight, the task
    // monster's flag and the map point.
    HubRow<void(std::int32_t nRowID, std::int32_t nMonsterID, bool bBoss, bool bPaTaBoss, std::int32_t nNpcID,
                       std::int32_t nNpcType, bool bTaskMonster, std::int32_t nMapPointID)> setRandMonsterID{"WorldHubRows.setRandMonsterID"};

    // ---- a flight (LogicCommonNetWorld.cpp)
    // GameLogicManager.SetCurAutoSceneData: the role's generated-map record
    // of an exploration map's row (none for another row), bReset starting
    // it afresh.
    HubRow<void(const CWorldMapCfgPair* row, bool bReset)> setCurAutoSceneData{"WorldHubRows.setCurAutoSceneData"};
    // GameLogicManager.ClearAllAutoSceneData: every generated map forgotten.
    HubRow<void()> clearAllAutoSceneData{"WorldHubRows.clearAllAutoSceneData"};
    // GameLogicManager.SetLastFlyMapID: the current map and the role's
    // position kept as the last flight's.
    HubRow<void()> setLastFlyMapID{"WorldHubRows.setLastFlyMapID"};
    // GameMain.RandomExploreMapPos: the role put on a random walkable tile
    // of the generated map, the position back.
    HubRow<stage::Vector3()> randomExploreMapPos{"WorldHubRows.randomExploreMapPos"};

    // ---- the loaded map's elements (LogicCommonNetMapElement.cpp)
    // GameMain.UpdateAutoGenMap: the generated map's things made afresh
    // from the hub's scene points.
    HubRow<void()> updateAutoGenMap{"WorldHubRows.updateAutoGenMap"};
    // GameLogicManager.RecoverSceneMap: the map's points are to be laid out again.
    HubRow<void(bool bRecover)> recoverSceneMap{"WorldHubRows.recoverSceneMap"};
    // GameLogicManager.TmpScenePoints: the tiles taken while laying out (a
    // walkable tile drawn is none of them).
    HubRow<std::vector<stage::Vector3>&()> tmpScenePoints{"WorldHubRows.tmpScenePoints"};
    // GameLogicManager.RandomGetWalkableTile: null when the map has none.
    HubRow<std::shared_ptr<TileMeshData::TileInfo>(bool bMainRole)> randomGetWalkableTile{"WorldHubRows.randomGetWalkableTile"};
    // GameLogicManager.CheckScenePoint: some point is not yet the hub's.
    HubRow<bool(const std::vector<SceneItemPoint>* points)> checkScenePoint{"WorldHubRows.checkScenePoint"};
    // GameLogicManager.FillNpcItem: a market or quest NPC's point placed.
    HubRow<std::optional<SceneItemPoint>(std::int32_t nNpcID, eMapPoint_MatchType type, std::int32_t nCount)> fillNpcItem{"WorldHubRows.fillNpcItem"};
    // GameLogicManager.LoadNpcItemRes: the server's NPC point made.
    HubRow<void(const S_SceneItemPoint* info)> loadNpcItemRes{"WorldHubRows.loadNpcItemRes"};
    // GameLogicManager.IsBossDropPoint, RemoveSceneDropPoint, RemoveScenePoint.
    HubRow<bool(std::uint64_t uOnlyID)> isBossDropPoint{"WorldHubRows.isBossDropPoint"};
    HubRow<bool(std::uint64_t uOnlyID)> removeSceneDropPoint{"WorldHubRows.removeSceneDropPoint"};
    HubRow<bool(std::int32_t nTileIndex)> removeScenePoint{"WorldHubRows.removeScenePoint"};

    // ---- a beaten boss's boxes (LogicCommonNetBossBoxes.cpp)
    // GameLogicManager.BossDropItemPoints: the boxes of the map known.
    HubRow<const std::vector<SceneItemPoint>&()> bossDropItemPoints{"WorldHubRows.bossDropItemPoints"};

    static WorldHubRows& Hub();
};
