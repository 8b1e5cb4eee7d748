// The frame driver: the start parameters into the global configuration, the
// three passes with their arguments, the unload pass of the loading state,
// the quit path and the gate connection.

#include "GameFlowTestSupport.h"

#include "HaldenEngine/Download/BackDownLoadHost.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "Stage/input/InputState.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/QualitySettings.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Config/CGlobalVariables.h"
#include "Utilites/Core/SingletonName.h"

namespace {

using flowtest::GameFlowTest;
using flowtest::Log;
using stage::LogCapture;
using stage::LogLevel;

// Drives the GameFrame singleton and reads the outcome from the globals and managers it shares
// with the rest of the game. Params gives start values, several of them different from the
// record's defaults, and MainRole gives a role that the save path can see. Probes, a ticking host
// and a loopback transport record what the driver asks of the other parts. Because this state is
// static, each case leans on the reset that GameFlowTest makes before and after it, and sets up
// its own role, registry entries or transport before it calls the frame.
GameFrame::StartParams Params() {
    GameFrame::StartParams p;
    p.platform = 11;
    p.loginServer = "login.example";
    p.loginServerPort = 7000;
    p.fileServer = "http://files.example";
    p.fileServerIP = "http://10.0.0.9";
    p.fileServerPort = "8080";
    p.projectName = "Tervalo";
    p.changeLandInfo.m_bLocalVersion = false;
    p.changeLandInfo.m_bLoadRawResource = false;
    p.changeLandInfo.m_bLoadLocalBundle = true;
    p.changeLandInfo.m_bDebugMoney = true;
    p.changeLandInfo.m_strPlatformLoadPath = "jar:file:///pkg!/assets/";
    p.loadUI = false;
    p.useNewNetwork = true;
    p.resServerUseURL = true;
    p.downloadScene = true;
    p.useFakeURL = true;
    p.fakeMainVerURL = "config/mainversion";
    return p;
}

// The main role past its first game, with its data blocks; the screen
// updater's rows see it.
std::shared_ptr<CMainRole> MainRole() {
    // The data blocks are registered before the role is created, since m_baseinfo is dereferenced
    // right after the creation.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    role->GetCharInfo().m_baseinfo->m_bFirstGame = false;
    GamePlayerMgr::FillMainRoleRow();
    CMainRole::InstallUpdaterAnswers();
    return role;
}

TEST_F(GameFlowTest, InitGameMainTakesTheStartParametersEverywhere) {
    stage::SceneNode* light = stage::World::GetInstance().CreateNode("GameMainLight");
    auto* sun = light->AddComponent<stage::LightSource>();
    // The X-ray flag, the layer pairs and the quadtree radius are first put at values that
    // InitGameMain has to change, so a call that skipped one of them would fail the checks below.
    GlobleConfig::s_bXRayEnabled = true;
    stage::LayerCollisionMatrix& layers = stage::LayerCollisionMatrix::GetInstance();
    // Layer 14 is the control: it is ignored here like the other seven, but it must still be
    // ignored afterwards, which shows that the call opens chosen pairs and not the whole row of
    // layer 9.
    for (int other : {8, 0, 30, 11, 13, 12, 10, 14}) layers.IgnoreLayerCollision(9, other);
    SceneManager::GetInstance().GetQuadtree().fRadius = 7.0f;

    GameFrame::GetInstance().InitGameMain(Params());

    EXPECT_FALSE(GlobleConfig::LocalVersion());
    EXPECT_FALSE(GlobleConfig::IsLoadUI());
    EXPECT_TRUE(CVexaGlobalCfg::bUseNewNetwork);
    EXPECT_TRUE(GlobleConfig_IP::m_bUseDownloadScene);
    EXPECT_EQ(DownLoadHelper::nMaxTry, 5);
    EXPECT_EQ(GlobleConfig_IP::s_LoginServer, "login.example");
    EXPECT_EQ(GlobleConfig_IP::s_LoginServerPort, 7000);
    EXPECT_EQ(GlobleConfig_IP::s_FileServer, "http://files.example");
    EXPECT_EQ(GlobleConfig_IP::s_FileServerIP, "http://10.0.0.9");
    EXPECT_EQ(GlobleConfig_IP::s_FileServerPort, "8080");
    EXPECT_EQ(GlobleConfig_IP::m_strProjectName, "Tervalo");
    EXPECT_TRUE(GlobleConfig_IP::m_bResServerUseURL);
    EXPECT_EQ(GlobleConfig_IP::m_curPlatform, 11);
    EXPECT_TRUE(GlobleConfig_IP::m_bUseFakeURL);
    EXPECT_EQ(GlobleConfig_IP::m_strFakeMainVerURL, "config/mainversion.bundle") << "the bundle name gets its extension";
    EXPECT_EQ(stage::QualitySettings::GetInstance().pixelLightCount, 0);
    EXPECT_FALSE(GlobleConfig::s_bXRayEnabled);
    EXPECT_EQ(GlobleConfig::s_MainLight.Get(), sun);
    EXPECT_EQ(SceneManager::GetInstance().GetQuadtree().fRadius, 0.0f);
    // The creatures' layer collides with the walkable layers again.
    for (int other : {8, 0, 30, 11, 13, 12, 10}) EXPECT_TRUE(layers.Collide(9, other)) << other;
    EXPECT_FALSE(layers.Collide(9, 14)) << "no other pair changes";
    // The start record reaches the state machine, four of its values the
    // global configuration.
    EXPECT_EQ(GameMain::GetInstance().GetChangeLandInfo(), Params().changeLandInfo);
    EXPECT_FALSE(GlobleConfig::IsLoadRawResource());
    EXPECT_TRUE(GlobleConfig::IsLoadResourceFromLocalBundle());
    EXPECT_EQ(GlobleConfig::GetPlatformLoadPath(), "jar:file:///pkg!/assets/");
    EXPECT_TRUE(GlobleConfig::m_bDebugMoney);
}

TEST_F(GameFlowTest, AMissingMainLightLeavesTheOneFoundBefore) {
    // The node is called Sun and not GameMainLight, so the search for the main light finds
    // nothing. The reference set beforehand has to survive that and must not be overwritten with
    // null.
    auto* sun = stage::World::GetInstance().CreateNode("Sun")->AddComponent<stage::LightSource>();
    GlobleConfig::s_MainLight = stage::ComponentRef<stage::LightSource>(sun);
    GameFrame::GetInstance().InitGameMainObject();
    EXPECT_EQ(GlobleConfig::s_MainLight.Get(), sun);
}

TEST_F(GameFlowTest, TheStartRecordsDefaultsAreThoseOfALocalStart) {
    const stChangeLandInfo info;
    // The eight flags are joined into one condition, so a failure here says that at least one is
    // off but not which one.
    EXPECT_TRUE(info.m_bLocalVersion && info.m_bAutoAttack && info.m_bLogState && info.m_bLoadRawResource &&
                info.m_bLoadLocalBundle && info.m_bShowFPS && info.m_bLogFile && info.m_bLogLua);
    EXPECT_FALSE(info.m_bLogAction || info.m_bDebugMoney);
    // The two lists are compared by position, so a field and its value must keep the same place in
    // both: 150 belongs to m_x, and -1 to m_iRidePlayerID.
    EXPECT_EQ((std::vector<int>{info.m_x, info.m_y, info.m_iProfessional, info.m_iSex, info.m_iHP, info.m_iLV,
                                info.m_iMoveSpeed, info.m_iRidePlayerID, info.m_singlePlayerNpcId,
                                info.m_singlePlayerPetId4, info.m_singlePlayerSkill9}),
              (std::vector<int>{150, 90, 2, 1, 1000, 50, 0, -1, 10006, 201091, 600505}));
    EXPECT_EQ(info.m_uSceneID, 0u);
    EXPECT_TRUE(info.m_strPlatformLoadPath.empty());
}

// Counts the background downloader's ticks: the game runs, on Wi-Fi. Each
// tick notes whether the screen updater has taken its redraw by then.
class TickingHost : public BackDownLoadHost {
public:
    explicit TickingHost(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    // This question doubles as the marker of a tick: each time the downloader asks it, one entry
    // goes into the log. This and the two answers below are all true, so none of them holds the
    // downloader back.
    bool IsGameLogicInited() override {
        log_->push_back(UIUpdate::Instance().NeedUpdateUI() ? "CheckBackDownLoad" : "CheckBackDownLoad after redraw");
        return true;
    }
    bool HasMainRole() override { return true; }
    bool InWifi() override { return true; }

private:
    std::shared_ptr<Log> log_;
};

TEST_F(GameFlowTest, ThePassesRunInOrderWithTheTimesTheRegistryExpects) {
    flowtest::PassProbe probe(log);
    SingletonManager::GetInstance().AddSingleton("Probe", &probe);
    GlobleConfig_IP::m_bUseDownloadScene = true;
    BackDownLoadMgr::SetHost(std::make_shared<TickingHost>(log));
    BackDownLoadMgr::Instance().InsertFile("scene_1", "res/mdl_far.bundle");
    // A held key reaches its binding once the tables and resources are in.
    GlobleConfig::m_bInitCsvOk = true;
    GlobleConfig::m_bInitResOk = true;
    HotKeyManager::GetInstance().AutoRegHotKey(
        false, false, false, stage::KeyCode::A, eKS_Hold,
        [this](HotKey&, float t, float dt) {
            log->push_back("key" + flowtest::Times(t, dt));
            return true;
        },
        "A");
    stage::InputState::GetInstance().PressKey(stage::KeyCode::A);
    stage::InputState::GetInstance().BeginFrame();
    // The screen updater redraws once the hub is set up.
    AllUIDefines::SetHubInited(true);
    UIUpdate::Instance().NeedUpdateUI(true);

    // Elapsed first here, now first in the registry.
    GameFrame::GetInstance().Update(0.25f, 10.0f);

    // Update was given 0.25 elapsed at time 10, and each pass must log "(10.000000, 0.250000)",
    // the six decimals coming from std::to_string. The expected order also fixes two places
    // between the passes: the key binding runs after the before pass and ahead of the update pass,
    // and the download check runs after the redraw and ahead of the after pass.
    const std::string t = flowtest::Times(10.0f, 0.25f);
    EXPECT_EQ(*log, (Log{"before" + t, "key" + t, "update" + t, "CheckBackDownLoad after redraw", "after" + t}));
    EXPECT_FLOAT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 0.25f) << "the downloader counts the elapsed time";
    // The downloader's host and the pressed key live in global state, so both are taken back here
    // and do not reach the next test.
    BackDownLoadMgr::SetHost(nullptr);
    stage::InputState::GetInstance().Clear();
}

TEST_F(GameFlowTest, UnloadedResourcesAreDestroyedByTheAfterPassOnlyWhileLoading) {
    auto models = std::make_shared<ModelResourceManager>();
    ResourceManagerFactory::RegManager(eRT_Model, models);
    // Loads a resource and gives it straight back, so that it is left unloaded with no user. The
    // id goes into the name and the path: id 1 becomes mdl_1 and res/mdl_1.bundle.
    auto release = [&](std::uint32_t id) {
        auto info = std::make_shared<ResInfo>();
        info->nResID = id;
        info->strName = "mdl_" + std::to_string(id);
        info->iType = eRT_Model;
        info->strUrl = "res/" + info->strName + ".bundle";
        models->UnLoadResource(models->LoadResource(info));
    };
    LogCapture quiet;
    // The limit on one step is raised to 10 before the clock moves, so that the advance of 5
    // seconds fits under it.
    stage::FrameClock::GetInstance().SetMaximumDeltaTime(10.0);
    stage::FrameClock::GetInstance().Advance(5.0);
    GameMain& main = GameMain::GetInstance();
    for (const GameMain::eGameState state : {GameMain::eLogin, GameMain::eGame, GameMain::eFight}) {
        main.SetGameState(state);
        release(1);
        GameFrame::GetInstance().SingletonAfterUpdate(0.1f, 5.0f);
        EXPECT_EQ(ResourceManagerFactory::GCCount(), 0) << state;
    }
    // Nothing more is released in this state. What the three rounds above gave back is still
    // waiting, and a single after pass now moves the count from 0 to 1; the rounds all used the
    // same id.
    main.SetGameState(GameMain::eLoading);
    GameFrame::GetInstance().SingletonAfterUpdate(0.1f, 5.0f);
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1);
}

