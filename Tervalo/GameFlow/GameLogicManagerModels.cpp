// The logic hub's world models (the map-point creatures, task monsters and
// growing plots of a station or an exploration map), the unique ids of
// world objects and the small world helpers.

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CTervaloCommon.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/HostSlot.h"

namespace {

// Apart from eGame, only these states let UpdateOtherModel go on; in the others it returns at
// once.
bool IsProbeKind(GameMain::eGameState state) {
    return state == GameMain::eProbe || state == GameMain::eTreasureHouse || state == GameMain::ePetProbe;
}

// The role's data is loaded: its character data with the base block.
bool HasRoleData(const std::shared_ptr<CMainRole>& role) {
    return role != nullptr && role->GetCharInfo().m_baseinfo != nullptr;
}

}  // namespace

// ---- the other models

void GameLogicManager::UpdateOtherModel() {
    // LoadOtherModel sets m_bEnterGame itself, so one direct call to it also opens this path for
    // later calls.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role || !m_bEnterGame) return;
    const GameMain::eGameState state = GameMain::GetInstance().GetGameState();
    const auto row = WorldMapRow(CurMapID());
    bool bViewOnly = false;
    // In eGame the map must be a main city. In a probe state on an IsExploreMapEx map the station
    // check is skipped; on other maps the main city test below still decides.
    if (state != GameMain::eGame) {
        if (!IsProbeKind(state)) return;
        bViewOnly = row && row->IsExploreMapEx();
    }
    if (!bViewOnly) {
        if (!row || row->GetMapShowType() != eMapType_MainCity) return;
        const std::int32_t nStation = role->GetCurStationID();
        // Going from station 3 to station 5 clears the models and loads those of 5. The clearing
        // comes first, because loading only adds to what the managers hold. m_nOldStationID is
        // written last and without looking at the load's outcome, so a load that returned early is
        // not tried again for the same station.
        if (nStation != role->m_nOldStationID) {
            // Between stations (a block of none) the loaded models stay.
            if (nStation < 1) return;
            GameNpcMgr::GetInstance().CheckActiveStation(nStation);
            role->m_bIsRefStationModel = false;
            ClearOtherModel(true);
            LoadOtherModel();
            role->m_nOldStationID = nStation;
            role->m_bIsRefStationModel = true;
            return;
        }
    }
    // A one-time request. It is used up even when the role is in a building (id 1 or more), where
    // no load follows. Nothing is cleared before this load, unlike at a change of station.
    if (role->m_bIsRefViewModel) {
        role->m_bIsRefViewModel = false;
        if (role->GetEnterBuildID() < 1) LoadOtherModel();
    }
}

void GameLogicManager::LoadOtherModel() {
    m_bEnterGame = true;
    const auto row = WorldMapRow(CurMapID());
    // Without a row the map counts as a main city with map and scene id 0, so only points of scene
    // 0 can match below.
    const eMapShowType eShow = row ? row->GetMapShowType() : eMapType_MainCity;
    const std::int32_t nMapID = row ? row->m_nMapId : 0;
    const std::int32_t nSceneID = row ? row->m_nSceneID : 0;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!HasRoleData(role)) return;
    if (eShow != eMapType_Explore && eShow != eMapType_MainCity && eShow != eMapType_ExploreEx) return;
    const bool bMainCity = eShow == eMapType_MainCity;
    const std::int32_t nStation = role->GetCurStationID();
    if (bMainCity && nStation < 1) return;

    std::vector<SceneItemPoint> points;
    if (const std::shared_ptr<CMapPointTable>& table = CMapPointTable::Instance()) {
        // Only a main city counts indexes; elsewhere -1 is passed for each point. If the first of
        // three points is chosen and the second is not, the calls get 0, 1 and 1.
        std::int32_t nIndex = bMainCity ? 0 : -1;
        for (const std::shared_ptr<CMapPointPair>& point : table->m_lst) {
            if (!point || point->m_nSceneID != nSceneID) continue;
            std::optional<SceneItemPoint> saved;
            // An NPC chosen at random takes the next index.
            const bool bChosen = TableCommonWorld::CreateBiology(point->m_nID, nMapID, nIndex, saved, true, false);
            if (bMainCity && bChosen) ++nIndex;
            if (saved) points.push_back(*saved);
        }
    }
    // The list is sent even when it is empty, for instance when the table is not there.
    MapElementNet::ReqSaveMapElement(points, static_cast<std::int32_t>(points.size()), true);
    // On exploration maps nStation may be below 1 here, since only the main city returned early
    // for that.
    GameMonsterMgr::GetInstance().CreateTaskMonster(nStation);
    if (const std::int32_t nBuild = role->GetEnterBuildID(); nBuild >= 1) role->AddFlyMapBuildInfo(nBuild);
    if (row && row->m_nDifficultyLevel > 0) DeactivateOtherStrongholds(row->m_nDifficultyLevel);
    if (bMainCity) LoadGrowModel(nStation);
}

