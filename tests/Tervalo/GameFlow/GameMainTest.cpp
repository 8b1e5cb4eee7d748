// The game-state machine: the state table and the switch, construction with
// its grid and save blocks, the opening of the login state, the loading
// step, the three frame passes, the enter-world time-out and the way back
// to the login. It calls the real owners: the logic hub's switch, the
// scene manager, the cut scenes, the shared logic and the player manager.

#include "GameFlowTestSupport.h"

#include <chrono>

#include "HaldenEngine/CutScene/CutSceneHolder.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Camera/NearCameraTransparency.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/strDBType.h"
#include "tests/HaldenEngine/CutScene/CutScenePackSupport.h"
#include "tests/HaldenEngine/Scene/SceneLoadSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageBoxLogic.h"

namespace {

using flowtest::GameFlowTest;
using flowtest::Log;
using stage::LogCapture;
using stage::LogLevel;
using GS = GameMain::eGameState;

GameMain& Main() { return GameMain::GetInstance(); }

// The hub's screen switch names its start in the game log.
std::size_t Switches(const LogCapture& log) {
    std::size_t n = 0;
    // A match counts as 1, and the whole line has to be equal, not just part of it.
    for (const std::string& line : log.Messages()) n += line == "SwitchGameStateUI 1";
    return n;
}

// A second player beside the main role, which the clean-ups and the frame's
// player step remove.
constexpr std::uint64_t kOtherPlayer = 2002;
// The id differs from the main role's, so tests can watch this player go while the role is dealt
// with separately.
void OtherPlayer() { GamePlayerMgr::GetInstance().Create(tEntity_Class_Player, kOtherPlayer, 0); }
bool HasOtherPlayer() { return GamePlayerMgr::GetInstance().Get(kOtherPlayer) != nullptr; }

// The shared logic's frame step shows on the request lock: a step longer
// than its two seconds releases it.
bool StepsTheSharedLogic(const std::function<void()>& frame) {
    // The frame passed in has to use a step above two seconds, which is why the callers use 2.5.
    // With a shorter step the lock would hold and the result would be false even though the shared
    // logic ran.
    LogicCommonNet::IsLock(true);
    frame();
    const bool stepped = !LogicCommonNet::IsLock();
    // The lock is opened in either case so that a frame that did not step leaves nothing behind.
    LogicCommonNet::IsLock(false);
    return stepped;
}

TEST_F(GameFlowTest, EachStateRunsItsUpdateAndCountsTheWorldLoadedAsTheTableSays) {
    // The two flags are independent: eGame updates but does not count as loaded without a scene,
    // while eSelect does the reverse.
    struct Row {
        GS state;
        bool update;
        bool loadedWithoutScene;
    };
    const Row rows[] = {
        {GameMain::eLoadGameFirstData, false, false}, {GameMain::eLogin, true, false},
        {GameMain::eSelect, false, true},             {GameMain::eCreate, true, true},
        {GameMain::eLoading, false, false},           {GameMain::eGame, true, false},
        {GameMain::eArena, false, false},             {GameMain::eProbe, true, true},
        {GameMain::eFight, true, true},               {GameMain::eEditor, false, false},
        {GameMain::eTreasureHouse, true, true},       {GameMain::ePetProbe, true, true},
        {GameMain::eGameStateMax, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Main().SetGameState(row.state);
        // The update column is checked twice, by what a frame really does and by the answer of
        // RunsGameMainUpdate, so the two cannot drift apart.
        EXPECT_EQ(StepsTheSharedLogic([] { Main().SingletonUpdate(2.0f, 2.5f); }), row.update);
        EXPECT_EQ(Main().GetGameState(), row.state) << "no scene: the loading step waits";
        EXPECT_EQ(GameMain::RunsGameMainUpdate(row.state), row.update);
        EXPECT_EQ(Main().IsWorldLoadComplete(), row.loadedWithoutScene);
    }
    // The rows cover the 12 states and the end marker. A new state before the marker changes this
    // number and is a reminder to add its row.
    EXPECT_EQ(static_cast<int>(GameMain::eGameStateMax), 12);
}

TEST_F(GameFlowTest, ASwitchTellsTheHubOnceAndTheCurrentStateDoesNothing) {
    LogCapture log;
    // A fresh machine is already in this state, so the request is dropped before it reaches the
    // hub.
    Main().SwitchGameState(GameMain::eLoadGameFirstData);
    EXPECT_EQ(Switches(log), 0u);
    Main().SwitchGameState(GameMain::eSelect);
    Main().SwitchGameState(GameMain::eSelect);
    EXPECT_EQ(Main().GetGameState(), GameMain::eSelect);
    EXPECT_EQ(Switches(log), 1u);
}

TEST_F(GameFlowTest, TheMessageLayerFollowsTheState) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    LogCapture quiet;
    GameFrame::InitDataAndModule();
    // The machine still stands in eLoadGameFirstData here. The same message number passes once
    // OpenGameLogicUI has moved it to eLogin, so the filter depends on the state.
    EXPECT_FALSE(NetworkHelper::CanDoProcessMsg(1003)) << "nothing of the login passes while the data loads";
    Main().OpenGameLogicUI();
    EXPECT_TRUE(NetworkHelper::CanDoProcessMsg(1003));
}

TEST_F(GameFlowTest, ConstructionRegistersTheSaveBlocksAndTakesTheDataLoadedCallback) {
    // Capturing starts before the first use of the machine, so errors logged by its construction
    // are counted.
    LogCapture log;
    GameMain& main = Main();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(main.GetGameState(), GameMain::eLoadGameFirstData);
    EXPECT_TRUE(main.IsAutoUpdate());

    DataBlockFactoryManager& blocks = DataBlockFactoryManager::GetInstance();
    std::vector<int> order;
    for (const auto& entry : blocks.GetAllIFactory()) order.push_back(entry.first);
    // The list keeps the order of registration, not of the numbers: 18 comes second, right after
    // 9. A sorted container would fail here.
    EXPECT_EQ(order, (std::vector<int>{9, 18, 10, 11, 12, 13, 16, 17}));
    for (int type : order) {
        // The name that the type table gives for a number must lead back to the same number. The
        // two literal names below pin the mapping without using that table.
        EXPECT_EQ(blocks.GetTrueEnum(strDBType::ms_AllType[static_cast<std::size_t>(type)]), type);
    }
    EXPECT_EQ(blocks.GetTrueEnum("base"), 9);
    EXPECT_EQ(blocks.GetTrueEnum("master"), 18);
    for (int type : {14, 15}) EXPECT_FALSE(blocks.GetFactoryByType(type)) << type;

    // The blocks are held in two collections, and taking them down has to empty both.
    main.UnInitDataBlock();
    EXPECT_EQ(blocks.GetAllIFactory().Count(), 0);
    EXPECT_EQ(blocks.GetAllFactory().Count(), 0);

    // The launch chain's end opens the login on the registered machine.
    SingletonManager::GetInstance().AddSingleton(GameMain::kRegistryName, &main);
    // The login data is marked as received before the launch chain runs, so that its end finds the
    // flag set.
    LogicCommon::m_bRecvedLoginInfo = true;
    GameLaunch::Instance().RunGame();
    EXPECT_EQ(main.GetGameState(), GameMain::eLogin);
}

TEST_F(GameFlowTest, OpenGameLogicUILoadsTheXmlSwitchesToLoginAndCompletesTheStart) {
    GameFrame::RegisterAllTables();
    // The bag count of 7 is read back below, which shows that this file reached its reader.
    GameXMLMgr::Instance().AddFile("common.xml", R"(<Common><Bag MaxCount="7" MaxBag="8"/></Common>)");
    // This reader does nothing but log a line, so that its place among the start-up steps can be
    // seen.
    GameXMLMgr::Instance().SetStartupReader("UndueWordXML", [](const stage::NullableString&) {
        DebugCustom::Log("reader");
    });
    LogCapture log;
    Main().OpenGameLogicUI();
    EXPECT_EQ(Main().GetGameState(), GameMain::eLogin);
    EXPECT_EQ(CommonXML::Instance().m_nMaxItemBagCount, 7) << "the start-up readers got their files";
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1) << "GameData.InitCompleted ran";
    std::vector<std::string> steps;
    // Other log lines are left out, since only the order of these start-up steps matters.
    for (const std::string& line : log.Messages()) {
        if (line.starts_with("GameLog ") || line == "reader" || line == "SwitchGameStateUI 1") steps.push_back(line);
    }
    // This has to be an ASSERT, because the code after it reads the first element and would run
    // past the end of an empty list.
    ASSERT_EQ(steps.size(), 5u);
    // The first line ends with a measured time, so only its beginning can be compared. The rest
    // must match exactly, in this order: the reader, the switch to the login, the hub's switch and
    // the completed start.
    EXPECT_TRUE(steps[0].starts_with("GameLog InitAllXml Time=")) << steps[0];
    EXPECT_EQ(std::vector<std::string>(steps.begin() + 1, steps.end()),
              (std::vector<std::string>{"reader", "GameLog SwitchGameState Login ", "SwitchGameStateUI 1",
                                        "GameLog InitCompleted"}));
}

