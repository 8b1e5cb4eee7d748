// The layout of a generated map's points: monsters, bosses, NPCs,
// materials, boxes and the transport placed on random walkable tiles from
// the map's scene-map-point row, moved again on a return, and reported to
// the server.

#include <memory>
#include <vector>

#include "HaldenEngine/Scene/CRandom.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/MapScenePointsSupport.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/ResetRegistry.h"

using namespace mapscenepoints;

namespace {

constexpr std::int32_t kMaxTileDraws = 10;
constexpr std::int32_t kRateDeckSize = 10000;

// The deck of the rate rolls, dealt on first use; a new hub deals a new one.
std::unique_ptr<CRandom> s_rateDeck;

// The reference holds only until the deck is dropped or replaced, so draw from it at once and
// don't keep it.
CRandom& RateDeck() {
    if (!s_rateDeck) s_rateDeck = std::make_unique<CRandom>(kRateDeckSize);
    return *s_rateDeck;
}

// A reset drops the deck: the next roll deals afresh.
[[maybe_unused]] const bool kRateDeckReset = ResetRegistry::Standing([] { s_rateDeck.reset(); });

// Only these kinds roll their line's rate.
bool RollsRate(Type type) {
    // The monster, material, box and transport lines pass a rate of 0, which is never looked at. A
    // kind added here needs a real rate from its row.
    return type == Type::eMatchType_BOSS || type == Type::eMatchType_SpecialNPC || type == Type::eMatchType_Adventure;
}

// The scene's cave generator, of which the points take their tiles.
bool HasCaveGenerator() { return SceneManager::GetInstance().GenMap().m_AutoMapGenerator.Get() != nullptr; }

}  // namespace

// Deals at once, where the standing reset only drops the deck and leaves the dealing to the next
// roll.
void MapScenePoints::NewRateDeck() { s_rateDeck = std::make_unique<CRandom>(kRateDeckSize); }

std::int32_t MapScenePoints::FillItem(const PickMap* pick, eMapPoint_MatchType type, std::int32_t nMin,
                                      std::int32_t nMax, std::int32_t nRate) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    // Ordinary NPCs are turned away, so their line in FillSceneMapPointRandom adds 0 to the total.
    if (!map || pick == nullptr || type == Type::eMatchType_NPC) return 0;
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    std::int32_t nPlaced = 0;
    for (const auto& [nID, nWanted] : *pick) {
        for (std::int32_t n = 0; n < nWanted; ++n) {
            std::shared_ptr<TileMeshData::TileInfo> tile = RandomGetWalkableTile(false);
            // The draw above is the first. While tiles are occupied, nDraws 1 to 9 bring the
            // second to the tenth; at 10 the tile becomes null and the loop ends.
            for (std::int32_t nDraws = 1; tile && map->ContainsKey(tile->m_iTileIndex); ++nDraws) {
                tile = nDraws < kMaxTileDraws ? RandomGetWalkableTile(false) : nullptr;
            }
            // Gives up this one point only; the remaining ones still get their draws.
            if (!tile) continue;
            // The roll comes after the tile is found, so a point without a tile uses up no card,
            // and neither do kinds that don't roll. A failed roll leaves the tile free.
            if (RollsRate(type) && RateDeck().GetRandom() >= nRate) continue;
            // Both ends count: 2 and 5 give Range(2, 6), so 2 to 5. When nMin isn't below nMax,
            // nMin is taken, so 3 and 1 give 3.
            const std::int32_t nCount = nMin < nMax ? random.Range(nMin, nMax + 1) : nMin;
            map->Set(tile->m_iTileIndex, MakePoint(*tile, type, nID, nCount));
            // Must come before the next draw, which keeps away from the centres listed here.
            TmpScenePoints().push_back(tile->m_layerTile.vCenter);
            ++nPlaced;
        }
    }
    return nPlaced;
}

