// The logic hub's points of generated maps: placing monsters, bosses, NPCs,
// materials, boxes and the transport on random walkable tiles from the map's
// scene-map-point row (the tiles and the point map are MapScenePoints'),
// reporting them to the server, making their creatures when the map loads
// and revealing them as the fog lifts.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/MainRole/MainRoleHubRows.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using Type = eMapPoint_MatchType;

// Bounds the search for a free tile, so that a crowded map ends the search instead of looping
// without end.
constexpr std::int32_t kMaxTileDraws = 10;
// Exclusive end of the rotation draw: points are turned by 0 to 179.
constexpr std::int32_t kRotationEnd = 180;

// Only these kinds roll their line's rate.
bool RollsRate(Type type) {
    // The other kinds ignore the rate they are given, which is why their lines can pass 0 and
    // still be placed.
    return type == Type::eMatchType_BOSS || type == Type::eMatchType_SpecialNPC || type == Type::eMatchType_Adventure;
}

// The creature of these kinds shows its name once revealed.
bool ShowsNameWhenRevealed(Type type) {
    return type == Type::eMatchType_Monster || type == Type::eMatchType_NPC || type == Type::eMatchType_ExpNpc;
}

std::vector<SceneItemPoint> PointList(const SceneItemPointMap& map) {
    std::vector<SceneItemPoint> points;
    points.reserve(static_cast<std::size_t>(map.Count()));
    for (const auto& [key, point] : map) points.push_back(point);
    return points;
}

// A snapshot of the keys lets the loops below change points while they walk. They remove no entry,
// so looking up a key from the snapshot finds its point.
std::vector<std::int32_t> Keys(const SceneItemPointMap& map) {
    std::vector<std::int32_t> keys;
    for (const auto& [key, point] : map) keys.push_back(key);
    return keys;
}

CMapInfo* RoleMapInfo(std::int32_t nMapID) {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // Null without a main role. Callers that get no record treat no tile as revealed and leave the
    // exploration count alone.
    return role ? role->GetMapInfoByID(nMapID) : nullptr;
}

bool RoleOpensDuBoNpcs() {
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    return role && role->IsOpenDuBoNPC();
}

// The scene's cave generator, of which the points take their tiles.
bool HasCaveGenerator() { return SceneManager::GetInstance().GenMap().m_AutoMapGenerator.Get() != nullptr; }

// The current scene's row says its map is generated.
bool IsCurSceneAutoGen() {
    SceneManager& scenes = SceneManager::GetInstance();
    const auto row = scenes.GetMapData(scenes.GetCurSceneID());
    // A scene without a row counts as not generated, which sends CheckMask to the hand-placed
    // points.
    return row && GeneratedMapHost::IsAutoGenMap(row.get());
}

bool MapPointMonsterRow(std::int32_t nMonsterID) {
    const auto& table = CMonsterTable::Instance();
    return table && table->GetMonsterPair(nMonsterID) != nullptr;
}

// The managers' creators for a point's creature or item; 0 when nothing was
// made.
std::uint64_t PointMonster(std::int32_t nMonsterID, const stage::Vector3& at, float fAngle, bool bShowName,
                           std::int32_t nTile) {
    // The height of the position is not passed on; the creators take x and z.
    return GameMonsterMgr::GetInstance().CreateMonster(nMonsterID, at.x, at.z, fAngle, tEntity_Class_Monster,
                                                       bShowName, nTile);
}

std::uint64_t PointNpc(std::int32_t nNpcID, const stage::Vector3& at, float fAngle, bool bTransport, bool bShowName,
                       std::int32_t nTile, std::int32_t nHideMapEnterID) {
    return GameNpcMgr::GetInstance().CreateNpc(nNpcID, at.x, at.z, fAngle, bTransport, bShowName, nTile, false,
                                                nHideMapEnterID);
}

std::uint64_t PointItem(const SceneItemPoint& p, const stage::Vector3& at, float fAngle, bool bBox) {
    return GameDropItemMgr::GetInstance().CreateItem(outside::Narrow<std::uint16_t>(p.m_iID, "map point item id"),
                                                     outside::Narrow<std::uint16_t>(p.m_nCnt, "map point item count"),
                                                     at.x, at.z, fAngle, p.m_iTileIndex, bBox, -1.0f, false, false);
}

}  // namespace