TEST_F(GameFlowTest, QuitStoresThePositionSavesClosesAndReleases) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    // The outcome is chosen before ConnectServer is called, because the connection has to be up on
    // the very next check, with no frame run in between.
    transport->SetConnectOutcome(stage::LoopbackTransport::ConnectOutcome::AcceptMain);
    CNetworkDLL::SetTransport(transport);
    NetworkUtility::ConnectServer("10.0.0.1", 9000, 0);
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    GameFrame::RegisterAllUpdateSingletons();
    ResourceManagerFactory::RegManager(eRT_Model, std::make_shared<ModelResourceManager>());
    Singleton photo(false);
    // A plain Singleton stands in the photo manager's place. It is put into the registry by hand,
    // so that its absence after the quit means it was removed and not that it was never there.
    SingletonManager::GetInstance().AddSingleton(SingletonName::s_PhotoManager, &photo);
    const std::shared_ptr<CMainRole> role = MainRole();
    // This is an outdated position that the quit must overwrite with the one the role has now. The
    // map id set below matters too: at map 0 the position would be left as it is.
    role->GetCharInfo().m_baseinfo->m_vecPos = stage::Vector3(9.0f, 0.0f, 9.0f);
    GameState::GetInstance().SetCurMapID(101);
    // The save request is raised beforehand. The quit has to leave it lowered, which is how this
    // test sees that the save was carried out.
    UIUpdate::Instance().NowSaveData(true);

    LogCapture capture;
    GameFrame::GetInstance().OnApplicationQuit();

    EXPECT_EQ(static_cast<std::int32_t>(role->GetCharAttr(eCharAttr_CurMapID)), 101);
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos, role->GetPos()) << "where the role stands";
    EXPECT_TRUE(GameState::GetInstance().ExitGameAutoSave()) << "the exit save asks for the map's save";
    EXPECT_FALSE(UIUpdate::Instance().NowSaveData()) << "and saves";
    EXPECT_TRUE(NetworkUtility::IsClosed(0));
    const std::vector<std::string> names = SingletonManager::GetInstance().Names();
    for (const char* gone : {SingletonName::s_MouseMgr, SingletonName::s_KeyMgr, SingletonName::s_PhotoManager}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), gone), 0) << gone;
    }
    // The registry is not emptied by the quit. The three entries checked above are gone, while the
    // point manager stays and is now the first in the list.
    EXPECT_EQ(names.front(), SingletonName::s_GamePointMgr);
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_Model), nullptr) << "every manager is unloaded and dropped";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "GameFrame: the game exits"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Res Unloaded :"));
}

