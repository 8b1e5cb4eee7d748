// The shared world requests and replies of travel: the flight to a map
// (46, 1076), the map-loaded report (47), the buildings (124, 1227, 1228,
// 1275), declared in Tervalo/World/WorldMapNet.h.

#include <cmath>

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "MapGenerator/WeatherInstance.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/Messages/Msg_C_S_MapLoaded.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyBuild.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyBuild.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyToMap.h"
#include "Tervalo/Messages/Msg_S_C_InitBuildInfo.h"
#include "Tervalo/Messages/Msg_S_C_SynBuildID.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/WorldHubRows.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/Network/WorldSettings.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CFlyMapTable.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace worldnet;
using WorldAnswers = LogicCommonNet::WorldAnswers;

namespace {

// Carries the role between maps and in and out of buildings. ReqFlyToMap marks the role as
// travelling, OnMsgAckFlyToMap prepares the destination and starts the scene change, and
// ReqSendMapLoader reports the final position and clears the travelling mark. Building flights use
// the same m_bIsFlyMap mark, set by ReqFlyBuild and cleared by OnMsgAckFlyBuild. The handlers
// share the current map id in GameState and the flags on the role, so these must change in the
// order shown.
constexpr float kCitySceneCacheTime = 180.0f;

const char* FlagText(bool b) { return b ? "True" : "False"; }

bool InWorldState() {
    return StateIsOneOf({GameState::eGame, GameState::eProbe, GameState::eTreasureHouse, GameState::ePetProbe});
}

// The loaded scene is a generated one.
bool CurSceneIsAutoGen() {
    // Asks about the scene that is loaded now, not about a map row, so the answer depends on when
    // it is called.
    SceneManager& scenes = SceneManager::GetInstance();
    return GeneratedMapHost::IsAutoGenMap(scenes.GetMapData(scenes.GetCurSceneID()).get());
}

}  // namespace

// ---- travel to a map

void WorldMapNet::ReqFlyToMap(std::int32_t nMapID, bool bNewExploreMap) {
    // Runs ahead of the request, so the boss point is cleared even when no request can be made.
    GameItemMgr::ClearBossScenePoint();
    auto msg = NewRequest<Msg_C_S_ReqFlyToMap>();
    // Without a request no reply ends the journey: the role is not marked travelling.
    if (!msg) return;
    if (const std::shared_ptr<CMainRole> role = Role()) role->m_bIsFlyMap = true;
    msg->nMapID = nMapID;
    msg->bNewExploreMap = bNewExploreMap;
    Send(std::move(msg));
}

bool WorldMapNet::OnMsgAckFlyToMap(Msg_S_C_AckFlyToMap* msg) {
    // Comes before the null check so that an empty reply also unlocks.
    LogicCommonNet::IsLock(false);
    if (msg == nullptr) return false;
    const std::int32_t nMapID = msg->nMapID;
    const bool bNew = msg->bNewExploreMap;
    LogAtRole(std::string("LogicCommonNet-OnMsgAckFlyToMap-m_bNewExploreMap:") + FlagText(bNew) +
              "  :nMapID=" + std::to_string(nMapID));
    const std::shared_ptr<CMainRole> role = Role();
    // Kept on the role until ReqSendMapLoader consumes it, as the reply is gone by then.
    if (role) role->m_bNewExploreMap = bNew;
    // An id below 1 has no scene to change to here, so the arrival is reported at once, which also
    // clears the travelling mark.
    if (nMapID < 1) {
        ReqSendMapLoader(nMapID);
        return true;
    }
    const std::shared_ptr<const CWorldMapCfgPair> row = MapRow(nMapID);
    if (!row) return true;
    const GameState& shared = GameState::GetInstance();
    // The main city skips the scene change and leaves CurMapID as it is; what remains of events
    // and generated scenes is cleared.
    if (row->IsMainCity()) {
        if (role) role->ClearEventInfo();
        MapScenePoints::ClearAllAutoSceneData();
        if (shared.CurMapPointID() >= 1) Answer(&LogicCommonNet::WorldAnswers::clearStartFightResult, false);
        return true;
    }
    // The row's birth point is flat: its Y is the world's z.
    float x = row->m_fBronPointX;
    float z = row->m_fBronPointY;
    if (role) {
        // A row without a positive view falls back to the role's own view attribute.
        const float fView =
            row->m_fDefineView > 0.0f ? row->m_fDefineView : mainrole_slot::Float(role->GetCharAttr(eCharAttr_View));
        role->UpdateView(fView);
        if (role->IsInMainCity() && (row->IsExploreMap() || row->IsBuildMap())) role->SetLastPos();
        // Until SetCurMapID below, shared still names the map being left. Flying from event map 5
        // to hidden map 8 therefore saves the position on 5 for the way back; flying from 5 to 5
        // skips the whole step.
        if (shared.CurMapID() != row->m_nMapId && !role->IsAdventureMap()) {
            if (role->IsEventMap(shared.CurMapID()) && row->m_bIsHideMap) role->SetLastExpPos();
            else role->CheckClearAutoGenMapByte();
        }
    }
    if (bNew) {
        if (row->IsExploreMap() && !row->IsExploreMapEx() && role) role->ClearMapPointInfo(row->m_nMapId);
        if (!row->IsPetSearchMap()) Answer(&LogicCommonNet::WorldAnswers::clearPetMap);
    }
    // Coming out of a hidden map onto an event map lands at the position saved by SetLastExpPos
    // instead of the birth point.
    if (role && role->IsInHideMap() && role->IsEventMap(row->m_nMapId)) {
        const stage::Vector3 last = role->GetLastExpPos();
        x = last.x;
        z = last.z;
    }
    MapScenePoints::SetCurAutoSceneData(row.get(), bNew);
    MapScenePoints::SetLastFlyMapID();
    // Set before changeLand is called, so code run from there already reads the destination as the
    // current map.
    GameState::GetInstance().SetCurMapID(nMapID);
    BigMapData::GetInstance().CurSelWorldMapID(-1);
    if (const auto& changeLand = GameTransitions::Get().changeLandAsFirstEntry)
        changeLand(static_cast<std::uint32_t>(row->m_nSceneID), x, z, row->m_nMapId);
    LogicCommonNet::ReqChangeMainRolePos("LogicCommonNet-OnMsgAckFlyToMap-ChangeLand", stage::Vector3{x, 0.0f, z});
    return true;
}

