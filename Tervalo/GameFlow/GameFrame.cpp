
/*
 * Drives the application from start to quit. The start parameters go into global configuration
 * first, because the module registration and the start-up connection read it later. After that
 * each frame steps the connection and walks the singleton registry three times, with input,
 * screens and downloads slotted in between. Quitting reports open requests, saves the role, closes
 * the network and only then releases resources.
 */
#include "Tervalo/GameFlow/GameFrame.h"

#include <algorithm>
#include <string>

#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Download/DownLoadHelper.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/QualitySettings.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/StartupConnection.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyBuild.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMapEx.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToPeachMap.h"
#include "Tervalo/Messages/Msg_C_S_ReturnMainCity.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Config/CGlobalVariables.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// The creatures' layer, and the layers it collides with, in the order the
// switches are set: ground, default, terrain and the other walkable layers.
constexpr int kCreatureLayer = 9;
// The order is that of the calls in InitPhysic; a layer left out of this list keeps whatever
// setting the matrix already has for layer 9.
constexpr int kCreatureCollides[] = {8, 0, 30, 11, 13, 12, 10};

}  // namespace

// Has to run before InitGameNecessaryData: the registration there reads the local-version flag to
// decide whether to set up the network at all, and the connection it begins relies on the server
// fields filled here.
void GameFrame::InitGameMain(const StartParams& params) {
    GlobleConfig::LocalVersion(params.changeLandInfo.m_bLocalVersion);
    GlobleConfig::IsLoadUI(params.loadUI);
    CVexaGlobalCfg::bUseNewNetwork = params.useNewNetwork;
    GlobleConfig_IP::m_bUseDownloadScene = params.downloadScene;
    InitServerInfo(params);
    InitGameSetting();
    InitGameMainObject();
    InitPhysic();
    InitOthers(params.changeLandInfo);
}

void GameFrame::InitServerInfo(const StartParams& params) {
    DownLoadHelper::nMaxTry = 5;
    GlobleConfig_IP::s_LoginServer = params.loginServer;
    GlobleConfig_IP::s_LoginServerPort = params.loginServerPort;
    GlobleConfig_IP::s_FileServer = params.fileServer;
    GlobleConfig_IP::s_FileServerIP = params.fileServerIP;
    GlobleConfig_IP::s_FileServerPort = params.fileServerPort;
    GlobleConfig_IP::m_strProjectName = params.projectName;
    GlobleConfig_IP::m_bResServerUseURL = params.resServerUseURL;
    GlobleConfig_IP::m_curPlatform = params.platform;
    GlobleConfig_IP::m_bUseFakeURL = params.useFakeURL;
    GlobleConfig_IP::m_strFakeMainVerURL = GlobleConfig_IPValues::Bundle(params.fakeMainVerURL);
    StartupConnection::s_bAssumeControlReply = params.assumeControlReply;
}

void GameFrame::InitGameSetting() {
    stage::QualitySettings::GetInstance().pixelLightCount = 0;
    GlobleConfig::s_bXRayEnabled = false;
}

void GameFrame::InitGameMainObject() {
    stage::SceneNode* node = stage::World::GetInstance().Find(GameData::GameMainLightName);
    // A missing light is no error: the start-up goes on without one.
    if (node == nullptr) return;
    if (auto* light = node->GetComponent<stage::LightSource>()) GlobleConfig::s_MainLight = stage::ComponentRef(light);
}

void GameFrame::InitPhysic() {
    SceneManager::GetInstance().GetQuadtree().fRadius = 0.0f;
    stage::LayerCollisionMatrix& layers = stage::LayerCollisionMatrix::GetInstance();
    // The switch is phrased as ignoring, so false turns the collision on: layer 9 collides with 8,
    // then with 0, 30 and so on.
    for (int layer : kCreatureCollides) layers.IgnoreLayerCollision(kCreatureLayer, layer, false);
}

void GameFrame::InitOthers(const stChangeLandInfo& info) { GameMain::GetInstance().SetChangeLandInfo(info); }

bool GameFrame::InitGameNecessaryData() {
    InitDataAndModule();
    return true;
}

void GameFrame::Update(float fElapseTime, float fCurTime) {
    // The connection takes its step before any singleton runs, so what it changes is already in
    // place for this frame's passes.
    StartupConnection::Instance().Update();
    SingletonBeforeUpdate(fElapseTime, fCurTime);
    SingletonUpdate(fElapseTime, fCurTime);
    SingletonAfterUpdate(fElapseTime, fCurTime);
}

void GameFrame::SingletonBeforeUpdate(float fElapseTime, float fCurTime) {
    // The registry and the managers take the current time first, while this class takes the
    // elapsed time first. Both are floats, so swapped arguments would compile without a word; keep
    // the crossing in all three passes.
    SingletonManager::GetInstance().SingletonsBeforeUpdate(fCurTime, fElapseTime);
    // Input is refreshed after the registry's before-update and ahead of the update pass, so the
    // singletons updated next work with this frame's input.
    InputMgr::Update(fCurTime, fElapseTime);
}