// ---- filling

std::int32_t GameLogicManager::FillItem(const PickMap* pick, eMapPoint_MatchType type, std::int32_t nMin,
                                        std::int32_t nMax, std::int32_t nRate) {
    // Points of kind NPC are refused here, so the NPC line of the random fill places nothing and
    // adds 0 to the total.
    if (!m_DicSceneItemPoint || pick == nullptr || type == Type::eMatchType_NPC) return 0;
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    std::int32_t nPlaced = 0;
    // The pick maps an id to the number of copies wanted, and each copy gets a tile and a point of
    // its own.
    for (const auto& [nID, nWanted] : *pick) {
        for (std::int32_t n = 0; n < nWanted; ++n) {
            std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(false);
            // The count starts at 1 because the first draw is already made. If the tenth tile is
            // also taken, the tile becomes null and this copy is skipped; a null tile from the
            // generator ends the search in the same way.
            for (std::int32_t nDraws = 1; tile && m_DicSceneItemPoint->ContainsKey(tile->m_iTileIndex); ++nDraws) {
                tile = nDraws < kMaxTileDraws ? MapScenePoints::RandomGetWalkableTile(false) : nullptr;
            }
            if (!tile) continue;
            // The roll must be below the rate: with a rate of 2500 a roll of 2499 places the point
            // and 2500 drops it. It comes after the tile search, so a copy that found no tile
            // takes no roll from the deck.
            if (RollsRate(type) && m_RandValue10000.GetRandom() >= nRate) continue;
            // Both bounds are included: 2 to 5 draws from Range(2, 6). Equal or reversed bounds
            // give nMin without a draw.
            const std::int32_t nCount = nMin < nMax ? random.Range(nMin, nMax + 1) : nMin;
            // The tile index is the key, so a tile holds one point and the search above sees this
            // tile as taken for the next copies.
            m_DicSceneItemPoint->Set(tile->m_iTileIndex, MapScenePoints::MakePoint(*tile, type, nID, nCount));
            MapScenePoints::TmpScenePoints().push_back(tile->m_layerTile.vCenter);
            ++nPlaced;
        }
    }
    return nPlaced;
}

std::int32_t GameLogicManager::FillLine(const CSceneMapPointPair& row, PickMap& pick, const std::vector<std::int32_t>& ids, std::int32_t nTypeCount,
                                        bool bOnly, eMapPoint_MatchType type, std::int32_t nMin, std::int32_t nMax,
                                        std::int32_t nRate) {
    // The caller reuses one pick for all its lines, so it is emptied first to keep the ids of the
    // previous line from being placed again.
    pick.Clear();
    row.GetConfigTeam(pick, ids, nTypeCount, bOnly);
    return FillItem(&pick, type, nMin, nMax, nRate);
}