void WorldMapNet::ReqSendMapLoader(std::int32_t nMapID) {
    UIUpdate::Instance().NowSaveData(true);
    const std::shared_ptr<const CWorldMapCfgPair> row = MapRow(nMapID);
    // True only with a row present, which is why the birth point test below may read row without
    // its own null check.
    const bool bExplore = row && row->IsExploreMap();
    const bool bGenerated = bExplore && CurSceneIsAutoGen();
    const std::shared_ptr<CMainRole> role = Role();
    AutoSceneDataInfo* autoScene = role ? role->GetCharInfo().m_autoSceneinfo : nullptr;
    // Just generated exploration maps are saved; a fixed scene has no need of it here.
    if (bGenerated && autoScene != nullptr) autoScene->SavedMapInfo(nMapID);

    std::string strFresh = "bNewExp: false";
    bool bNeedPos = false;
    // Consumed once: a second report without a new reply no longer counts as a fresh exploration.
    if (role && role->m_bNewExploreMap) {
        role->m_bNewExploreMap = false;
        strFresh = "bNewExp: true";
        bNeedPos = bExplore;
    }
    // For the test below, a role at x 12.9 with a birth point at 12.1 still stands on it, since
    // both cut to 12; at 13.0 it has moved away.
    stage::Vector3 pos = RolePos();
    // On the birth point by the whole units, cut toward zero.
    if (bExplore && !bNeedPos && std::trunc(pos.x) == std::trunc(row->m_fBronPointX) &&
        std::trunc(pos.z) == std::trunc(row->m_fBronPointY))
        bNeedPos = true;
    std::string strPos = "NeedPlayerPos:false";
    // A random start needs a generated map. On a fixed exploration map the role keeps its position
    // even when bNeedPos is set.
    if (bGenerated && bNeedPos) {
        pos = MapScenePoints::RandomExploreMapPos();
        strPos = "NeedPlayerPos:true";
    }
    // If no message can be made the report is skipped, but the flags below are still cleared.
    if (auto msg = NewRequest<Msg_C_S_MapLoaded>()) {
        msg->nMapID = nMapID;
        msg->fPosX = pos.x;
        msg->fPosY = pos.y;
        msg->fPosZ = pos.z;
        Send(std::move(msg));
    }
    if (role) role->m_bIsFlyMap = false;
    GameMainNet::Instance().SendReqMovePos(false, "ReqSendMapLoader-" + strPos);
    LogicCommonNet::ReqChangeMainRolePos("LogicCommonNet-ReqSendMapLoader-" + strPos + " :" + strFresh, pos);
    if (role) role->m_bIsLoadingMap = false;
}

// ---- buildings

void WorldMapNet::ReqFlyBuild(std::int32_t nFlyMapID, float x, float y, float z) {
    // Made before the role is touched, so a failed request does not leave it marked travelling
    // with its movement stopped. The reply undoes both.
    auto msg = NewRequest<Msg_C_S_ReqFlyBuild>();
    if (!msg) return;
    if (const std::shared_ptr<CMainRole> role = Role()) {
        role->m_bIsFlyMap = true;
        role->FlyStopMove(true);
    }
    msg->nFlyMapID = nFlyMapID;
    msg->fPosX = x;
    msg->fPosY = y;
    msg->fPosZ = z;
    Send(std::move(msg));
}