void GameFrame::SingletonUpdate(float fElapseTime, float fCurTime) {
    SingletonManager::GetInstance().SingletonsUpdate(fCurTime, fElapseTime);
    UIUpdate::Instance().Update(fCurTime, fElapseTime);
    BackDownLoadMgr::Instance().CheckBackDownLoad(fElapseTime);
}

void GameFrame::SingletonAfterUpdate(float fElapseTime, float fCurTime) {
    SingletonManager::GetInstance().SingletonAfterUpdate(fCurTime, fElapseTime);
    // In the loading state the sweep runs at the end of every frame, not just once; in other
    // states it is left out. The state is read after the update pass, so a change made in this
    // frame already counts.
    if (GameMain::GetInstance().GetGameState() == GameMain::eLoading) {
        ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    }
}

void GameFrame::OnApplicationQuit() {
    DebugCustom::LogWarning("GameFrame: the game exits");
    // The order matters: the report and the exit save both read the main role, and the connection
    // is still open while the save runs. Closing and releasing come last.
    LogUnansweredRequests();
    SendExitMsg();
    NetworkUtility::Close(0);
    ReleaseResource();
}

void GameFrame::OnApplicationFocus(bool) {}

void GameFrame::OnApplicationPause(bool bPause) { CServerTime::Instance().GamePause(bPause); }

void GameFrame::LogUnansweredRequests() {
    const auto unanswered = [](int number, const char* what) {
        DebugCustom::LogWarning("GameFrame: the game exits while request " + std::to_string(number) + " (" + what +
                                ") has had no answer");
    };
    // Zero stands for no open request, so it is not reported.
    if (const int locked = LogicCommonNet::UnansweredLockedRequest(); locked != 0) {
        unanswered(locked, "it holds the request lock");
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // This check does not depend on the lock above, so one exit can log two warnings, one for the
    // lock and one for the flight.
    if (role && role->m_bIsFlyMap) {
        const int flight = MsgMgr::GetInstance().LastQueuedOf(
            {Msg_C_S_ReqFlyToMap::kMsgType, Msg_C_S_ReturnMainCity::kMsgType, Msg_C_S_ReqFlyToMapEx::kMsgType,
             Msg_C_S_ReqFlyBuild::kMsgType, Msg_C_S_ReqFlyToPeachMap::kMsgType});
        // A flight number below 1 is written as 1: 0 becomes 1, while 57 stays 57.
        unanswered(std::max(flight, 1), "the role waits to land from it");
    }
}

void GameFrame::SendExitMsg() {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        const int mapId = GameLogicManager::GetInstance().CurMapID();
        const stage::Vector3 pos = role->GetPos();
        // Without a valid map id the role keeps the map and position it had; otherwise they are
        // updated before the save below.
        if (mapId > 0) role->ChangeMapIDAndPos(mapId, pos.x, pos.y, pos.z);
    }
    // This stands outside the role check, so the screens' exit save runs even without a main role.
    UIUpdate::Instance().ExitSave();
}

void GameFrame::ReleaseResource() {
    GameMain::GetInstance().Clean(false);
    // Both input managers are ended before their registry entries are removed, so the entries go
    // only once the managers have finished.
    MouseStateManager::GetInstance().Destroy();
    HotKeyManager::GetInstance().Destroy();
    SingletonManager& registry = SingletonManager::GetInstance();
    registry.RemoveSingleton(SingletonName::s_MouseMgr);
    registry.RemoveSingleton(SingletonName::s_KeyMgr);
    ResourceManagerFactory::UnLoadAll(true);
    registry.RemoveSingleton(SingletonName::s_PhotoManager);
    // The text is built after UnLoadAll, so it describes the state that the unload left.
    DebugCustom::LogWarning("Res Unloaded :" + ResourceManagerFactory::PrintUnLoadResources());
}

bool GameFrame::isLandLoadCompleted() const { return GameMain::GetInstance().IsWorldLoadComplete(); }

// The destination goes into its own pair of fields, apart from the gate's address and port that
// GateIPaddr and GatePort report. The result is the global success flag as it stands at the time
// of the call.
bool GameFrame::StartConnectToGate(const std::string& szIPaddr, int iPort) {
    m_szDstIP = szIPaddr;
    m_iPort = iPort;
    DebugCustom::Log("begin StartConnectToGate ");
    return CGlobalVariables::g_bConnectSuccFlag;
}

bool GameFrame::login2LoginServer(const std::string& szUserName, const std::string& szPassword, bool) {
    m_dwGatePort = 0;
    return !szUserName.empty() && !szPassword.empty();
}

void GameFrame::ConnectGateServer(int dwServerIP, const std::string& szIPaddr, int iPort, int iIndex) {
    // An empty address changes nothing, so the gate recorded by an earlier call remains.
    if (szIPaddr.empty()) return;
    NetworkUtility::ConnectServer(szIPaddr, iPort, iIndex);
    m_szGateIPaddr = szIPaddr;
    m_dwGatePort = iPort;
    m_dwGateIP = dwServerIP;
}
