#pragma once
// What the scene points' files share (MapScenePoints.cpp,
// MapScenePointsFill.cpp, MapScenePointsLoad.cpp): the main role, its
// record of a map, the world-map row of a map and the point map's keys and
// points in order.

#include <memory>
#include <vector>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace mapscenepoints {

using Type = eMapPoint_MatchType;

// A point's rotation is drawn from 0 up to this.
constexpr std::int32_t kRotationEnd = 180;

// The player manager's master; null before the login made it.
inline std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

inline std::int32_t CurMapID() { return GameState::GetInstance().CurMapID(); }

inline std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t mapId) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(mapId) : nullptr;
}

// The role's record of the map; null without a role.
inline CMapInfo* RoleMapInfo(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

inline bool RoleOpensDuBoNpcs() {
    const std::shared_ptr<CMainRole> role = Role();
    return role && role->IsOpenDuBoNPC();
}

// The keys first, so the points may be changed while walking them.
inline std::vector<std::int32_t> Keys(const SceneItemPointMap& map) {
    std::vector<std::int32_t> keys;
    for (const auto& [key, point] : map) keys.push_back(key);
    return keys;
}

inline std::vector<SceneItemPoint> PointList(const SceneItemPointMap& map) {
    std::vector<SceneItemPoint> points;
    points.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& [key, point] : map) points.push_back(point);
    return points;
}

}  // namespace mapscenepoints
