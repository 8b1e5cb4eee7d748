/*
 * Drives the game through one current state: a switch makes GameLogicManager change the screens,
 * and a table by state number decides what a frame does. Each frame has three passes:
 * transparency, scene block and ray check first, then either the managers' updates or the loading
 * step, and last the network messages. Loading ends by itself: once the world is complete, the
 * map's show type is turned into the next state. The state itself is held in the shared GameState,
 * so it outlives this object unless it is reset.
 */
#include "Tervalo/Camera/NearCameraTransparency.h"
#include "Tervalo/GameFlow/GameMain.h"

#include <array>
#include <chrono>
#include <memory>

#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/CutScene/CutSceneMgr.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/GameSceneItemMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Pets/GamePetMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/UI/LoadingMapLogic.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Text/Helper.h"

namespace {

// What the frame passes do in each state, by state number.
struct StateRow {
    bool runsUpdate;  // the update pass runs GameMain.Update
    bool needsScene;  // the world counts as loaded only with the scene loaded
};
// Indexed by the state's number, so the rows must stay in the order of the enum. The extra row
// makes eGameStateMax itself a valid index. A state added to the enum without a row here would get
// false for both fields.
constexpr std::array<StateRow, GameMain::eGameStateMax + 1> kStateTable{{
    {false, true},   // eLoadGameFirstData
    {true, true},    // eLogin
    {false, false},  // eSelect
    {true, false},   // eCreate
    {false, true},   // eLoading (its own loading step)
    {true, true},    // eGame
    {false, true},   // eArena
    {true, false},   // eProbe
    {true, false},   // eFight
    {false, true},   // eEditor
    {true, false},   // eTreasureHouse
    {true, false},   // ePetProbe
    {false, true},   // eGameStateMax
}};

// One comparison covers both bounds: a negative state such as -1 turns into a huge unsigned index
// and gives null.
const StateRow* RowOf(GameMain::eGameState state) {
    const auto index = static_cast<std::size_t>(state);
    return index < kStateTable.size() ? &kStateTable[index] : nullptr;
}

std::int64_t MonotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(stage::FrameClock::GetInstance().MonotonicNow())
        .count();
}

}  // namespace

GameMain::GameMain() : Singleton(true) { InitData(); }

// The game state is this machine's, kept where the features read it: a
// machine made anew (tests) starts from no state, as one gone leaves none;
// so do the shared input and guide flags.
GameMain::~GameMain() {
    GameState& shared = GameState::GetInstance();
    shared.SetGameState(eLoadGameFirstData);
    shared.CanProcessInput(true);
    shared.IsCheckGuide(true);
}

// The state is set directly and not through SwitchGameState, so the constructor does not reach for
// the logic hub or its screens. A new progress record replaces the old one; whoever still holds
// the old pointer no longer affects IsWorldLoadComplete.
void GameMain::InitData() {
    SetGameState(eLoadGameFirstData);
    m_sceneProcessInfo = std::make_shared<LoadProcessInfo>();
    m_stChangeLandInfo = stChangeLandInfo{};
    InitDataBlock();
    // Made with the state machine, so that no frame makes it.
    NearCameraTransparency::GetInstance();
}

// ---- the state

void GameMain::SwitchGameState(eGameState state) {
    // Asking for the current state again does nothing, so its screens are not closed and reopened.
    if (state == GetGameState()) return;
    // The state is stored before the hub runs, so that code called while the screens open already
    // reads the new state.
    SetGameState(state);
    GameLogicManager::GetInstance().SwitchGameStateUI(state, true);
}

bool GameMain::RunsGameMainUpdate(eGameState state) {
    const StateRow* row = RowOf(state);
    return row != nullptr && row->runsUpdate;
}

// A state without a row is treated as needing the scene, while RunsGameMainUpdate gives it no
// update: in doubt the game waits.
bool GameMain::NeedsSceneLoaded(eGameState state) {
    const StateRow* row = RowOf(state);
    return row == nullptr || row->needsScene;
}

void GameMain::OpenGameLogicUI() {
    Helper::PrintGameLog("InitAllXml Time=" + std::to_string(MonotonicMs()));
    // The XML data must be read before the switch, which opens the login screens within the same
    // call.
    GameXMLMgr::Instance().InitAllXml();
    Helper::PrintGameLog("SwitchGameState Login ");
    SwitchGameState(eLogin);
    Helper::PrintGameLog("InitCompleted");
    GameData::GetInstance().InitCompleted();
    // HeroDefendInfoCtrl::InitAllHeroDefend has nothing to do.
}