// ---- with a loaded scene

// A cut-scene pack of one template, "Intro".
constexpr const char* kCutPack = R"({"format": "stage.nodes/1", "root": {"name": "cut_package",
    "components": [{"type": "CutSceneHolder", "settings": {"CutScenes": ["Intro"]}}],
    "children": [{"name": "Intro", "active": false}]}})";

// The scene manager's scene 5, loaded, with one block around the origin (where
// a main role without a model stands), and the game flow's holders fresh.
class LoadedSceneTest : public scenetest::SceneLoadTest {
protected:
    // The game flow is reset before the scene fixture is built and again after that fixture is
    // torn down, so neither end sees holders left by another test.
    void SetUp() override {
        flowtest::ResetGameFlow();
        SceneLoadTest::SetUp();
        // The state machine registers the save's blocks, the scene manager
        // the configuration's.
        Main();
        scenetest::RegisterSceneBlocks();
        Row(5, 105)->iLightMapResID = -1;
        // The block is 40 wide around (10, 10), so it reaches from -10 to 30 on both ground axes
        // and holds the origin.
        Cfg(105, {scenetest::Scenery(1, "mdl_Scene_A", {10, 0, 10}, {40, 8, 40})});
        Mgr().GoScene(5, progress, 0);
        // A loaded scene is not enough, as the block's entity may be made some ticks later and the
        // tests look it up. If the wait fails, the fatal failure in SetUp keeps the test body from
        // running.
        ASSERT_TRUE(TickUntil([this] { return Mgr().IsLoaded() && Block() != nullptr; }));
    }
    void TearDown() override {
        SceneLoadTest::TearDown();
        flowtest::ResetGameFlow();
    }
    // The block's entity, once made.
    Entity* Block() {
        // Entries can be listed before their entity exists or is ready, so both are checked. The
        // result is null until one is ready, which is what the wait in SetUp relies on.
        for (const EntityMonoInfo& r : Mgr().GetQuadtree().GetmScenEntitiesObjs())
            if (r.GetEntity() != nullptr && r.GetEntity()->IsInited()) return r.GetEntity();
        return nullptr;
    }
    // The cut scene "Intro" loaded and not yet bound to the game's objects.
    static void LoadUnboundCut() {
        // The pack names its component by this string, so the maker must be in place before the
        // pack is handed over in OnResourceLoaded.
        stage::ComponentFactory::GetInstance().Replace("CutSceneHolder",
                                                       [] { return std::make_shared<CutSceneHolder>(); });
        CutSceneMgr& cuts = CutSceneMgr::GetInstance();
        cuts.OnResourceLoaded(cutscenetest::Pack(kCutPack));
        // Clearing first lets the helper run several times within one test and yields a newly
        // loaded, unbound cut each time.
        cuts.ClearCut();
        ASSERT_TRUE(cuts.LoadCut("Intro"));
    }
};

