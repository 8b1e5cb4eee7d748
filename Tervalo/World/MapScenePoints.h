#pragma once
// The scene points of the map being shown (the save's auto-scene block holds
// them: AutoSceneDataInfo::SceneItemPoints) and what laying them out on a
// generated map keeps: the tiles taken, whether the saved map is to be
// rebuilt and whether the role stands in the old generated map. Here too the
// role's generated-map record of a flight and the last flight, the layout of
// a generated map's points and the making of their creatures
// (MapScenePointsFill.cpp, MapScenePointsLoad.cpp) and the fog of war over
// them. A new logic hub starts them afresh (Reset, NewRateDeck).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "MapGenerator/TileMeshData.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"

class CMapInfo;
class CSceneMapPointPair;
class CWorldMapCfgPair;
class S_SceneItemPoint;

class MapScenePoints {
public:
    // No tile taken, nothing to rebuild, not in the old map, no map record
    // under the fog.
    static void Reset();
    // A new shuffled deck of 10,000 for the rate rolls of the layout (a new
    // logic hub deals a new one).
    static void NewRateDeck();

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
    // The role put on a random walkable tile of the generated map (on the
    // tile's fourth vertex; the origin without a tile), saved there and
    // logged to the server; the position back.
    static stage::Vector3 RandomExploreMapPos();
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

    // ---- laying out a generated map (MapScenePointsFill.cpp)
    // The points to lay out of each id of a line: the id and how many.
    using PickMap = stage::OrderedMap<std::int32_t, std::int32_t>;
    // Places the picks of one line on free walkable tiles (ten draws a
    // point); the number of points placed. None without the point map, the
    // picks, or for NPCs.
    static std::int32_t FillItem(const PickMap* pick, eMapPoint_MatchType type, std::int32_t nMin, std::int32_t nMax,
                                 std::int32_t nRate);
    static std::int32_t FillLine(const CSceneMapPointPair& row, PickMap& pick, const std::vector<std::int32_t>& ids,
                                 std::int32_t nTypeCount, bool bOnly, eMapPoint_MatchType type, std::int32_t nMin,
                                 std::int32_t nMax, std::int32_t nRate);
    // The point map laid out afresh from the current map's scene-map-point
    // row and reported to the server.
    static void FillSceneMapPointRandom();
    // The known points moved to random walkable tiles and reported
    // (bResetPos: as a reset of their positions).
    static void FillSceneMapPointRandom_Server(bool bResetPos);
    // In the old generated map, each point moved to a free walkable tile.
    static void UpdateSceneMapPoint(bool bInOldMap);
    // The generated map is to be laid out again: no current map, or a
    // generated map other than the last flight's.
    static bool NeedUpdateGenMap();
    // The points laid out as the map needs, then their creatures made.
    static void RandomFillSceneMapItem();

    // ---- the points' creatures (MapScenePointsLoad.cpp)
    static void LoadSceneMapPointResource();
    // The server's NPC or monster point made and joined to the point map.
    static void LoadNpcItemRes(const S_SceneItemPoint* info);
    static void SetSceneItemPointNpc(std::uint64_t uOnlyID, const SceneItemPoint& point);
    // The point whose tile centre rounds to (x, z); null, logged, for none.
    static SceneItemPoint* GetSceneMapPoint(std::int32_t x, std::int32_t z);

    // ---- the fog of war (MapScenePointsLoad.cpp)
    // The role's record of the map under the fog: the given one, else the
    // current map's.
    static void ChangeMapInfo(CMapInfo* record);
    static CMapInfo* CurMapInfo() { return m_curMapInfo; }
    // The points within half the view attribute are revealed.
    static void CheckMask(const stage::Vector3& pos);
    static void CheckMapPointIsMask(CMapInfo& record, const stage::Vector3& pos);

    // ---- the last flight
    // The current map (-1 without a row) and the role's position kept as the
    // last flight's, and the position reported.
    static void SetLastFlyMapID();

private:
    static inline bool m_bRecoverSceneMap = false;
    static inline bool m_bInOldAutoMap = false;
    static inline CMapInfo* m_curMapInfo = nullptr;
};