// The strongholds of the other difficulties go: an active tagged point with
// a name holding "Stronghold" but not "Map{level}".
void GameLogicManager::DeactivateOtherStrongholds(std::int32_t nDiffLevel) {
    // For level 2, an active "Stronghold_Map1" is switched off, while "Stronghold_Map2" is passed
    // over by the first test.
    const std::string strLevel = "Map" + std::to_string(nDiffLevel);
    for (stage::SceneNode* node : stage::World::GetInstance().FindAllWithTag(kMapPointTag)) {
        const std::string& strName = node->Name();
        if (strName.empty() || strName.find(strLevel) != std::string::npos) continue;
        if (strName.find(kStrongholdName) != std::string::npos && node->ActiveSelf()) node->SetActive(false);
    }
}

// Empties the three managers that LoadOtherModel and its helpers fill; the main role and the
// heroes are not touched.
void GameLogicManager::ClearOtherModel(bool bNative) {
    GameNpcMgr::GetInstance().CleanUp(bNative);
    GameGrowMgr::GetInstance().CleanUp(bNative);
    GameMonsterMgr::GetInstance().CleanUp(bNative);
}

void GameLogicManager::LoadGrowModel(std::int32_t nStationID) {
    if (nStationID < 1) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (master == nullptr) return;
    for (const auto& [nPlot, plot] : master->m_pGrowData.GetAllGrowMapInfo()) {
        const std::int32_t nState = plot.GetState();
        const stage::Vector2 pos = plot.GetPos();
        // Plots of another station are left out, and states 1 and 7 both still count as growing
        // models to show.
        if (plot.GetStationID() != nStationID || nState < 1 || nState > 7) continue;
        // Both coordinates at zero mean that the plot gets no model; (0, 12) is still accepted.
        // The distance test then leaves out plots away from the role.
        if ((pos.x == 0.0f && pos.y == 0.0f) || !role->IsInDistance(pos.x, pos.y)) continue;
        GameGrowMgr::GetInstance().CreateGrow(nPlot, plot.GetGrowID(), nState, pos.x, pos.y, 0.0f);
    }
}


// ---- helpers

std::uint16_t GameLogicManager::GetChangeClientMove(float fSpeed) {
    // The factors come to 120, so a speed of 5 gives 600; any fraction is cut off.
    const float fClient = fSpeed * 200.0f * 300.0f / 500.0f;
    // Written as a negation so that NaN also gives 0. Together with the cap below, reached at a
    // speed of about 546, it keeps the cast within 16 bits, as converting a float outside that
    // range is undefined.
    if (!(fClient > 0.0f)) return 0;
    return fClient >= 65535.0f ? std::uint16_t{65535} : static_cast<std::uint16_t>(fClient);
}

void GameLogicManager::GetAngleTo2D(float fAngle, float& x, float& y) {
    constexpr float kPi = std::numbers::pi_v<float>;
    constexpr float kDeg2Rad = kPi / 180.0f;
    // fmod keeps the sign of its input, so r lies between -2π and 2π; that is why each quadrant
    // below has a positive and a negative range. 450 degrees becomes 90.
    const float r = std::fmod(fAngle * kDeg2Rad, 2.0f * kPi);
    const float t = std::tan(fAngle * kDeg2Rad);
    float a = 1.0f;
    float b = 0.0f;
    if (t != 0.0f) {
        // From 1 / (1 + tan²) = cos², a is the size of the cosine and b that of the sine; the
        // quadrant adds the signs. For 120 degrees a is 0.5 and b about 0.866, giving (-0.5,
        // 0.866).
        a = std::sqrt(1.0f / (t * t + 1.0f));
        b = std::fabs(t * a);
    }
    const auto in = [r](float lo, float hi) { return r >= lo && r <= hi; };
    // Tested in this order; at a shared bound the later range wins.
    if (in(0.0f, kPi / 2) || in(-2 * kPi, -3 * kPi / 2)) { x = a; y = b; }
    if (in(kPi / 2, kPi) || in(-3 * kPi / 2, -kPi)) { x = -a; y = b; }
    if (in(kPi, 3 * kPi / 2) || in(-kPi, -kPi / 2)) { x = -a; y = -b; }
    if (in(3 * kPi / 2, 2 * kPi) || in(-kPi / 2, 0.0f)) { x = a; y = -b; }
}

std::vector<stage::Vector2> GameLogicManager::GenRandomPointInCircle(float fRadius, std::int32_t nCount) {
    std::vector<stage::Vector2> points;
    if (nCount <= 0) return points;
    stage::ChanceSource& random = stage::ChanceSource::GetInstance();
    // Each point gets its own equal sector, which keeps the points from bunching on one side. With
    // 8 points a sector is 45 degrees, and point 2 falls between 90 and 135.
    const float fSector = 360.0f / static_cast<float>(nCount);
    for (std::int32_t i = 0; i < nCount; ++i) {
        // The lower bound of a tenth of the radius keeps points off the centre.
        const float fDist = random.Range(0.1f * fRadius, fRadius);
        const float fAngle = random.Range(static_cast<float>(i) * fSector, static_cast<float>(i + 1) * fSector);
        const float fRad = fAngle * std::numbers::pi_v<float> / 180.0f;
        // Sine goes to x and cosine to y, so angle 0 points along +y and grows towards +x.
        points.emplace_back(fDist * std::sin(fRad), fDist * std::cos(fRad));
    }
    return points;
}