TEST_F(LoadedSceneTest, TheSceneCountsAsLoadedOnlyWithTheRecordDoneAndTheCutScenesBound) {
    // The state matters: the table test shows that eProbe and eFight count as loaded without any
    // scene, while eGame asks for one.
    Main().SetGameState(GameMain::eGame);
    for (int mask = 7; mask >= 0; --mask) {
        SCOPED_TRACE(mask);
        if ((mask & 1) == 0) Mgr().ClearSceneInfo();
        Main().SceneProcessInfo().m_bDone = (mask & 2) != 0;
        if ((mask & 4) == 0) {
            LoadUnboundCut();
        } else {
            CutSceneMgr::GetInstance().SetGameResBinded("Intro", true);
        }
        EXPECT_EQ(Main().IsWorldLoadComplete(), mask == 7);
    }
}

TEST_F(LoadedSceneTest, TheBeforePassTracksTheSceneBlockOnlyWithAMainRole) {
    // Both settings must give the same result, as tracking the block under the role does not
    // depend on the transparency switch.
    for (bool transparency : {false, true}) {
        GlobleConfig::s_bTransparentEnabled = transparency;
        EXPECT_FALSE(NearCameraTransparency::GetInstance().ProcessTransparentObjs());
        Main().SingletonBeforeUpdate(1.0f, 0.1f);
        EXPECT_EQ(Cur()->GetCurBlockName(), "") << "no main role";
        // The role has no model and stands at the origin, inside the block, so the next pass finds
        // a name where the one without a role found none.
        mainroletest::MasterWithData();
        EXPECT_FALSE(NearCameraTransparency::GetInstance().ProcessTransparentObjs());
        Main().SingletonBeforeUpdate(1.0f, 0.1f);
        EXPECT_EQ(Cur()->GetCurBlockName(), "mdl_Scene_A") << "the block under the main role";
        // The role is dropped and the scene loaded anew, so the second round starts with an empty
        // block name again.
        mainroletest::Forget();
        Mgr().ClearSceneInfo();
        Mgr().GoScene(5, progress, 0);
        ASSERT_TRUE(TickUntil([this] { return Mgr().IsLoaded() && Block() != nullptr; }));
    }
}

