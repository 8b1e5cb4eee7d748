/*
 * Keeps the points of a generated map, draws walkable tiles for them and ties both to the role's
 * saved record. Tiles are drawn away from the centres in TmpScenePoints, so code that places a
 * point pushes its centre there before the next draw. CheckScenePoint and RemoveScenePoint end
 * with SaveAutoMapInfo, which does nothing until SetCurAutoSceneData has given the role a current
 * record. FillNpcItem only hands a point back; storing it is the caller's work. The rebuild and
 * old-map flags kept here decide which path RandomFillSceneMapItem takes.
 */
#include "Tervalo/World/MapScenePoints.h"

#include <array>
#include <string>

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/ResetRegistry.h"

namespace mapscenepoints {

using Type = eMapPoint_MatchType;

// The border rays' ground directions (x, z), in the order they are cast.
constexpr std::array<std::array<float, 2>, 8> kBorderDirections{{
    {0.0f, 1.0f},
    {0.45f, 0.45f},
    {1.0f, 0.0f},
    {0.45f, -0.45f},
    {0.0f, -1.0f},
    {-0.45f, -0.45f},
    {-1.0f, 0.0f},
    {-0.45f, 0.45f},
}};
constexpr float kBorderRayLength = 4.0f;
constexpr std::int32_t kMaxBorderHits = 50;
// The upper end is left out, as FillItem's nMax + 1 shows, so a rotation is a whole number from 0
// to 179. It later serves as the creature's angle.
constexpr std::int32_t kRotationEnd = 180;
// The obstacle layer's mask (render layer 13), which the border rays meet.
constexpr std::uint32_t kObstacleMask = 1u << 13;

std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

// The role's auto-scene block; null without a role or one.
AutoSceneDataInfo* RoleAutoScene() {
    // The local role is let go on return, so the pointer lives only as long as the role's owner
    // keeps it. Use it at once and don't store it.
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetCharInfo().m_autoSceneinfo : nullptr;
}

bool RoleOpensDuBoNpcs() {
    const std::shared_ptr<CMainRole> role = Role();
    return role && role->IsOpenDuBoNPC();
}

// Null stands both for a table not there and for an id without a row; callers treat the two alike.
std::shared_ptr<const CWorldMapCfgPair> WorldMapRow(std::int32_t mapId) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(mapId) : nullptr;
}

// The NPC has an operation of the mystery-shop kind.
bool IsMysteryShopNpc(const CNpcPair& npc) {
    const auto& operations = CNpcOperateTable::Instance();
    // Without the table no NPC counts as a shop, and FillNpcItem then skips its test for a second
    // one.
    if (!operations) return false;
    for (const CNpcEventInfo& ope : npc.m_lstOpeID) {
        if (ope.m_nID <= 0) continue;
        const auto row = operations->GetNpcOperatePair(ope.m_nID);
        if (row && CNpcOperateTable::GetOperateType(row->m_strOperateType) ==
                       eNpcOperate_OperateType::eOperateType_ShenMiShangDian)
            return true;
    }
    return false;
}

}  // namespace mapscenepoints

using namespace mapscenepoints;

// The point map belongs to AutoSceneDataInfo and is left as it is; the rate deck has a standing
// reset of its own.
void MapScenePoints::Reset() {
    TmpScenePoints().clear();
    m_bRecoverSceneMap = false;
    m_bInOldAutoMap = false;
}

// The layout's state outlives a hub made afresh, so its reset stands.
[[maybe_unused]] static const bool kMapScenePointsStandingReset =
    ResetRegistry::Standing([] { MapScenePoints::Reset(); });

std::vector<stage::Vector3>& MapScenePoints::TmpScenePoints() {
    // Built on the first call, so it doesn't depend on the order in which the files' statics are
    // set up.
    static std::vector<stage::Vector3> taken;
    return taken;
}

// ---- the save's record

void MapScenePoints::SaveAutoMapInfo() {
    AutoSceneDataInfo* info = RoleAutoScene();
    if (info != nullptr && info->CurAutoSceneData)
        info->CurAutoSceneData->m_DicSceneItemPoint = AutoSceneDataInfo::SceneItemPoints();
}

