#pragma once
// The scene points of the map being shown (the save's auto-scene block holds
// them: AutoSceneDataInfo::SceneItemPoints) and what laying them out on a
// generated map keeps: the tiles taken, whether the saved map is to be
// rebuilt and whether the role stands in the old generated map. Here too the
// role's generated-map record of a flight and the last flight. A new logic
// hub starts them afresh (Reset).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "MapGenerator/TileMeshData.h"
#include "Stage/math/Vectors.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"

class CWorldMapCfgPair;

class MapScenePoints {
public:
    // No tile taken, nothing to rebuild, not in the old map.
    static void Reset();

    // ---- the layout's state
    // The tiles taken while laying out (a walkable tile drawn is none of
    // them).
    static std::vector<stage::Vector3>& TmpScenePoints();
    static bool RecoverSceneMapFlag() { return m_bRecoverSceneMap; }
    static bool InOldAutoMap() { return m_bInOldAutoMap; }
    static void InOldAutoMap(bool v) { m_bInOldAutoMap = v; }

    // ---- the save's record
    // The points kept in the role's current generated-map record.
    static void SaveAutoMapInfo();
    // False without a role, or when neither the role's record is saved nor a
    // rebuild was wanted; else the wish is kept and the scene told to
    // rebuild the saved map (never while in the old map).
    static bool RecoverSceneMap(bool bRecover);
    // The role's generated-map record of an exploration map's row (none for
    // another row), bReset starting it afresh.
    static void SetCurAutoSceneData(const CWorldMapCfgPair* row, bool bReset);
    // Every generated map forgotten, and the save due.
    static void ClearAllAutoSceneData();

    // ---- tiles and borders
    // Away from the taken centres; for the main role a tile off the border,
    // giving up after more than 50 border hits. Null when the map has none.
    static std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(bool bMainRole);
    // Rays of length 4 x radius against the obstacle layer in eight ground
    // directions; true at the first hit.
    static bool IsBorder(const stage::Vector3& pos, float fRadius);
    static bool bHasCollision(const stage::Vector3& origin, const stage::Vector3& direction, float fDistance);
    // An available point of the kind on the tile, with a random rotation.
    static SceneItemPoint MakePoint(const TileMeshData::TileInfo& tile, eMapPoint_MatchType type, std::int32_t nID,
                                    std::int32_t nCount);

    // ---- the point map
    // The listed points join the map (a known tile takes the listed local
    // data); true when some point was new. False for no list.
    static bool CheckScenePoint(const std::vector<SceneItemPoint>* points);
    static SceneItemPoint* GetScenePoint(std::int32_t nTileIndex);
    static bool RemoveScenePoint(std::int32_t nTileIndex);
    // A market or quest NPC's point on a free walkable tile: none for an id
    // below 1, without the market NPC switch or the point map, for an NPC
    // without a row, for a mystery-shop NPC already on the map, or without a
    // free tile.
    static std::optional<SceneItemPoint> FillNpcItem(std::int32_t nNpcID, eMapPoint_MatchType type,
                                                     std::int32_t nCount);

    // ---- the last flight
    // The current map (-1 without a row) and the role's position kept as the
    // last flight's, and the position reported.
    static void SetLastFlyMapID();

private:
    static inline bool m_bRecoverSceneMap = false;
    static inline bool m_bInOldAutoMap = false;
};