TEST_F(LoadedSceneTest, ExitGameCallBackCleansTheWorldAndReturnsToTheLogin) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainCamera");
    auto* view = node->AddComponent<stage::CameraView>();
    // The far plane of 1000 and the fog set below differ from what the exit leaves behind, 300 and
    // no fog, so both resets can be seen.
    view->SetClipPlanes(0.3f, 1000.0f);
    GameData::GetInstance().SetGameMainCamera(view);
    stage::SceneLook::GetInstance().fog = true;
    Main().SetGameState(GameMain::eGame);
    const std::shared_ptr<CMainRole> role = mainroletest::MasterWithData();
    OtherPlayer();
    LogCapture log;
    // A single call covers the whole way back: players, scene, camera, fog and state. The checks
    // that follow take them one by one.
    Main().ExitGameCallBack(true);
    EXPECT_FALSE(HasOtherPlayer()) << "the players are cleaned up";
    EXPECT_EQ(Cur(), nullptr) << "the scene is unloaded and forgotten";
    EXPECT_EQ(Mgr().GetCurSceneID(), SceneManager::kNoScene);
    EXPECT_EQ(Main().GetGameState(), GameMain::eLogin);
    EXPECT_EQ(Switches(log), 1u);
    EXPECT_FLOAT_EQ(view->FarClip(), 300.0f);
    EXPECT_FALSE(stage::SceneLook::GetInstance().fog);

    // Already in the login state: no second switch.
    Main().ExitGameCallBack(false);
    EXPECT_EQ(Switches(log), 1u);
}

// ---- the loading step