void GameLogicManager::FillSceneMapPointRandom() {
    if (!m_DicSceneItemPoint) m_DicSceneItemPoint = std::make_shared<SceneItemPointMap>();
    // The old points go before the checks below, so a map without a generator or a table row ends
    // up with no points, and nothing is counted or sent for it.
    m_DicSceneItemPoint->Clear();
    MapScenePoints::TmpScenePoints().clear();
    if (!HasCaveGenerator()) return;
    const auto mapRow = WorldMapRow(CurMapID());
    const auto& table = CSceneMapPointTable::Instance();
    // The key into the scene-map-point table is the world map row's m_nRandMonsterMaxLevel, not
    // the map id.
    const auto row = mapRow && table ? table->GetSceneMapPointPair(mapRow->m_nRandMonsterMaxLevel) : nullptr;
    if (!row) return;
    const CSceneMapPointPair& r = *row;
    PickMap pick;
    std::int32_t nTotal = 0;
    // Lines filled earlier find more free tiles, so bosses have the best chance of a place and the
    // transport, filled last, the smallest. Reordering the lines also changes which random draws
    // each of them gets.
    nTotal += FillLine(r, pick, r.m_lstBossID, r.m_nBOSSTypeCount, false, Type::eMatchType_BOSS, 1, 1, r.m_nBossRate);
    nTotal += FillLine(r, pick, r.m_lstMonsterID, r.m_nMonsterTypeCount, false, Type::eMatchType_Monster, 1, 1, 0);
    nTotal += FillLine(r, pick, r.m_lstNpcID, r.m_nNPCTypeCount, true, Type::eMatchType_NPC, 1, 1, r.m_nNPCRate);
    nTotal += FillLine(r, pick, r.m_lstSpecialNPCID, r.m_nSpecialNPCTypeCount, true, Type::eMatchType_SpecialNPC, 1, 1,
                       r.m_nSpecialNPCRate);
    // The altars stand as special NPCs and are not explored.
    FillLine(r, pick, r.m_lstAltarID, r.m_nAltarNum, true, Type::eMatchType_SpecialNPC, 1, 1, r.m_nAltarRate);
    nTotal += FillLine(r, pick, r.m_lstMaterialID, r.m_nMaterialTypeCount, false, Type::eMatchType_Material,
                       r.m_nMaterialCountMin, r.m_nMaterialCountMax, 0);
    // The number of boxes is rolled first, with both bounds included, and then stands in for the
    // type count that the other lines read from the row: 1 to 3 draws from Range(1, 4).
    const std::int32_t nBoxes =
        stage::ChanceSource::GetInstance().Range(r.m_nTreasureBoxCountMin, r.m_nTreasureBoxCountMax + 1);
    nTotal += FillLine(r, pick, r.m_lstTreasureBoxID, nBoxes, false, Type::eMatchType_TreasureBox, 1, 1, 0);
    nTotal += FillLine(r, pick, r.m_lstAdventureID, r.m_nAdventureNum, true, Type::eMatchType_Adventure, 1, 1,
                       r.m_nAdventureRate);
    // The transport has no line in the row, so a pick of one copy with id 0 is made by hand. The
    // id is not used later: loading makes every transport from NPC id 1.
    pick.Clear();
    pick.Set(0, 1);
    FillItem(&pick, Type::eMatchType_Transport, 1, 1, 0);
    // The total counts points that were really placed, so copies dropped for want of a tile or by
    // their roll do not raise what the player has to explore. The transport is left out of it as
    // well.
    if (CMapInfo* record = RoleMapInfo(mapRow->m_nMapId)) record->MaxCount(nTotal);
    // The list holds all the points, altars and transport included, so it can be longer than the
    // total sent beside it.
    MapElementNet::ReqSaveMapElement(PointList(*m_DicSceneItemPoint), nTotal, false);
}

// Gives the points already in the map new places and rotations, while their kinds, ids and counts
// stay as they are.
void GameLogicManager::FillSceneMapPointRandom_Server(bool bResetPos) {
    if (!m_DicSceneItemPoint) m_DicSceneItemPoint = std::make_shared<SceneItemPointMap>();
    MapScenePoints::TmpScenePoints().clear();
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    for (const std::int32_t key : Keys(*m_DicSceneItemPoint)) {
        const std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(false);
        // Without a tile the point keeps its old place and rotation and adds nothing to the
        // temporary list.
        if (!tile) continue;
        SceneItemPoint& point = *m_DicSceneItemPoint->Find(key);
        // The point itself stands on the tile's vertex 3, while the temporary list below receives
        // the tile's centre.
        point.m_vTileCenter = tile->m_layerTile.vertices[3];
        point.m_iRotate = random.Range(0, kRotationEnd);
        MapScenePoints::TmpScenePoints().push_back(tile->m_layerTile.vCenter);
    }
    // Where the random fill sends its total, this sends -1 for a position reset and 0 otherwise.
    MapElementNet::ReqSaveMapElement(PointList(*m_DicSceneItemPoint), bResetPos ? -1 : 0, false);
}

// Moves the points to other tiles when the player is in an old map. Rotations stay, and nothing is
// sent to the server from here.
void GameLogicManager::UpdateSceneMapPoint(bool bInOldMap) {
    if (!bInOldMap || !m_DicSceneItemPoint) return;
    MapScenePoints::TmpScenePoints().clear();
    for (const std::int32_t key : Keys(*m_DicSceneItemPoint)) {
        for (std::int32_t nDraw = 0; nDraw < kMaxTileDraws; ++nDraw) {
            const std::shared_ptr<TileMeshData::TileInfo> tile = MapScenePoints::RandomGetWalkableTile(false);
            // A null tile and a taken one both use up one of the ten draws. A point that finds no
            // free tile in ten stays where it was.
            if (!tile || m_DicSceneItemPoint->ContainsKey(tile->m_iTileIndex)) continue;
            SceneItemPoint& point = *m_DicSceneItemPoint->Find(key);
            point.m_vTileCenter = tile->m_layerTile.vertices[3];
            point.m_iTileIndex = tile->m_iTileIndex;
            MapScenePoints::TmpScenePoints().push_back(tile->m_layerTile.vCenter);
            break;
        }
    }
}

