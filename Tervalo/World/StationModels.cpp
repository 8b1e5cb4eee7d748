/*
 * Keeps the creatures and growing plots around the role in step with the town station or
 * exploration map it stands in. UpdateOtherModel is the frame check and does nothing until
 * m_bEnterGame is set, as LoadOtherModel does; a new station clears and reloads the models, a view
 * refresh loads again without clearing. LoadOtherModel walks the map-point table, lets
 * TableCommonWorld::CreateBiology place the scene's points and hands the newly drawn ones to
 * MapElementNet together. The role's m_nOldStationID, m_bIsRefStationModel and m_bIsRefViewModel
 * carry the state from one frame to the next.
 */
#include "Tervalo/World/StationModels.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CStationTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace {

bool IsProbeKind(GameState::eGameState state) {
    return state == GameState::eProbe || state == GameState::eTreasureHouse || state == GameState::ePetProbe;
}

// Looks the row up afresh and gives the caller its own shared pointer, so a load does not depend
// on the memo behind MapRow.
std::shared_ptr<const CWorldMapCfgPair> StationMapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

// The role's data is loaded: its character data with the base block.
bool RoleDataLoaded(const std::shared_ptr<CMainRole>& role) {
    return role != nullptr && role->GetCharInfo().m_baseinfo != nullptr;
}

}  // namespace

// ---- the other models

// GameState::CurStationID, kept: no scene is 0, no table -1, else the
// block's row (-1 for none).
std::int32_t StationModels::CurStationID() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    if (scene == nullptr) return 0;
    const std::shared_ptr<CStationTable>& table = CStationTable::Instance();
    if (!table) return -1;
    StationMemo& m = m_station;
    const std::string& block = scene->CurSceneBlockName;
    // A swapped table, a changed index or a new block name forces a fresh look-up. A result of -1
    // is kept too, so a block without a station is not searched for again every frame.
    if (m.valid && m.table == table && m.stamp == table->m_dicName.Stamp() && m.block == block) return m.station;
    m.station = table->GetMapStationID(block);
    m.table = table;
    m.stamp = table->m_dicName.Stamp();
    m.block = block;
    m.valid = true;
    return m.station;
}

// The reference points into the memo, and a call with another map id overwrites it; copy the
// pointer to keep a row longer. A null row is remembered as well. Without a table the stamp counts
// as 0, and the memo falls once a table appears, because the pointers then differ.
const std::shared_ptr<const CWorldMapCfgPair>& StationModels::MapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    MapRowMemo& m = m_mapRow;
    const std::uint32_t stamp = table ? table->m_dic.Stamp() : 0;
    if (m.valid && m.table == table && m.stamp == stamp && m.mapID == nMapID) return m.row;
    m.row = table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
    m.table = table;
    m.stamp = stamp;
    m.mapID = nMapID;
    m.valid = true;
    return m.row;
}

void StationModels::UpdateOtherModel() {
    // Before the first load of the models (the login, the way into the
    // world) there is nothing to keep up: the flag is read before the role.
    if (!m_bEnterGame) return;
    const GameState& shared = GameState::GetInstance();
    const GameState::eGameState state = shared.GetGameState();
    if (state != GameState::eGame && !IsProbeKind(state)) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const std::shared_ptr<const CWorldMapCfgPair>& row = MapRow(shared.CurMapID());
    bool bViewOnly = false;
    // In eGame this stays false, so only a main city gets past the next test. In the probe states
    // an IsExploreMapEx map skips the station check and goes straight to the view refresh. A
    // missing row ends the frame either way.
    if (state != GameState::eGame) bViewOnly = row && row->IsExploreMapEx();
    if (!bViewOnly) {
        if (!row || row->GetMapShowType() != eMapType_MainCity) return;
        const std::int32_t nStation = CurStationID();
        if (nStation != role->m_nOldStationID) {
            // Between stations (a block of none) the loaded models stay.
            if (nStation < 1) return;
            GameNpcMgr::GetInstance().CheckActiveStation(nStation);
            // Down while the old station's models are swapped for the new ones, up again once the
            // load has returned. This branch leaves m_bIsRefViewModel alone, so a pending view
            // refresh waits for a later frame.
            role->m_bIsRefStationModel = false;
            ClearOtherModel(true);
            LoadOtherModel();
            role->m_nOldStationID = nStation;
            role->m_bIsRefStationModel = true;
            return;
        }
    }
    if (role->m_bIsRefViewModel) {
        // Lowered before the load, so one request gives one load; inside a building it is lowered
        // without any load. Nothing is cleared first: the placers behind CreateBiology pass over a
        // point whose creature already stands, so just the missing ones are added.
        role->m_bIsRefViewModel = false;
        if (role->GetEnterBuildID() < 1) LoadOtherModel();
    }
}