bool GameMain::IsWorldLoadComplete() {
    // States that need no scene are complete at once. eLoading does need it, so LoadingStep waits
    // for all three conditions below: the scene loaded, its progress record done and the cutscene
    // resources bound.
    if (!NeedsSceneLoaded(GetGameState())) return true;
    return SceneManager::GetInstance().IsLoaded() && m_sceneProcessInfo->m_bDone &&
           CutSceneMgr::GetInstance().IsAllCutGameResBinded();
}

void GameMain::CloseLogo() {
    if (stage::SceneNode* logo = stage::World::GetInstance().Find(kLogoName)) logo->SetActive(false);
}

// The main role stays as it is: the login's clean-up (LoginLogic) drops it.
void GameMain::ExitGameCallBack(bool) {
    // Creatures go before the scene is unloaded, and the state changes last, so the login screens
    // open over an emptied world. If the state is already eLogin, the clean-up still runs but
    // SwitchGameState does nothing.
    CreatureWorld::CleanBiologyManager(true);
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.UnloadScene();
    scenes.ClearSceneInfo();
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    if (look.fog) look.fog = false;
    if (stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera()) camera->SetFarClip(kLoginFarClip);
    SwitchGameState(eLogin);
}

void GameMain::Clean(bool bNative) { CreatureWorld::CleanBiologyManager(bNative); }

// ---- the frame passes

void GameMain::SingletonBeforeUpdate(float, float) {
    NearCameraTransparency::GetInstance().ProcessTransparentObjs();
    // Without a scene (the login, the roles' screens) there is no block to
    // find, and the role is not looked up.
    if (SceneManager& scenes = SceneManager::GetInstance(); scenes.GetCurScene() != nullptr) {
        if (const std::shared_ptr<CMainRole> role = MainPlayer()) scenes.UpdateCurSceneBlockName(role->GetPos());
    }
    const eGameState state = GetGameState();
    // This pass runs in every state, but the ray check only in these three; the town and battles
    // get none from here.
    if (state == eProbe || state == eTreasureHouse || state == ePetProbe) GamePointMgr::GetInstance().ProcessRayCheck();
}

void GameMain::SingletonUpdate(float fTime, float fDTime) {
    // The state is read once for the whole pass. If Update switches to eLoading, the first loading
    // step comes in the next frame.
    const eGameState state = GetGameState();
    if (RunsGameMainUpdate(state)) {
        Update(fTime, fDTime);
    } else if (state == eLoading) {
        LoadingStep();
    }
}

// Receiving comes after the frame's updates, so the managers can first react to what arrives here
// in the next frame.
void GameMain::SingletonAfterUpdate(float, float) { NetworkUtility::RecvMessage(0); }

void GameMain::Update(float fTime, float fDTime) {
    // Without a main role, as at the login, the creature managers and the message router stand
    // still, while LogicCommon and the gyroscope below still run.
    if (MainPlayer()) {
        GameMonsterMgr::GetInstance().Update(fTime, fDTime);
        GamePlayerMgr::GetInstance().Update(fTime, fDTime);
        // The pet, item and growth walks have nothing to do without their
        // things: a kill waits only within their own pass.
        if (GamePetMgr& pets = GamePetMgr::GetInstance(); pets.HasFrameWork()) pets.Update(fTime, fDTime);
        if (GameItemMgr& items = GameItemMgr::GetInstance(); items.Count() > 0) items.Update(fTime, fDTime);
        GameHeroMgr::Instance().Update(fTime, fDTime);
        GameNpcMgr::GetInstance().Update(fTime, fDTime);
        if (GameSceneItemMgr::Count() > 0) GameSceneItemMgr::Update(fTime, fDTime);
        if (GameGrowMgr& grows = GameGrowMgr::GetInstance(); grows.GetGrowCount() > 0) grows.Update(fTime, fDTime);
        JasonMsgRouter::Instance().Update(fTime, fDTime);
    }
    LogicCommon::Instance().Update(fTime, fDTime);
    UpdateGyroInfo(fTime, fDTime);
    UpdateGyroInfo();
}

void GameMain::UpdateGyroInfo(float, float fDTime) { m_Gyro.UpdateGyroInfo(GetGameState(), fDTime); }