// ---- the points' creatures

void GameLogicManager::LoadSceneMapPointResource() {
    if (!m_DicSceneItemPoint) return;
    CMapInfo* record = RoleMapInfo(CurMapID());
    GameMain::ClearID();
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // Looked up once before the loop, since the answer holds for all points of this load.
    const bool bServerMonsters = role && role->UseServerMonster();
    for (const std::int32_t key : Keys(*m_DicSceneItemPoint)) {
        SceneItemPoint& p = *m_DicSceneItemPoint->Find(key);
        const stage::Vector3& at = p.m_vTileCenter;
        // With server monsters, a point whose three coordinates are all about zero is taken as not
        // placed and gets no creature. A point at (0, 0, 5) is still made.
        if (bServerMonsters && LogicCommon::CheckFloatZero(at.x) && LogicCommon::CheckFloatZero(at.y) &&
            LogicCommon::CheckFloatZero(at.z))
            continue;
        // A tile revealed on an earlier visit has its creature made with the name already showing;
        // without a record the names start hidden.
        const bool bRevealed = record != nullptr && record->IsMask(p.m_iTileIndex);
        const auto fAngle = static_cast<float>(p.m_iRotate);
        const std::int32_t tile = p.m_iTileIndex;
        switch (p.m_type) {
            case Type::eMatchType_Monster:
            case Type::eMatchType_BOSS:
                // An id without a monster row is skipped and the point keeps its former m_uOnlyID.
                // The id stored here is what CheckMapPointIsMask later uses to find the creature.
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
                // These kinds are made only while the point has no creature id, so loading again
                // does not make a second NPC. The other kinds are made anew on each load.
                if (p.m_uOnlyID == 0) p.m_uOnlyID = PointNpc(p.m_iID, at, fAngle, false, bRevealed, tile, 0);
                break;
            case Type::eMatchType_Transport:
                p.m_uOnlyID = PointNpc(1, at, fAngle, true, false, tile, 0);
                break;
            case Type::eMatchType_HideMap:
                // The hidden map's entrance uses the same NPC id 1 as the transport; the point's
                // own id travels as the map to enter.
                p.m_uOnlyID = PointNpc(1, at, fAngle, true, false, tile, p.m_iID);
                break;
            default:
                break;
        }
    }
}

// Adds one point sent by the server to a map that is already loaded, makes its creature at once
// and saves the result.
void GameLogicManager::LoadNpcItemRes(const S_SceneItemPoint* info) {
    if (info == nullptr || !RoleOpensDuBoNpcs() || !m_DicSceneItemPoint) return;
    // A tile that already has a point keeps it, so the same server point arriving twice makes no
    // second creature.
    if (m_DicSceneItemPoint->ContainsKey(info->m_iTileIndex)) return;
    SceneItemPoint point;
    point.SetServerData(info);
    // Checked before anything is created, so a point without a usable tile leaves no creature
    // behind.
    if (point.m_iTileIndex < 1) return;
    CMapInfo* record = RoleMapInfo(CurMapID());
    const bool bRevealed = record != nullptr && record->IsMask(point.m_iTileIndex);
    const stage::Vector3 at = point.m_vTileCenter;
    const auto fAngle = static_cast<float>(point.m_iRotate);
    std::uint64_t uOnlyID = 0;
    if (point.m_type == Type::eMatchType_NPC) {
        uOnlyID = PointNpc(point.m_iID, at, fAngle, false, bRevealed, point.m_iTileIndex, 0);
    } else {
        // Every kind other than NPC is made as a monster here, and it raises the exploration
        // maximum by one, say from 12 to 13. An NPC leaves the maximum as it is.
        uOnlyID = PointMonster(point.m_iID, at, fAngle, bRevealed, point.m_iTileIndex);
        if (record != nullptr) record->MaxCount(record->MaxCount() + 1);
    }
    // When nothing was made, the point keeps the id it had after reading the server data and is
    // stored all the same.
    if (uOnlyID != 0) point.m_uOnlyID = uOnlyID;
    // The point must be in the map before the save, which is handed no point of its own.
    m_DicSceneItemPoint->Set(point.m_iTileIndex, point);
    MapScenePoints::SaveAutoMapInfo();
    const auto row = WorldMapRow(CurMapID());
    if (!row) {
        DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + std::to_string(CurMapID()));
    } else if (row->IsExploreMap()) {
        BigMinimapLogic::ShowAfresh();
    }
}