class LoadingStepTest : public LoadedSceneTest {
protected:
    void SetUp() override {
        LoadedSceneTest::SetUp();
        CWorldMapCfgTableFixture rows;
        // The title size, rows and columns make map 1 a fight map. For the others the m_nFightBack
        // value picks the kind: 0 is the main city, -1 a build map, -2 ExploreEx and -3 Explore.
        rows.Row({{"m_nMapId", "1"}, {"m_fFightTitleSize", "5"}, {"m_fTitleRow", "8"}, {"m_fTitleCol", "1.5"}});
        rows.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}});
        rows.Row({{"m_nMapId", "11"}, {"m_nFightBack", "-1"}});
        rows.Row({{"m_nMapId", "12"}, {"m_nFightBack", "-2"}});
        rows.Row({{"m_nMapId", "13"}, {"m_nFightBack", "-3"}});
        const std::string text = rows.Text();
        auto table = std::static_pointer_cast<CWorldMapCfgTable>(CWorldMapCfgTable::CreateTable());
        // The bytes point into the text, which has to stay alive until Load has returned.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        ASSERT_TRUE(table->Load(std::span(bytes, text.size()), stage::TextEncoding::Utf8, CWorldMapCfgTable::kCsvName));
        // The table is published only after it has loaded, as the ASSERT above leaves SetUp on a
        // failure.
        CWorldMapCfgTable::m_instance = table;
        logo = stage::World::GetInstance().CreateNode(GameMain::kLogoName);
        Main().SetGameState(GameMain::eLoading);
        // Together with the loaded scene this lets the loading step finish in a single pass. Tests
        // that want it to wait clear the scene.
        Main().SceneProcessInfo().m_bDone = true;
        // The hub's screen registry, without screens to find.
        {
            LogCapture quiet;
            GameLogicManager::GetInstance().InitAllLogicsData();
        }
        // The download-failure check shows the message box; the loader failed.
        ASSERT_NE(screendoc::LoadScreen("MessageBox"), nullptr);
        box.InitLogic("MessageBox");
        box.SetVisible(false);
        // The registry keeps the address of the fixture's own box, which is how a test can ask
        // whether the check has shown it.
        boxHost->registry[eUI_MessageBox] = &box;
        logictest::Install(boxHost);
        // Cached screen lookups are dropped so that the check finds this box and not one from an
        // earlier test.
        LogicInstanceCaches::ResetCaches();
        // Both flags are needed for the failure check to show its box, which makes the box a sign
        // that the step reached the check.
        GlobleConfig_IP::m_bUseDownloadScene = true;
        GlobleConfig::m_bDownLoadFailed = true;
    }
    // One update pass on the map; the state it ends in.
    GS Enter(int mapId) {
        GameState::GetInstance().SetCurMapID(mapId);
        // A finished pass leaves the machine in another state, and only eLoading runs the loading
        // step, so it is set anew for each entry.
        Main().SetGameState(GameMain::eLoading);
        Main().SingletonUpdate(1.0f, 0.1f);
        return Main().GetGameState();
    }
    // The download-failure check of the step showed its box; the box goes
    // and the check is armed again for the next frame.
    bool CheckedTheDownload() {
        // The answer has to be read first, because the next call hides the box.
        const bool shown = box.IsShow();
        box.ClearEnable();
        LogicCommon::Instance().ReqEnter(true);
        return shown;
    }

    stage::SceneNode* logo = nullptr;
    MessageBoxLogic box;
    std::shared_ptr<logictest::ScreenRows> boxHost = std::make_shared<logictest::ScreenRows>();
};