bool MapScenePoints::RecoverSceneMap(bool bRecover) {
    if (!Role()) return false;
    const AutoSceneDataInfo* info = RoleAutoScene();
    // A wish already standing lets a call through even when the record isn't saved. That is how a
    // later call with false can withdraw it.
    if (!(info != nullptr && info->IsSaved()) && !m_bRecoverSceneMap) return false;
    // The flag keeps the wish even in the old map, where the scene is told false.
    // RandomFillSceneMapItem reads this flag before it looks at the old-map one.
    m_bRecoverSceneMap = bRecover;
    // The scene rebuilds the saved map, not in the old map it stands on.
    SceneManager::GetInstance().GenMap().m_bReCoverMap = m_bInOldAutoMap ? false : bRecover;
    return true;
}

void MapScenePoints::SetCurAutoSceneData(const CWorldMapCfgPair* row, bool bReset) {
    AutoSceneDataInfo* info = RoleAutoScene();
    bool bWanted = false;
    if (row != nullptr && row->IsExploreMap()) {
        // Asked before GetAndUpdateCurSceneData runs, so the answer tells of the state before that
        // call.
        bWanted = AutoSceneDataInfo::HasSavedSceneData(row->m_nMapId);
        std::shared_ptr<AutoSceneData> record = AutoSceneDataInfo::GetAndUpdateCurSceneData(row->m_nMapId);
        if (info != nullptr) info->SetCurAutoSceneData(std::move(record));
        if (bReset) bWanted = false;
    } else if (info != nullptr) {
        // With no current record, later saves of the point map have nowhere to go and do nothing.
        info->SetCurAutoSceneData(nullptr);
    }
    // Called with false too, so a wish left over from an earlier map is withdrawn.
    RecoverSceneMap(bWanted);
}

void MapScenePoints::ClearAllAutoSceneData() {
    AutoSceneDataInfo::ClearAllAutoMapData();
    UIUpdate::Instance().NowSaveData(true);
}

// ---- tiles and borders

std::shared_ptr<TileMeshData::TileInfo> MapScenePoints::RandomGetWalkableTile(bool bMainRole) {
    GeneratedMapHost& map = SceneManager::GetInstance().GenMap();
    std::int32_t nBorderHits = 0;
    for (;;) {
        std::shared_ptr<TileMeshData::TileInfo> tile = map.RandomGetWalkableTile(TmpScenePoints());
        // A null tile must end the loop here, since the border test below reads the tile. For
        // anyone but the main role the first draw stands.
        if (!tile || !bMainRole) return tile;
        if (!IsBorder(tile->m_layerTile.vCenter, 1.0f)) return tile;
        // Keeps the loop finite: 50 border tiles are turned down, and the 51st is returned
        // although it lies on the border.
        if (++nBorderHits > kMaxBorderHits) return tile;
    }
}

bool MapScenePoints::IsBorder(const stage::Vector3& pos, float fRadius) {
    for (const auto& [x, z] : kBorderDirections) {
        // The radius scales both direction and reach: radius 2 turns (0.45, 0.45) into (0.9, 0.9)
        // and the length 4 into 8. With y at 0 the rays run level at the height of pos.
        if (bHasCollision(pos, stage::Vector3{x * fRadius, 0.0f, z * fRadius}, kBorderRayLength * fRadius)) return true;
    }
    return false;
}

bool MapScenePoints::bHasCollision(const stage::Vector3& origin, const stage::Vector3& direction, float fDistance) {
    stage::RayQuery q;
    q.origin = origin;
    q.direction = direction;
    q.maxDistance = fDistance;
    q.layerMask = kObstacleMask;
    return stage::CollisionWorld::Of(stage::World::GetInstance()).Raycast(q).has_value();
}

SceneItemPoint MapScenePoints::MakePoint(const TileMeshData::TileInfo& tile, eMapPoint_MatchType type,
                                         std::int32_t nID, std::int32_t nCount) {
    SceneItemPoint point;
    // The point stands on the tile's fourth vertex, while TmpScenePoints collects vCenter. The two
    // are different positions and must not be swapped.
    point.m_vTileCenter = tile.m_layerTile.vertices[3];
    point.m_iTileIndex = tile.m_iTileIndex;
    point.m_state = e_Avaliable;
    point.m_iRotate = stage::ChanceSource::GetInstance().Range(0, kRotationEnd);
    point.m_type = type;
    point.m_iID = nID;
    point.m_nCnt = nCount;
    return point;
}