// ---- the point map

void GameLogicManager::SetSceneItemPointNpc(std::uint64_t, const SceneItemPoint& point) {
    // Overwrites the whole stored point, its creature id included. A tile without a point is left
    // without one, and the first argument is not used.
    if (SceneItemPoint* have = MapScenePoints::GetScenePoint(point.m_iTileIndex)) *have = point;
}

// Finds a point by whole coordinates, so x of 2.5 matches 2 and 3.5 matches 4. The pointer leads
// into the point map itself, so writing through it changes the stored point. A miss is logged and
// gives null.
SceneItemPoint* GameLogicManager::GetSceneMapPoint(std::int32_t x, std::int32_t z) {
    if (m_DicSceneItemPoint) {
        for (const std::int32_t key : Keys(*m_DicSceneItemPoint)) {
            SceneItemPoint& point = *m_DicSceneItemPoint->Find(key);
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

void GameLogicManager::ChangeMapInfo(CMapInfo* record) {
    if (record != nullptr) {
        m_curMapInfo = record;
        return;
    }
    const auto row = WorldMapRow(CurMapID());
    // Without a row or a main role the former record stays in use. With both, a map the role has
    // no record of sets it to null, and CheckMask then does nothing.
    if (row && GameMain::MainPlayer()) m_curMapInfo = RoleMapInfo(row->m_nMapId);
}

void GameLogicManager::CheckMask(const stage::Vector3& pos) {
    if (m_curMapInfo == nullptr) return;
    if (IsCurSceneAutoGen()) {
        CheckMapPointIsMask(*m_curMapInfo, pos);
    } else {
        // The hand-placed points of an ordinary map.
        TableCommonWorld::CheckMapPointIsMask(m_curMapInfo, pos);
    }
}

void GameLogicManager::FillMaskRow() {
    // The hook captures no hub and asks for the instance on each call, so it holds no pointer that
    // could outlive one.
    CMainRole::Hub().checkMask = [](const stage::Vector3& pos) { GetInstance().CheckMask(pos); };
}

void GameLogicManager::CheckMapPointIsMask(CMapInfo& record, const stage::Vector3& pos) {
    if (!m_DicSceneItemPoint) return;
    const std::shared_ptr<CMainRole> role = GameMain::MainPlayer();
    // Without a role the reach is half a unit.
    const float fView = role ? mainrole_slot::Float(role->GetCharAttr(eCharAttr_View)) : 1.0f;
    // The view attribute is taken as a diameter. A view of 8 gives a reach of 4 and a squared
    // reach of 16: a point 3 by 2 away (13) is revealed, one 4 by 1 away (17) is not.
    const float fReach = fView * 0.5f;
    const float fReach2 = fReach * fReach;
    for (const std::int32_t key : Keys(*m_DicSceneItemPoint)) {
        const SceneItemPoint& point = *m_DicSceneItemPoint->Find(key);
        const float dx = point.m_vTileCenter.x - pos.x;
        const float dz = point.m_vTileCenter.z - pos.z;
        // Height plays no part, and a point exactly at the reach is revealed.
        if (dx * dx + dz * dz > fReach2) continue;
        // The tile is recorded for every kind of point, before the kinds without a name are passed
        // over.
        record.AddMask(point.m_iTileIndex);
        if (!ShowsNameWhenRevealed(point.m_type)) continue;
        // The creature may be missing, and then the mask alone is kept; the next load reads it and
        // makes the creature with its name showing.
        if (const auto creature = GameMain::GetInstance().FindBiology(point.m_uOnlyID)) creature->ShowName(true);
    }
}