void StationModels::LoadOtherModel() {
    // Set ahead of the checks below, so the frame check starts even when this load leaves early
    // for lack of role data or a station.
    m_bEnterGame = true;
    const auto row = StationMapRow(GameState::GetInstance().CurMapID());
    // A map without a row is treated as a main city with map and scene 0.
    const eMapShowType eShow = row ? row->GetMapShowType() : eMapType_MainCity;
    const std::int32_t nMapID = row ? row->m_nMapId : 0;
    const std::int32_t nSceneID = row ? row->m_nSceneID : 0;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!RoleDataLoaded(role)) return;
    if (eShow != eMapType_Explore && eShow != eMapType_MainCity && eShow != eMapType_ExploreEx) return;
    const bool bMainCity = eShow == eMapType_MainCity;
    const std::int32_t nStation = role->GetCurStationID();
    if (bMainCity && nStation < 1) return;

    std::vector<SceneItemPoint> points;
    if (const std::shared_ptr<CMapPointTable>& table = CMapPointTable::Instance()) {
        // From 0 upwards PlaceNpc takes its list in order and CreateBiology leaves the fog-of-war
        // record out. With -1 the NPC is picked at random and the record is consulted, unless it
        // is an adventure map.
        std::int32_t nIndex = bMainCity ? 0 : -1;
        for (const std::shared_ptr<CMapPointPair>& point : table->m_lst) {
            if (!point || point->m_nSceneID != nSceneID) continue;
            std::optional<SceneItemPoint> saved;
            // An NPC chosen at random takes the next index.
            const bool bChosen = TableCommonWorld::CreateBiology(point->m_nID, nMapID, nIndex, saved, true, false);
            // True comes back just for an NPC newly drawn from a list. With a list of three, the
            // draws take indexes 0, 1 and 2; a further point finds 3 out of range and stays empty.
            if (bMainCity && bChosen) ++nIndex;
            if (saved) points.push_back(*saved);
        }
    }
    // Called with an empty list too. Points restored from a stored result, and those with a fixed
    // NPC, leave saved empty and are not in it.
    MapElementNet::ReqSaveMapElement(points, static_cast<std::int32_t>(points.size()), true);
    GameMonsterMgr::GetInstance().CreateTaskMonster(nStation);
    if (const std::int32_t nBuild = role->GetEnterBuildID(); nBuild >= 1) role->AddFlyMapBuildInfo(nBuild);
    if (row && row->m_nDifficultyLevel > 0) DeactivateOtherStrongholds(row->m_nDifficultyLevel);
    if (bMainCity) LoadGrowModel(nStation);
}

// The strongholds of the other difficulties go: an active tagged point with
// a name holding "Stronghold" but not "Map{level}".
void StationModels::DeactivateOtherStrongholds(std::int32_t nDiffLevel) {
    // With level 2, an active node named Map1Stronghold is switched off, while Map2Stronghold is
    // kept by the first test in the loop.
    const std::string strLevel = "Map" + std::to_string(nDiffLevel);
    for (stage::SceneNode* node : stage::World::GetInstance().FindAllWithTag(kMapPointTag)) {
        const std::string& strName = node->Name();
        if (strName.empty() || strName.find(strLevel) != std::string::npos) continue;
        if (strName.find(kStrongholdName) != std::string::npos && node->ActiveSelf()) node->SetActive(false);
    }
}

void StationModels::ClearOtherModel(bool bNative) {
    GameNpcMgr::GetInstance().CleanUp(bNative);
    GameGrowMgr::GetInstance().CleanUp(bNative);
    GameMonsterMgr::GetInstance().CleanUp(bNative);
}

void StationModels::LoadGrowModel(std::int32_t nStationID) {
    if (nStationID < 1) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (master == nullptr) return;
    for (const auto& [nPlot, plot] : master->m_pGrowData.GetAllGrowMapInfo()) {
        const std::int32_t nState = plot.GetState();
        const stage::Vector2 pos = plot.GetPos();
        // States 1 to 7 are shown; a plot in state 0 or 8 gets no model.
        if (plot.GetStationID() != nStationID || nState < 1 || nState > 7) continue;
        // A position of exactly (0, 0) counts as no position at all, whatever the distance.
        if ((pos.x == 0.0f && pos.y == 0.0f) || !role->IsInDistance(pos.x, pos.y)) continue;
        GameGrowMgr::GetInstance().CreateGrow(nPlot, plot.GetGrowID(), nState, pos.x, pos.y, 0.0f);
    }
}