std::int32_t MapScenePoints::FillLine(const CSceneMapPointPair& row, PickMap& pick,
                                      const std::vector<std::int32_t>& ids, std::int32_t nTypeCount, bool bOnly,
                                      eMapPoint_MatchType type, std::int32_t nMin, std::int32_t nMax,
                                      std::int32_t nRate) {
    // One pick map serves all lines in turn, so the ids of the line before have to go first.
    pick.Clear();
    row.GetConfigTeam(pick, ids, nTypeCount, bOnly);
    return FillItem(&pick, type, nMin, nMax, nRate);
}

void MapScenePoints::FillSceneMapPointRandom() {
    std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (!map) map = std::make_shared<SceneItemPointMap>();
    // Emptied before the checks below: without a cave generator or a row the map stays empty and
    // nothing is reported.
    map->Clear();
    TmpScenePoints().clear();
    if (!HasCaveGenerator()) return;
    const auto mapRow = WorldMapRow(GameState::GetInstance().CurMapID());
    const auto& table = CSceneMapPointTable::Instance();
    // The scene-map-point row is looked up by the world map row's m_nRandMonsterMaxLevel, not by
    // the map id.
    const auto row = mapRow && table ? table->GetSceneMapPointPair(mapRow->m_nRandMonsterMaxLevel) : nullptr;
    if (!row) return;
    const CSceneMapPointPair& r = *row;
    PickMap pick;
    std::int32_t nTotal = 0;
    // The lines run in order of first claim on the tiles, bosses before the rest. nTotal adds up
    // the points really placed, not those wanted.
    nTotal += FillLine(r, pick, r.m_lstBossID, r.m_nBOSSTypeCount, false, Type::eMatchType_BOSS, 1, 1, r.m_nBossRate);
    nTotal += FillLine(r, pick, r.m_lstMonsterID, r.m_nMonsterTypeCount, false, Type::eMatchType_Monster, 1, 1, 0);
    nTotal += FillLine(r, pick, r.m_lstNpcID, r.m_nNPCTypeCount, true, Type::eMatchType_NPC, 1, 1, r.m_nNPCRate);
    nTotal += FillLine(r, pick, r.m_lstSpecialNPCID, r.m_nSpecialNPCTypeCount, true, Type::eMatchType_SpecialNPC, 1, 1,
                       r.m_nSpecialNPCRate);
    // The altars stand as special NPCs and are not explored.
    FillLine(r, pick, r.m_lstAltarID, r.m_nAltarNum, true, Type::eMatchType_SpecialNPC, 1, 1, r.m_nAltarRate);
    nTotal += FillLine(r, pick, r.m_lstMaterialID, r.m_nMaterialTypeCount, false, Type::eMatchType_Material,
                       r.m_nMaterialCountMin, r.m_nMaterialCountMax, 0);
    // The number of boxes is drawn anew for each layout: 2 and 4 give Range(2, 5), so 2, 3 or 4.
    const std::int32_t nBoxes =
        stage::ChanceSource::GetInstance().Range(r.m_nTreasureBoxCountMin, r.m_nTreasureBoxCountMax + 1);
    nTotal += FillLine(r, pick, r.m_lstTreasureBoxID, nBoxes, false, Type::eMatchType_TreasureBox, 1, 1, 0);
    nTotal += FillLine(r, pick, r.m_lstAdventureID, r.m_nAdventureNum, true, Type::eMatchType_Adventure, 1, 1,
                       r.m_nAdventureRate);
    pick.Clear();
    // One transport with id 0; when it is made, LoadSceneMapPointResource uses a fixed NPC id
    // instead. It is placed last and left out of nTotal.
    pick.Set(0, 1);
    FillItem(&pick, Type::eMatchType_Transport, 1, 1, 0);
    if (const std::shared_ptr<CMainRole> role = Role()) {
        if (CMapInfo* record = role->GetMapInfoByID(mapRow->m_nMapId)) record->MaxCount(nTotal);
    }
    // The list holds the altars and the transport too, though nTotal doesn't count them.
    MapElementNet::ReqSaveMapElement(PointList(*map), nTotal, false);
}