// ---- the point map

bool MapScenePoints::CheckScenePoint(const std::vector<SceneItemPoint>* points) {
    if (points == nullptr) return false;
    std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    // map is a reference to the shared pointer, so a map made here is the one that later calls
    // see.
    if (!map) map = std::make_shared<SceneItemPointMap>();
    bool bAdded = false;
    for (const SceneItemPoint& listed : *points) {
        if (SceneItemPoint* have = map->Find(listed.m_iTileIndex)) {
            // A tile listed twice is added the first time and updated the second. With tile 5
            // known, a list of 5 and 9 gives true, a list of 5 alone false.
            have->SetLocalData(&listed);
        } else {
            map->Set(listed.m_iTileIndex, listed);
            bAdded = true;
        }
    }
    SaveAutoMapInfo();
    return bAdded;
}

SceneItemPoint* MapScenePoints::GetScenePoint(std::int32_t nTileIndex) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    // The pointer leads into the map, so use it before the entry is removed or the map cleared.
    return map ? map->Find(nTileIndex) : nullptr;
}

bool MapScenePoints::RemoveScenePoint(std::int32_t nTileIndex) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    const bool bRemoved = map && map->Remove(nTileIndex);
    SaveAutoMapInfo();
    return bRemoved;
}

std::optional<SceneItemPoint> MapScenePoints::FillNpcItem(std::int32_t nNpcID, eMapPoint_MatchType type,
                                                          std::int32_t nCount) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (nNpcID <= 0 || !RoleOpensDuBoNpcs() || !map) return std::nullopt;
    if (type == Type::eMatchType_NPC) {
        const auto& npcs = CNpcTable::Instance();
        const auto npc = npcs ? npcs->GetNpcPair(nNpcID) : nullptr;
        if (!npc) return std::nullopt;
        // Only a mystery shop is held to one point per NPC id; other NPCs may stand on the map
        // several times.
        if (IsMysteryShopNpc(*npc)) {
            for (const auto& [key, point] : *map) {
                if (point.m_type == Type::eMatchType_NPC && point.m_iID == nNpcID) return std::nullopt;
            }
        }
    }
    const std::shared_ptr<TileMeshData::TileInfo> tile = RandomGetWalkableTile(false);
    // One draw only, unlike FillItem: a tile already in the map means no point this time.
    if (!tile || map->ContainsKey(tile->m_iTileIndex)) return std::nullopt;
    // The centre counts as taken from here on, even though the point isn't in the map yet.
    TmpScenePoints().push_back(tile->m_layerTile.vCenter);
    return MakePoint(*tile, type, nNpcID, nCount);
}

// ---- the last flight

void MapScenePoints::SetLastFlyMapID() {
    GameState& shared = GameState::GetInstance();
    const auto row = WorldMapRow(shared.CurMapID());
    // NeedUpdateGenMap compares against this id. With -1 stored, a generated map counts as new.
    shared.LastFlyMapID(row ? row->m_nMapId : -1);
    const std::shared_ptr<CMainRole> role = Role();
    shared.LastFlyPos(role ? role->GetPos() : stage::Vector3{0.0f, 0.0f, 0.0f});
    // Sent last, so that the text carries the map id just stored.
    GameMainNet::Instance().SendReqMovePos(false,
                                           "SetLastFlyMapID, LastFlyMapID = " + std::to_string(shared.LastFlyMapID()));
}

stage::Vector3 MapScenePoints::RandomExploreMapPos() {
    // The start stands on the tile's fourth vertex; without a tile, on the origin.
    stage::Vector3 pos{0.0f, 0.0f, 0.0f};
    const std::shared_ptr<TileMeshData::TileInfo> tile = RandomGetWalkableTile(true);
    if (tile) pos = tile->m_layerTile.vertices[3];
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        role->SetPos(pos.x, pos.z, 0.0f);
        // Has to follow SetPos, so that the new place is the one saved.
        role->SavePos();
        LogicCommonNet::ReqChangeMainRolePos("GameMain-RandomExploreMapPos", pos);
        // The path follower, if there is one, is moved as well, so that it doesn't go on from the
        // old place.
        if (stage::PathFollower* agent = role->GetNav()) agent->Warp(pos);
    }
    return pos;
}