TEST_F(GameFlowTest, WithoutARoleNothingIsSavedAndAtMapZeroNoPositionIsStored) {
    // The updater's row and answers are installed although no role exists, so it is the missing
    // role, and not a missing hook, that holds the save back.
    GamePlayerMgr::FillMainRoleRow();
    CMainRole::InstallUpdaterAnswers();
    UIUpdate::Instance().NowSaveData(true);
    GameFrame::GetInstance().SendExitMsg();
    EXPECT_TRUE(UIUpdate::Instance().NowSaveData()) << "no role, no save";

    // The save request is still raised from the first half, so the same call, now with a role, has
    // to clear it. No map id has been set in this test, which leaves the current map at 0.
    const std::shared_ptr<CMainRole> role = MainRole();
    role->GetCharInfo().m_baseinfo->m_vecPos = stage::Vector3(9.0f, 0.0f, 9.0f);
    GameFrame::GetInstance().SendExitMsg();
    EXPECT_FALSE(UIUpdate::Instance().NowSaveData());
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_vecPos, stage::Vector3(9.0f, 0.0f, 9.0f)) << "map 0 stores nothing";
}

TEST_F(GameFlowTest, GateConnection) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    GameFrame& frame = GameFrame::GetInstance();
    // The success flag is raised by hand, so StartConnectToGate can return true although the
    // transport was not told to accept anything. ResetToDefaults takes the flag back before the
    // login checks.
    CGlobalVariables::g_bConnectSuccFlag = true;
    EXPECT_TRUE(frame.StartConnectToGate("10.1.1.1", 9100));
    CGlobalVariables::ResetToDefaults();
    EXPECT_TRUE(frame.login2LoginServer("hero", "pw", false));
    EXPECT_FALSE(frame.login2LoginServer("hero", "", false));
    // The port is still 0 here, even though 9100 was passed to StartConnectToGate above; 9200
    // appears only after ConnectGateServer has been given an address.
    EXPECT_EQ(frame.GatePort(), 0);

    // The last argument picks the connection, the same index that ConnectCalls is asked for. The
    // first one comes back from GateIP, which is therefore the number 3 and not an address; the
    // address is read from GateIPaddr.
    frame.ConnectGateServer(3, "", 9200, 1);
    EXPECT_TRUE(transport->ConnectCalls(1).empty()) << "an empty address does nothing";
    EXPECT_TRUE(frame.GateIPaddr().empty());
    frame.ConnectGateServer(3, "10.2.2.2", 9200, 1);
    ASSERT_EQ(transport->ConnectCalls(1).size(), 1u);
    EXPECT_EQ(transport->ConnectCalls(1)[0].host, "10.2.2.2");
    EXPECT_EQ(frame.GateIPaddr(), "10.2.2.2");
    EXPECT_EQ(frame.GatePort(), 9200);
    EXPECT_EQ(frame.GateIP(), 3);
}

}  // namespace