void MapScenePoints::FillSceneMapPointRandom_Server(bool bResetPos) {
    std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (!map) map = std::make_shared<SceneItemPointMap>();
    TmpScenePoints().clear();
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    for (const std::int32_t key : Keys(*map)) {
        const std::shared_ptr<TileMeshData::TileInfo> tile = RandomGetWalkableTile(false);
        // Without a tile the point keeps its old position and rotation.
        if (!tile) continue;
        SceneItemPoint& point = *map->Find(key);
        point.m_vTileCenter = tile->m_layerTile.vertices[3];
        point.m_iRotate = random.Range(0, kRotationEnd);
        TmpScenePoints().push_back(tile->m_layerTile.vCenter);
    }
    // The second argument is no count here: -1 marks a reset of positions, 0 a plain report.
    MapElementNet::ReqSaveMapElement(PointList(*map), bResetPos ? -1 : 0, false);
}

void MapScenePoints::UpdateSceneMapPoint(bool bInOldMap) {
    const std::shared_ptr<SceneItemPointMap>& map = AutoSceneDataInfo::SceneItemPoints();
    if (!bInOldMap || !map) return;
    // The old centres go first, so that they don't keep the new draws away.
    TmpScenePoints().clear();
    for (const std::int32_t key : Keys(*map)) {
        for (std::int32_t nDraw = 0; nDraw < kMaxTileDraws; ++nDraw) {
            const std::shared_ptr<TileMeshData::TileInfo> tile = RandomGetWalkableTile(false);
            // A failed draw uses up one of the ten. When all ten fail, the point stays where it
            // was.
            if (!tile || map->ContainsKey(tile->m_iTileIndex)) continue;
            SceneItemPoint& point = *map->Find(key);
            point.m_vTileCenter = tile->m_layerTile.vertices[3];
            point.m_iTileIndex = tile->m_iTileIndex;
            TmpScenePoints().push_back(tile->m_layerTile.vCenter);
            break;
        }
    }
}

bool MapScenePoints::NeedUpdateGenMap() {
    const GameState& shared = GameState::GetInstance();
    const std::int32_t nCur = shared.CurMapID();
    if (nCur == -1) return true;
    if (!GameState::IsAutoGenMap(nCur)) return false;
    // For example, on generated map 12 with the last flight also on 12 the layout stays; with the
    // last flight on 15 it is done again.
    return nCur != shared.LastFlyMapID();
}

void MapScenePoints::RandomFillSceneMapItem() {
    const std::shared_ptr<CMainRole> role = Role();
    if (NeedUpdateGenMap()) {
        // A rebuild goes before the old-map move. The recovered points keep their places unless
        // the role asks for new ones on this map.
        if (RecoverSceneMapFlag()) {
            if (role && role->IsNeedReResetPos(GameState::GetInstance().CurMapID()))
                FillSceneMapPointRandom_Server(true);
        } else if (InOldAutoMap()) {
            UpdateSceneMapPoint(true);
            // Cleared once the points have moved, so that the next load doesn't move them again.
            InOldAutoMap(false);
        } else {
            FillSceneMapPointRandom_Server(false);
        }
        // All three branches may have changed points, so the record is brought up to date here for
        // each of them.
        SaveAutoMapInfo();
    }
    // Runs even when no new layout was needed, and only after one, since creatures are made at the
    // points' final positions.
    LoadSceneMapPointResource();
    if (role) {
        if (!role->m_bIsFristMoveing) role->m_bIsFristMoveing = true;
        // Must come after IsNeedReResetPos was read above; left standing, the request would shift
        // the points again on a later load.
        role->ClearNeedReResetPos();
    }
}