TEST_F(LoadingStepTest, TheMapsShowTypeChoosesTheState) {
    struct Case {
        int map;
        bool role;
        int treasureHouseMap;
        int petMap;
        GS state;
        eMapShowType show;
    };
    // The treasure house and pet ids count only on exploration maps and only with a main role, and
    // the treasure house is asked first: map 13 with both ids set gives eTreasureHouse, and
    // without a role it gives eProbe. Map 10 stays eGame even when both ids name it. Map 99 has no
    // row and is entered as the main city, with an error.
    const Case cases[] = {
        {1, true, 0, 0, GameMain::eFight, eMapType_Fight},
        {13, true, 0, 0, GameMain::eProbe, eMapType_Explore},
        {13, true, 13, 13, GameMain::eTreasureHouse, eMapType_Explore},
        {13, true, 0, 13, GameMain::ePetProbe, eMapType_Explore},
        {13, false, 13, 13, GameMain::eProbe, eMapType_Explore},
        {12, true, 0, 0, GameMain::eProbe, eMapType_ExploreEx},
        {12, true, 12, 0, GameMain::eTreasureHouse, eMapType_ExploreEx},
        {11, true, 0, 0, GameMain::eGame, eMapType_Build},
        {10, true, 10, 10, GameMain::eGame, eMapType_MainCity},
        {99, true, 0, 0, GameMain::eGame, eMapType_MainCity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        // The role outlives a round of the loop, so each case either makes it or removes it.
        if (c.role) {
            mainroletest::MasterWithData();
        } else {
            mainroletest::Forget();
        }
        CommonXML::Instance().m_sTHouseCfg.nMapID = c.treasureHouseMap;
        CommonXML::Instance().m_sPetCfg.nPetMapID = c.petMap;
        // The pass before has hidden the logo, so it must be shown again for the check to mean
        // something.
        logo->SetActive(true);
        LogCapture log;
        EXPECT_EQ(Enter(c.map), c.state);
        EXPECT_EQ(GameState::GetInstance().MapShowType(), c.show);
        EXPECT_FALSE(logo->ActiveSelf());
        EXPECT_EQ(Switches(log), 1u);
        EXPECT_TRUE(CheckedTheDownload());
        EXPECT_EQ(log.Contains(LogLevel::Error, "no world-map row for map 99"), c.map == 99);
    }
}

TEST_F(LoadingStepTest, WithoutTheTableTheMapIsEnteredAsTheMainCity) {
    // This takes away the table that SetUp published. The stored kind is set to a fight first, so
    // the main city at the end shows that the step replaced it and did not just keep it.
    CWorldMapCfgTable::ResetStatics();
    LogCapture quiet;
    GameLogicManager::GetInstance().SetMapShowType(eMapType_Fight);
    EXPECT_EQ(Enter(1), GameMain::eGame);
    EXPECT_EQ(GameState::GetInstance().MapShowType(), eMapType_MainCity);
}

TEST_F(LoadingStepTest, WithoutTheScreenRegistryTheStoredShowTypeDecides) {
    // The new manager has no screen registry. Map 10 would be the main city by its row, so ending
    // in eFight proves that the stored kind was used instead.
    GameLogicManager::ResetInstance();
    ASSERT_EQ(GameLogicManager::GetInstance().UILogic(), nullptr);
    LogCapture quiet;
    GameLogicManager::GetInstance().SetMapShowType(eMapType_Fight);
    EXPECT_EQ(Enter(10), GameMain::eFight);
}

TEST_F(LoadingStepTest, TheLocalVersionEndsTheStepWithTheSwitch) {
    GlobleConfig::LocalVersion(true);
    LogCapture log;
    // The state and the switch are the same as in other versions; only what follows the switch is
    // left out.
    EXPECT_EQ(Enter(1), GameMain::eFight);
    EXPECT_EQ(Switches(log), 1u);
    EXPECT_FALSE(CheckedTheDownload()) << "the step ends before the download check";
}

TEST_F(LoadingStepTest, WhileTheSceneLoadsTheStepWaitsAndChecksTheDownloadEveryFrame) {
    // Without a loaded scene the step cannot finish, so the state, the logo and the hub stay
    // untouched.
    Mgr().ClearSceneInfo();
    GlobleConfig::LocalVersion(true);  // the failure check runs in any version here
    LogCapture log;
    EXPECT_EQ(Enter(1), GameMain::eLoading);
    EXPECT_TRUE(CheckedTheDownload());
    // The helper armed the check again, so a second box shows that the check runs in the second
    // waiting frame too, and not just in the first.
    Main().SingletonUpdate(1.1f, 0.1f);
    EXPECT_TRUE(CheckedTheDownload());
    EXPECT_EQ(Main().GetGameState(), GameMain::eLoading);
    EXPECT_EQ(Switches(log), 0u);
    EXPECT_TRUE(logo->ActiveSelf());
}

// ---- the frame passes

TEST_F(GameFlowTest, UpdateStepsTheManagersOnlyWithAMainRoleAndTheSharedLogicAlways) {
    OtherPlayer();
    // Removing only marks the player; it is gone after the manager's next step. That delay is what
    // makes the step visible here.
    GamePlayerMgr::GetInstance().RemovePlayer(kOtherPlayer);
    EXPECT_TRUE(StepsTheSharedLogic([] { Main().Update(3.0f, 2.5f); }));
    EXPECT_TRUE(HasOtherPlayer()) << "without a main role the player manager is not stepped";
    mainroletest::MasterWithData();
    // The same frame with a main role now steps the player manager as well, while the shared logic
    // ran both times.
    EXPECT_TRUE(StepsTheSharedLogic([] { Main().Update(3.0f, 2.5f); }));
    EXPECT_FALSE(HasOtherPlayer()) << "the player manager's step removed the killed player";
}

TEST_F(GameFlowTest, TheHoldQueueMovesOnlyWhileTheMainRoleExists) {
    JasonMsgRouter& router = JasonMsgRouter::Instance();
    // The reply is held back because it arrives while the world loads; a true result means that
    // the router has queued it.
    Main().SetGameState(GameMain::eLoading);
    Msg_S_C_AckReturnMainCity reply{JsonRaw{}};
    reply.Init(0);
    ASSERT_TRUE(router.CheckWaitMsg(&reply));
    // The state now lets the update run, so the missing main role is the only thing left that
    // keeps the message waiting.
    Main().SetGameState(GameMain::eGame);
    Main().SingletonUpdate(1.0f, 0.1f);
    EXPECT_EQ(router.WaitingCount(), 1u);
    mainroletest::MasterWithData();
    LogCapture quiet;
    Main().SingletonUpdate(1.1f, 0.1f);
    EXPECT_EQ(router.WaitingCount(), 0u);
}

TEST_F(GameFlowTest, TheAfterPassReceivesTheWaitingFrames) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    LogCapture quiet;
    GameFrame::InitDataAndModule();
    transport->Connect("127.0.0.1", 7000, "", 0, 0);
    // Two frames are written from the far end so that the test can tell a pass that drains the
    // queue from one that takes a single frame.
    ASSERT_TRUE(transport->PeerWrite(msgtest::JsonFrame(1003, "{}"), 0));
    ASSERT_TRUE(transport->PeerWrite(msgtest::JsonFrame(1003, "{}"), 0));
    // This makes sure that the frames are really waiting; otherwise the zero after the pass would
    // prove nothing.
    EXPECT_EQ(transport->PendingFrames(0), 2u);
    Main().SingletonAfterUpdate(1.0f, 0.1f);
    EXPECT_EQ(transport->PendingFrames(0), 0u);
}

// ---- the way back

TEST_F(GameFlowTest, CleanAndTheSmallOperations) {
    mainroletest::MasterWithData();
    OtherPlayer();
    // The players go with the argument false as well.
    Main().Clean(false);
    EXPECT_FALSE(HasOtherPlayer()) << "the players are cleaned up";
    Main().UseChannelSDK = true;
    // A null object leaves the switch as it was. Only a real node, as in the second call, turns it
    // off.
    Main().UseChannelSDK_SetMainOBJ(nullptr);
    EXPECT_TRUE(Main().UseChannelSDK);
    Main().UseChannelSDK_SetMainOBJ(stage::World::GetInstance().CreateNode("SDK"));
    EXPECT_FALSE(Main().UseChannelSDK);
}

}  // namespace
