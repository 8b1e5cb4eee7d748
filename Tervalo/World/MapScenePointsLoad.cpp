// A generated map's points made into their creatures and items as the map
// loads (and a server's NPC point as it arrives), found by position, and
// revealed as the fog of war lifts around the walking role.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/MapScenePointsSupport.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace mapscenepoints;

namespace {

// The creature of these kinds shows its name once revealed.
bool ShowsNameWhenRevealed(Type type) {
    // Decides the name only. Points of other kinds, bosses among them, are still revealed in
    // CheckMapPointIsMask.
    return type == Type::eMatchType_Monster || type == Type::eMatchType_NPC || type == Type::eMatchType_ExpNpc;
}

// The current scene's row says its map is generated.
bool IsCurSceneAutoGen() {
    SceneManager& scenes = SceneManager::GetInstance();
    const auto row = scenes.GetMapData(scenes.GetCurSceneID());
    // A scene without a row counts as not generated, which sends CheckMask to the hand-placed
    // points.
    return row && GeneratedMapHost::IsAutoGenMap(row.get());
}

// A missing table and a missing row both give false, and the load then makes no creature for the
// point.
bool MapPointMonsterRow(std::int32_t nMonsterID) {
    const auto& table = CMonsterTable::Instance();
    return table && table->GetMonsterPair(nMonsterID) != nullptr;
}

// The managers' creators for a point's creature or item; 0 when nothing was
// made.
std::uint64_t PointMonster(std::int32_t nMonsterID, const stage::Vector3& at, float fAngle, bool bShowName,
                           std::int32_t nTile) {
    // The creators take only the ground position, x and z; the height in at.y isn't passed on.
    return GameMonsterMgr::GetInstance().CreateMonster(nMonsterID, at.x, at.z, fAngle, tEntity_Class_Monster,
                                                       bShowName, nTile);
}

std::uint64_t PointNpc(std::int32_t nNpcID, const stage::Vector3& at, float fAngle, bool bTransport, bool bShowName,
                       std::int32_t nTile, std::int32_t nHideMapEnterID) {
    // nHideMapEnterID is the point's own id for a hidden-map entrance and 0 for the other callers.
    return GameNpcMgr::GetInstance().CreateNpc(nNpcID, at.x, at.z, fAngle, bTransport, bShowName, nTile, false,
                                                nHideMapEnterID);
}

std::uint64_t PointItem(const SceneItemPoint& p, const stage::Vector3& at, float fAngle, bool bBox) {
    // The item manager takes 16-bit ids and counts, at most 65535, so the point's values go
    // through outside::Narrow, with a label telling which one it was.
    return GameDropItemMgr::GetInstance().CreateItem(outside::Narrow<std::uint16_t>(p.m_iID, "map point item id"),
                                                     outside::Narrow<std::uint16_t>(p.m_nCnt, "map point item count"),
                                                     at.x, at.z, fAngle, p.m_iTileIndex, bBox, -1.0f, false, false);
}

}  // namespace

// ---- the points' creatures

void MapScenePoints::LoadSceneMapPointResource() {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (!map) return;
    // May be null; the points are then made as not yet revealed.
    CMapInfo* record = RoleMapInfo(CurMapID());
    // The monsters' own ids count afresh on each load.
    GlobleConfig::m_nMonsterOnlyIDStart = 0;
    const std::shared_ptr<CMainRole> role = Role();
    const bool bServerMonsters = role && role->UseServerMonster();
    for (const std::int32_t key : Keys(*map)) {
        // A reference into the map, so that the ids written below stay with the stored point. The
        // loop must not add or remove points while p and at are in use.
        SceneItemPoint& p = *map->Find(key);
        const stage::Vector3& at = p.m_vTileCenter;
        // With server monsters, a point of any kind whose three coordinates are all about zero is
        // passed over and nothing is made for it.
        if (bServerMonsters && LogicCommon::CheckFloatZero(at.x) && LogicCommon::CheckFloatZero(at.y) &&
            LogicCommon::CheckFloatZero(at.z))
            continue;
        // IsMask answers true for a tile that CheckMapPointIsMask has already revealed, so a
        // monster or NPC seen before gets its name at once.
        const bool bRevealed = record != nullptr && record->IsMask(p.m_iTileIndex);
        const auto fAngle = static_cast<float>(p.m_iRotate);
        const std::int32_t tile = p.m_iTileIndex;
        switch (p.m_type) {
            case Type::eMatchType_Monster:
            case Type::eMatchType_BOSS:
                // Without a table row nothing is made and the point keeps the id it had.
                if (MapPointMonsterRow(p.m_iID)) p.m_uOnlyID = PointMonster(p.m_iID, at, fAngle, bRevealed, tile);
                break;
            case Type::eMatchType_Material:
                p.m_uOnlyID = PointItem(p, at, fAngle, false);
                break;
            case Type::eMatchType_TreasureBox:
            case Type::eMatchType_EventTreasureBox:
                p.m_uOnlyID = PointItem(p, at, fAngle, true);
                break;
            case Type::eMatchType_NPC:
            case Type::eMatchType_SpecialNPC:
            case Type::eMatchType_Adventure:
            case Type::eMatchType_EventNPC:
            case Type::eMatchType_ExpNpc:
                // Made only when the point has no creature id yet, for instance from
                // LoadNpcItemRes. The other kinds are made on each load.
                if (p.m_uOnlyID == 0) p.m_uOnlyID = PointNpc(p.m_iID, at, fAngle, false, bRevealed, tile, 0);
                break;
            case Type::eMatchType_Transport:
                // Transports share NPC id 1 and never show a name at the start; the point's own id
                // isn't used.
                p.m_uOnlyID = PointNpc(1, at, fAngle, true, false, tile, 0);
                break;
            case Type::eMatchType_HideMap:
                // The same NPC as a transport, but the point's id goes along as the hidden map to
                // enter.
                p.m_uOnlyID = PointNpc(1, at, fAngle, true, false, tile, p.m_iID);
                break;
            default:
                break;
        }
    }
}

