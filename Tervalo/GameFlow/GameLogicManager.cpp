#include "Tervalo/GameFlow/GameLogicManager.h"

#include <algorithm>

#include "Fight/Fight.h"
#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/FightTurns.h"
#include "Tervalo/Battle/MapFights.h"
#include "Tervalo/GameFlow/BattleCore.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/Skin.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/StationModels.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/Helper.h"


std::shared_ptr<const CWorldMapCfgPair> GameLogicManager::WorldMapRow(std::int32_t mapId) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(mapId) : nullptr;
}

// A new hub starts on no map, no adventure or outbreak, no scene's bounds
// and no item points.
GameLogicManager::GameLogicManager() : Singleton(true) {
    MapScenePoints::NewRateDeck();
    CAdjustSceneInfo::Current() = CAdjustSceneInfo{};
    GameState& shared = GameState::GetInstance();
    shared.ClearCurMap();
    shared.MapShowType(eMapType_MainCity);
    shared.CurRandAdventureID(-1);
    shared.StartBoom(false);
    shared.LastFlyMapID(-1);
    shared.LastFlyPos(stage::Vector3{0.0f, 0.0f, 0.0f});
    shared.CurMapPointID(-1);
    shared.SetCurBattleRival(GameState::MonsterTeam{});
    shared.CurSceneMapPointID(-1);
    shared.ExitGameAutoSave(false);
    // A new hub starts an empty point map.
    AutoSceneDataInfo::SceneItemPoints() = std::make_shared<SceneItemPointMap>();
    GameItemMgr::ClearBossDropItemPoint();
    GameItemMgr::ClearBossScenePoint();
    MapScenePoints::Reset();
}

GameLogicManager::~GameLogicManager() {
    GameState& shared = GameState::GetInstance();
    if (m_Fight && shared.RunningFight() == RunningFight()) shared.SetRunningFight(nullptr);
    if (m_pAllUIDefines && AllUIDefines::Current() == m_pAllUIDefines.get()) AllUIDefines::SetCurrent(nullptr);
    // The map is this hub's, as the running fight: a hub gone leaves none,
    // nor an adventure or outbreak on it.
    shared.ClearCurMap();
    shared.MapShowType(eMapType_MainCity);
    shared.CurRandAdventureID(-1);
    shared.StartBoom(false);
    // Its set-up goes with it.
    AllUIDefines::SetHubInited(false);
}


void GameLogicManager::InitAllLogicsData() {
    Helper::PrintGameLog("GameLogicManage Lua Init");
    // The registry is stored only once its constructor has returned, so a
    // controller's lookup during registration finds nothing.
    if (!m_pAllUIDefines) m_pAllUIDefines = std::make_unique<AllUIDefines>();
    AllUIDefines::SetCurrent(m_pAllUIDefines.get());
    if (!m_Fight) {
        m_Fight = std::make_unique<BattleCore>();
        m_Fight->Init(BattleCore::TableFormulas());
        GameState::GetInstance().SetRunningFight(RunningFight());
        FightTurns::InstallTurnCommands(RunningFight());
    }
    AllUIDefines::SetHubInited(true);
}

::Fight* GameLogicManager::RunningFight() const { return m_Fight ? &m_Fight->Engine() : nullptr; }

void GameLogicManager::SetCallBackFunByCountDown() {
    if (!m_Fight) return;
    if (GameState::GetInstance().RunningFight() == nullptr) {
        DebugCustom::LogWarning("SetCountDownFun: no running fight, the count-down call-back is dropped");
        return;
    }
    ::Fight::SetCountDownFun([] { MapFights::GetInstance().CallBackByCountDown(); });
}

bool GameLogicManager::IsInited() const { return AllUIDefines::IsHubInited(); }

void GameLogicManager::SingletonUpdate(float fTime, float fDTime) {
    if (m_Fight) {
        // Out of a fight the engine stands: its step would change nothing.
        const stage::FrameClock& clock = stage::FrameClock::GetInstance();
        if (m_Fight->Engine().HasFrameWork(clock.DeltaTime())) m_Fight->Update(clock.Time(), clock.DeltaTime());
    }
    if (m_pAllUIDefines) m_pAllUIDefines->Update(fTime, fDTime);
    StationModels::GetInstance().UpdateOtherModel();
    UIEffectCtrl::StepShown(fTime);
}

Logic* GameLogicManager::FindLogicModule(eAllUIs uiType) const {
    return m_pAllUIDefines ? m_pAllUIDefines->GetLogic(uiType) : nullptr;
}

void GameLogicManager::SetUIVisable(eAllUIs uiType, bool bVisible) {
    if (m_pAllUIDefines) m_pAllUIDefines->SetUIVisable(uiType, bVisible);
}

void GameLogicManager::SetMapShowType(eMapShowType type) {
    GameState& shared = GameState::GetInstance();
    const eMapShowType old = shared.MapShowType();
    shared.MapShowType(type);
    if (type == eMapType_Fight && FightSetUp::GetInstance().LoadBattleTeam()) {
        // The started skin follows the land change once the fight stands.
        if (Skin* skin = Skin::Started()) skin->SyncAfterChangeLand();
    }
    const bool bFog = type == eMapType_Explore || type == eMapType_ExploreEx;
    GameData::GetInstance().ChangeFogOfWar(bFog, bFog && old == eMapType_Fight);
}