void GameMain::UpdateGyroInfo() { m_Gyro.UpdateGyroInfo(); }

void GameMain::LoadingStep() {
    // In the frame that completes the load, the state is switched and no more progress is shown.
    // Until then the progress goes to the loading screen, if there is one.
    if (IsWorldLoadComplete()) {
        CloseLogo();
        SwitchGameState(StateOfMapShowType());
        // A local version leaves out the download check only in this finishing frame; the waiting
        // frames before it still reach it.
        if (GlobleConfig::LocalVersion()) return;
    } else if (LoadingMapLogic* loading = LoadingMapLogic::GetInstance()) {
        loading->SetLoadingInfo(m_sceneProcessInfo->strCurInfo, m_sceneProcessInfo->fPercent);
    }
    LogicCommon::Instance().CheckShowDownloadFailed();
}

GameMain::eGameState GameMain::StateOfMapShowType() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Without the hub's UI the show type is not renewed from the table, and the one GameState
    // already holds decides.
    if (hub.UILogic() != nullptr) {
        const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
        const auto pair = table ? table->GetWorldMapCfgPair(hub.CurMapID()) : nullptr;
        if (!pair) {
            DebugCustom::LogError("GameMain: no world-map row for map " + std::to_string(hub.CurMapID()) +
                                  "; it is entered as the main city");
        }
        hub.SetMapShowType(pair ? pair->GetMapShowType() : eMapType_MainCity);
    }
    switch (GameState::GetInstance().MapShowType()) {
        case eMapType_Fight: return eFight;
        case eMapType_Explore:
        case eMapType_ExploreEx: {
            // The role's "current map" (map 0).
            const std::shared_ptr<CMainRole> role = MainPlayer();
            // The show type alone cannot tell these maps apart, so the role is asked, the treasure
            // house first. Without a role an exploration map is entered as eProbe.
            if (role && role->IsInTHouseMap()) return eTreasureHouse;
            if (role && role->IsPetMap(0)) return ePetProbe;
            return eProbe;
        }
        // The main city ends up here, and so does any show type not listed above.
        default: return eGame;
    }
}

// ---- registration

void GameMain::InitDataBlock() { CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance()); }

void GameMain::UnInitDataBlock() { CharInfo::UnRegisterDataBlocks(DataBlockFactoryManager::GetInstance()); }

// ---- the start record

void GameMain::SetChangeLandInfo(const stChangeLandInfo& info) {
    // The whole record is kept, but only these four settings are passed on, at the moment of the
    // call. InitData resets the record without touching GlobleConfig, so the settings there stay
    // as last set.
    m_stChangeLandInfo = info;
    GlobleConfig::SetLoadRawResource(info.m_bLoadRawResource);
    GlobleConfig::SetLoadResourceFromLocalBundle(info.m_bLoadLocalBundle);
    GlobleConfig::SetPlatformLoadPath(info.m_strPlatformLoadPath);
    GlobleConfig::SetDebugMoney(info.m_bDebugMoney);
}

// ---- small operations

void GameMain::UseChannelSDK_SetMainOBJ(stage::SceneNode* obj) {
    // The object itself is not kept; a non-null one only turns the flag off, and null leaves the
    // flag as it is.
    if (obj != nullptr) UseChannelSDK = false;
}

// ---- the main role and the creatures' lookup

std::shared_ptr<CMainRole> GameMain::MainPlayer() { return GamePlayerMgr::GetInstance().GetMaster(); }

std::shared_ptr<CBiology> GameMain::FindBiology(std::uint64_t uId) const { return CreatureWorld::FindBiology(uId); }

void GameMain::CreateLocalPlayer() {
    if (!MainPlayer()) CreatureWorld::CreateBiology(tEntity_Class_Player, kLocalPlayerUid, true, 0);
}

std::shared_ptr<CBiology> GameMain::CreateLocalPlayer_NotEnter() {
    // The player manager keeps one master: a role already made stays it.
    if (std::shared_ptr<CMainRole> role = MainPlayer()) return role;
    // The same creation call as in CreateLocalPlayer, but the creature is handed back, so the
    // caller can pass it on to EnterScene_Before.
    return CreatureWorld::CreateBiology(tEntity_Class_Player, kLocalPlayerUid, true, 0);
}

void GameMain::EnterScene_Before(const std::shared_ptr<CBiology>& creature) {
    CreatureWorld::EnterScene(creature, 32, 32, 0.0f);
}