bool WorldMapNet::OnMsgAckFlyBuild(Msg_S_C_AckFlyBuild& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return false;
    // A relogin check must not cut into a flight that is still under way.
    if (msg.bReLoginCheck && role->m_bIsFlyMap) return false;
    if (!InWorldState()) return false;
    // The row of the map held before the reply's own map id is applied; the city test further down
    // relies on that.
    const std::shared_ptr<const CWorldMapCfgPair> row = MapRow(GameState::GetInstance().CurMapID());
    if (!row || row->IsFightMap()) return false;
    // A refusal skips the move but falls through to the end, where movement and the travelling
    // mark are released.
    if (msg.nResult == 0) {
        if (GuideLogic* guide = GuideLogic::GetInstance()) guide->ClearShowTime();
        // Another building's NPCs and models go; a grant into the building
        // the role stands in keeps the map's as they are (nothing would make
        // them again).
        if (role->GetEnterBuildID() > 0 && role->GetEnterBuildID() != msg.nFlyMapID)
            role->ClearFlyMapBuildInfo(true, true);
        // Overwrites the old building id, so the comparison above has to come first: 3 to 5
        // clears, 3 to 3 keeps, and 0 to 5 has nothing to clear.
        role->SetEnterBuildID(msg.nFlyMapID, true);
        SceneManager& scenes = SceneManager::GetInstance();
        // An id of 1 or more means inside a building; 0 means back outdoors, which resumes the
        // weather.
        const bool bIndoors = msg.nFlyMapID >= 1;
        WeatherInstance::GetInstance().PauseWeather(bIndoors);
        scenes.SetIsInRoom(bIndoors);
        if (bIndoors && row->IsMainCity()) {
            if (Scene* scene = scenes.GetCurScene()) scene->SetSceneCacheTime(true, kCitySceneCacheTime);
        }
        // Set for a real change to map 1. Leaving a house in the city, with 1 already current,
        // does not run the city entry again.
        bool bEnterCity = false;
        if (msg.nMapID != GameState::GetInstance().CurMapID()) {
            GameState::GetInstance().SetCurMapID(msg.nMapID);
            bEnterCity = msg.nMapID == 1;
        }
        role->FlyToMap(msg.fPosX, msg.fPosY, msg.fPosZ);
        const auto& enterMainCity = GameTransitions::Get().enterMainCity;
        if (bEnterCity && enterMainCity) enterMainCity(false, false);
        GameTime::Instance().UpdateView();
        GuideData::GetInstance().ClearGuideCollider();
        GuideData::GetInstance().CheckGuide(msg.nFlyMapID > 0 ? eGuide_GuideType::eGuideType_EnterBuild
                                                              : eGuide_GuideType::eGuideType_GameMain);
        GameMainNet::Instance().SendReqMovePos(false, "OnMsgAckFlyBuild");
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->RefreshBuildBtn();
        role->CheckShowTournTopOneEffect();
    }
    role->FlyStopMove(false);
    role->m_bIsFlyMap = false;
    return true;
}

bool WorldMapNet::OnMsgAckInitBuildInfo(Msg_S_C_InitBuildInfo& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    MasterDataInfo* master = role ? role->GetCharInfo().m_masterinfo : nullptr;
    if (master == nullptr) return true;
    const std::shared_ptr<CFlyMapTable>& table = CFlyMapTable::Instance();
    // An unknown building is dropped yet counts as handled.
    if (!table || !table->GetFlyMapPair(msg.nFlyMapID)) return true;
    // Both lists are capped in place before the master record gets their addresses.
    WorldSettings::Cap(msg.lstMonsetIDs, "OnMsgAckInitBuildInfo lstMonsetIDs");
    WorldSettings::Cap(msg.lstNpcIDs, "OnMsgAckInitBuildInfo lstNpcIDs");
    master->InitEnterBuildMonster(&msg.lstMonsetIDs);
    master->InitEnterBuildNpc(msg.nFlyMapID, &msg.lstNpcIDs);
    return true;
}

bool WorldMapNet::OnMsgSynBuildID(Msg_S_C_SynBuildID& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    // The same id again must not clear the building's NPCs and models. For a different one the old
    // contents go before the id is replaced, and the role is not moved.
    if (!role || msg.nBuildID == role->GetEnterBuildID()) return true;
    if (role->GetEnterBuildID() > 0) role->ClearFlyMapBuildInfo(true, true);
    role->SetEnterBuildID(msg.nBuildID, true);
    return true;
}