void MapScenePoints::LoadNpcItemRes(const S_SceneItemPoint* info) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (info == nullptr || !RoleOpensDuBoNpcs() || !map) return;
    // A tile already in the map ends the call before anything is made, so a repeated message
    // brings no second creature.
    if (map->ContainsKey(info->m_iTileIndex)) return;
    SceneItemPoint point;
    point.SetServerData(info);
    // Can only be tested once the server's data has been read into the point; an index below 1 is
    // no tile.
    if (point.m_iTileIndex < 1) return;
    CMapInfo* record = RoleMapInfo(CurMapID());
    const bool bRevealed = record != nullptr && record->IsMask(point.m_iTileIndex);
    const stage::Vector3 at = point.m_vTileCenter;
    const auto fAngle = static_cast<float>(point.m_iRotate);
    std::uint64_t uOnlyID = 0;
    if (point.m_type == Type::eMatchType_NPC) {
        uOnlyID = PointNpc(point.m_iID, at, fAngle, false, bRevealed, point.m_iTileIndex, 0);
    } else {
        uOnlyID = PointMonster(point.m_iID, at, fAngle, bRevealed, point.m_iTileIndex);
        // Every kind but NPC is made as a monster and raises the record's maximum by one, say from
        // 7 to 8, even when the creator returned 0.
        if (record != nullptr) record->MaxCount(record->MaxCount() + 1);
    }
    // Set before the point goes into the map, so that the stored point carries the id. With 0 it
    // joins the map all the same.
    if (uOnlyID != 0) point.m_uOnlyID = uOnlyID;
    map->Set(point.m_iTileIndex, point);
    SaveAutoMapInfo();
    const auto row = WorldMapRow(CurMapID());
    // Only the minimap depends on this row; by now the point is stored and saved.
    if (!row) {
        DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + std::to_string(CurMapID()));
    } else if (row->IsExploreMap()) {
        BigMinimapLogic::ShowAfresh();
    }
}

// ---- the point map

void MapScenePoints::SetSceneItemPointNpc(std::uint64_t, const SceneItemPoint& point) {
    // The whole stored point is replaced, found by its tile index. A tile not in the map is left
    // out, not added.
    if (SceneItemPoint* have = GetScenePoint(point.m_iTileIndex)) *have = point;
}

SceneItemPoint* MapScenePoints::GetSceneMapPoint(std::int32_t x, std::int32_t z) {
    if (const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints()) {
        // The first match in key order wins, and the height isn't compared. With half to even, a
        // centre at 2.5 answers to 2 and one at 3.5 to 4, so neither is found under 3.
        for (const std::int32_t key : Keys(*map)) {
            SceneItemPoint& point = *map->Find(key);
            // Rounded half to even.
            if (std::nearbyint(point.m_vTileCenter.x) == static_cast<float>(x) &&
                std::nearbyint(point.m_vTileCenter.z) == static_cast<float>(z))
                return &point;
        }
    }
    DebugCustom::LogError("Not Found Right Scene Point");
    return nullptr;
}

// ---- the fog of war

void MapScenePoints::ChangeMapInfo(CMapInfo* record) {
    if (record != nullptr) {
        // Kept as a bare pointer, so the record has to live until another one takes its place.
        m_curMapInfo = record;
        return;
    }
    const auto row = WorldMapRow(CurMapID());
    // Without a row or a role the former record stays in use.
    if (row && Role()) m_curMapInfo = RoleMapInfo(row->m_nMapId);
}

void MapScenePoints::CheckMask(const stage::Vector3& pos) {
    // Without a record there is nowhere to note what was revealed, so the walk changes nothing.
    if (m_curMapInfo == nullptr) return;
    if (IsCurSceneAutoGen()) {
        CheckMapPointIsMask(*m_curMapInfo, pos);
    } else {
        // The hand-placed points of an ordinary map.
        TableCommonWorld::CheckMapPointIsMask(m_curMapInfo, pos);
    }
}

void MapScenePoints::CheckMapPointIsMask(CMapInfo& record, const stage::Vector3& pos) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (!map) return;
    const std::shared_ptr<CMainRole> role = Role();
    // Without a role the reach is half a unit.
    const float fView = role ? mainrole_slot::Float(role->GetCharAttr(eCharAttr_View)) : 1.0f;
    const float fReach = fView * 0.5f;
    // Squares are compared to spare a root per point. A view of 12 gives a reach of 6 and a square
    // of 36: a point 3 and 5 away (34) is revealed, one 4 and 5 away (41) isn't.
    const float fReach2 = fReach * fReach;
    for (const std::int32_t key : Keys(*map)) {
        const SceneItemPoint& point = *map->Find(key);
        const float dx = point.m_vTileCenter.x - pos.x;
        const float dz = point.m_vTileCenter.z - pos.z;
        if (dx * dx + dz * dz > fReach2) continue;
        // Noted under the tile index, the same value the load asks IsMask about. It comes before
        // the test of the kind, so that each point within reach is revealed, with or without a
        // name.
        record.AddMask(point.m_iTileIndex);
        if (!ShowsNameWhenRevealed(point.m_type)) continue;
        // The point's creature may not exist, for instance when nothing was made for it; the
        // reveal stands all the same.
        if (const auto creature = CreatureWorld::FindBiology(point.m_uOnlyID)) creature->ShowName(true);
    }
}
