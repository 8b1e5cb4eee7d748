// The game-state machine: the state table and the switch, construction with
// its grid and save blocks, the opening of the login state, the loading
// step, the three frame passes, the enter-world time-out and the way back
// to the login.

#include "GameFlowTestSupport.h"

#include <chrono>

#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "Utilites/Data/strDBType.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"

namespace {

using flowtest::GameFlowTest;
using flowtest::Log;
using stage::LogCapture;
using stage::LogLevel;
using GS = GameMain::eGameState;

GameMain& Main() { return GameMain::GetInstance(); }

TEST_F(GameFlowTest, EachStateRunsItsUpdateAndCountsTheWorldLoadedAsTheTableSays) {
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
        mainLog->clear();
        Main().SingletonUpdate(2.0f, 0.5f);
        const bool updated = !mainLog->empty() && mainLog->front() == "LogicCommon.Update(2.000000, 0.500000)";
        EXPECT_EQ(updated, row.update);
        if (!row.update && row.state != GameMain::eLoading) {
            EXPECT_TRUE(mainLog->empty());
        }
        EXPECT_EQ(GameMain::RunsGameMainUpdate(row.state), row.update);
        mainHost->sceneLoaded = false;
        EXPECT_EQ(Main().IsWorldLoadComplete(), row.loadedWithoutScene);
    }
    EXPECT_EQ(static_cast<int>(GameMain::eGameStateMax), 12);
}

TEST_F(GameFlowTest, TheSceneCountsAsLoadedOnlyWithTheRecordDoneAndTheCutScenesBound) {
    Main().SetGameState(GameMain::eGame);
    for (int mask = 0; mask < 8; ++mask) {
        mainHost->sceneLoaded = (mask & 1) != 0;
        Main().SceneProcessInfo().m_bDone = (mask & 2) != 0;
        mainHost->cutScenesBound = (mask & 4) != 0;
        EXPECT_EQ(Main().IsWorldLoadComplete(), mask == 7) << mask;
    }
}

TEST_F(GameFlowTest, ASwitchTellsTheHubOnceAndTheCurrentStateDoesNothing) {
    Main().SwitchGameState(GameMain::eLoadGameFirstData);
    EXPECT_TRUE(mainLog->empty());
    Main().SwitchGameState(GameMain::eSelect);
    Main().SwitchGameState(GameMain::eSelect);
    EXPECT_EQ(Main().GetGameState(), GameMain::eSelect);
    EXPECT_EQ(*mainLog, (Log{"SwitchGameStateUI 2 1"}));
}

TEST_F(GameFlowTest, TheMessageLayerFollowsTheState) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    LogCapture quiet;
    GameData::GetInstance().InitDataAndModule();
    EXPECT_FALSE(NetworkHelper::CanDoProcessMsg(1003)) << "nothing of the login passes while the data loads";
    Main().OpenGameLogicUI();
    EXPECT_TRUE(NetworkHelper::CanDoProcessMsg(1003));
}

TEST_F(GameFlowTest, ConstructionFillsTheGridRegistersTheSaveBlocksAndTakesTheDataLoadedCallback) {
    LogCapture log;
    GameMain& main = Main();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(main.GetGameState(), GameMain::eLoadGameFirstData);
    EXPECT_TRUE(main.IsAutoUpdate());
    const std::vector<stage::Vector2> grid{{3, 3}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}};
    EXPECT_EQ(main.RedPoints(), grid);
    EXPECT_EQ(main.BluePoints(), grid);

    DataBlockFactoryManager& blocks = DataBlockFactoryManager::GetInstance();
    std::vector<int> order;
    for (const auto& entry : blocks.GetAllIFactory()) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{9, 18, 10, 11, 12, 13, 16, 17}));
    for (int type : order) {
        EXPECT_EQ(blocks.GetTrueEnum(strDBType::ms_AllType[static_cast<std::size_t>(type)]), type);
    }
    EXPECT_EQ(blocks.GetTrueEnum("base"), 9);
    EXPECT_EQ(blocks.GetTrueEnum("master"), 18);
    for (int type : {14, 15}) EXPECT_FALSE(blocks.GetFactoryByType(type)) << type;

    main.UnInitDataBlock();
    EXPECT_EQ(blocks.GetAllIFactory().Count(), 0);
    EXPECT_EQ(blocks.GetAllFactory().Count(), 0);

    const std::function<void()>& loaded = GameLaunch::Instance().GetCallBackWhenDataLoaded();
    ASSERT_TRUE(loaded);
    loaded();
    EXPECT_EQ(main.GetGameState(), GameMain::eLogin) << "the callback is OpenGameLogicUI";
}

// Names its steps in the same log as the game log lines.
class LoggingSwitchHost : public flowtest::RecordingMainHost {
public:
    using RecordingMainHost::RecordingMainHost;
    void SwitchGameStateUI(int state, bool) override { DebugCustom::Log("switch " + std::to_string(state)); }
};

TEST_F(GameFlowTest, OpenGameLogicUILoadsTheXmlSwitchesToLoginAndCompletesTheStart) {
    GameMain::SetHost(std::make_shared<LoggingSwitchHost>(mainLog));
    GameData::GetInstance().RegisterAllTables();
    GameXMLMgr::Instance().AddFile("common.xml", R"(<Common><Bag MaxCount="7" MaxBag="8"/></Common>)");
    GameXMLMgr::Instance().SetStartupReader("UndueWordXML", [](const stage::NullableString&) {
        DebugCustom::Log("reader");
    });
    LogCapture log;
    Main().OpenGameLogicUI();
    EXPECT_EQ(Main().GetGameState(), GameMain::eLogin);
    EXPECT_EQ(CommonXML::Instance().m_nMaxItemBagCount, 7) << "the start-up readers got their files";
    EXPECT_EQ(ResourceManagerFactory::GCCount(), 1) << "GameData.InitCompleted ran";
    std::vector<std::string> steps;
    for (const std::string& line : log.Messages()) {
        if (line.starts_with("GameLog ") || line == "reader" || line.starts_with("switch ")) steps.push_back(line);
    }
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_TRUE(steps[0].starts_with("GameLog InitAllXml Time=")) << steps[0];
    EXPECT_EQ(std::vector<std::string>(steps.begin() + 1, steps.end()),
              (std::vector<std::string>{"reader", "GameLog SwitchGameState Login ", "switch 1", "GameLog InitCompleted"}));
}

// ---- the loading step

class LoadingStepTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        CWorldMapCfgTableFixture rows;
        rows.Row({{"m_nMapId", "1"}, {"m_fFightTitleSize", "5"}, {"m_fTitleRow", "8"}, {"m_fTitleCol", "1.5"}});
        rows.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}});
        rows.Row({{"m_nMapId", "11"}, {"m_nFightBack", "-1"}});
        rows.Row({{"m_nMapId", "12"}, {"m_nFightBack", "-2"}});
        rows.Row({{"m_nMapId", "13"}, {"m_nFightBack", "-3"}});
        const std::string text = rows.Text();
        auto table = std::static_pointer_cast<CWorldMapCfgTable>(CWorldMapCfgTable::CreateTable());
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
        ASSERT_TRUE(table->Load(std::span(bytes, text.size()), stage::TextEncoding::Utf8, CWorldMapCfgTable::kCsvName));
        CWorldMapCfgTable::m_instance = table;
        logo = stage::World::GetInstance().CreateNode(GameMain::kLogoName);
        Main().SetGameState(GameMain::eLoading);
        Main().SceneProcessInfo().m_bDone = true;
        mainHost->sceneLoaded = true;
    }
    // One update pass on the map; the state it ends in.
    GS Enter(int mapId) {
        GameLogicManager::GetInstance().SetCurMapID(mapId);
        Main().SetGameState(GameMain::eLoading);
        Main().SingletonUpdate(1.0f, 0.1f);
        return Main().GetGameState();
    }

    stage::SceneNode* logo = nullptr;
};

TEST_F(LoadingStepTest, TheMapsShowTypeChoosesTheState) {
    struct Case {
        int map;
        bool treasureHouse;
        bool petMap;
        GS state;
        eMapShowType show;
    };
    const Case cases[] = {
        {1, false, false, GameMain::eFight, eMapType_Fight},
        {13, false, false, GameMain::eProbe, eMapType_Explore},
        {13, true, true, GameMain::eTreasureHouse, eMapType_Explore},
        {13, false, true, GameMain::ePetProbe, eMapType_Explore},
        {12, false, false, GameMain::eProbe, eMapType_ExploreEx},
        {12, true, false, GameMain::eTreasureHouse, eMapType_ExploreEx},
        {11, false, false, GameMain::eGame, eMapType_Build},
        {10, true, true, GameMain::eGame, eMapType_MainCity},
        {99, false, false, GameMain::eGame, eMapType_MainCity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        mainHost->inTreasureHouse = c.treasureHouse;
        mainHost->inPetMap = c.petMap;
        logo->SetActive(true);
        mainLog->clear();
        LogCapture log;
        EXPECT_EQ(Enter(c.map), c.state);
        EXPECT_EQ(GameLogicManager::GetInstance().MapShowType(), c.show);
        EXPECT_FALSE(logo->ActiveSelf());
        EXPECT_EQ(*mainLog, (Log{"SwitchGameStateUI " + std::to_string(c.state) + " 1", "CheckShowDownloadFailed"}));
        // The unknown map has no row; the fight map's battle set-up finds no
        // formation of heroes.
        EXPECT_EQ(log.Count(LogLevel::Error), c.map == 99 || c.map == 1 ? 1u : 0u);
        if (c.map == 1) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, "info.m_dicTeamInfo.Count <= 0"));
        }
    }
}

TEST_F(LoadingStepTest, WithoutTheTableTheMapIsEnteredAsTheMainCity) {
    CWorldMapCfgTable::ResetStatics();
    LogCapture quiet;
    GameLogicManager::GetInstance().SetMapShowType(eMapType_Fight);
    EXPECT_EQ(Enter(1), GameMain::eGame);
    EXPECT_EQ(GameLogicManager::GetInstance().MapShowType(), eMapType_MainCity);
}

TEST_F(LoadingStepTest, WithoutTheScreenRegistryTheStoredShowTypeDecides) {
    mainHost->allUIDefines = false;
    GameLogicManager::GetInstance().SetMapShowType(eMapType_Fight);
    EXPECT_EQ(Enter(10), GameMain::eFight);
}

TEST_F(LoadingStepTest, TheLocalVersionEndsTheStepWithTheSwitch) {
    GlobleConfig::LocalVersion(true);
    EXPECT_EQ(Enter(1), GameMain::eFight);
    EXPECT_EQ(*mainLog, (Log{"SwitchGameStateUI 8 1"}));
}

TEST_F(LoadingStepTest, WhileTheSceneLoadsTheLoadingScreenGetsTheRecordEveryFrame) {
    mainHost->sceneLoaded = false;
    GlobleConfig::LocalVersion(true);  // the failure check runs in any version here
    LoadProcessInfo& record = Main().SceneProcessInfo();
    record.strCurInfo = "terrain";
    record.fPercent = 0.25f;
    EXPECT_EQ(Enter(1), GameMain::eLoading);
    record.fPercent = 0.5f;
    Main().SingletonUpdate(1.1f, 0.1f);
    EXPECT_EQ(*mainLog, (Log{"SetLoadingInfo terrain 0.250000", "CheckShowDownloadFailed",
                             "SetLoadingInfo terrain 0.500000", "CheckShowDownloadFailed"}));
    EXPECT_TRUE(logo->ActiveSelf());
}

// ---- the frame passes

TEST_F(GameFlowTest, UpdateWithoutAMainRoleStillRunsTheSharedLogic) {
    Main().Update(3.0f, 0.25f);
    EXPECT_EQ(*mainLog, (Log{"LogicCommon.Update(3.000000, 0.250000)"}));
}

TEST_F(GameFlowTest, UpdateWithAMainRoleStepsTheManagersInOrderFirst) {
    mainHost->mainRole = true;
    Main().Update(3.0f, 0.25f);
    const std::string t = "(3.000000, 0.250000)";
    EXPECT_EQ(*mainLog, (Log{"Monster" + t, "OtherPlayer" + t, "Pet" + t, "GroundItem" + t, "Hero" + t, "Npc" + t,
                             "SceneItem" + t, "GrowPlot" + t, "LogicCommon.Update" + t}));
}

TEST_F(GameFlowTest, TheHoldQueueMovesOnlyWhileTheMainRoleExists) {
    JasonMsgRouter& router = JasonMsgRouter::Instance();
    Main().SetGameState(GameMain::eLoading);
    Msg_S_C_AckReturnMainCity reply{JsonRaw{}};
    reply.Init(0);
    ASSERT_TRUE(router.CheckWaitMsg(&reply));
    Main().SetGameState(GameMain::eGame);
    Main().SingletonUpdate(1.0f, 0.1f);
    EXPECT_EQ(router.WaitingCount(), 1u);
    mainHost->mainRole = true;
    LogCapture quiet;
    Main().SingletonUpdate(1.1f, 0.1f);
    EXPECT_EQ(router.WaitingCount(), 0u);
}

TEST_F(GameFlowTest, TheBeforePassTracksTheSceneBlockOnlyWithAMainRole) {
    for (bool transparency : {false, true}) {
        GlobleConfig::s_bTransparentEnabled = transparency;
        mainHost->mainRole = false;
        EXPECT_FALSE(Main().ProcessTransparentObjs());
        Main().SingletonBeforeUpdate(1.0f, 0.1f);
        EXPECT_TRUE(mainLog->empty());
        mainHost->mainRole = true;
        mainHost->position = stage::Vector3(7.0f, 0.0f, 2.0f);
        EXPECT_FALSE(Main().ProcessTransparentObjs());
        Main().SingletonBeforeUpdate(1.0f, 0.1f);
        EXPECT_EQ(*mainLog, (Log{"UpdateCurSceneBlockName 7.000000"}));
        mainLog->clear();
    }
}

TEST_F(GameFlowTest, TheAfterPassReceivesTheWaitingFrames) {
    auto transport = std::make_shared<stage::LoopbackTransport>();
    CNetworkDLL::SetTransport(transport);
    LogCapture quiet;
    GameData::GetInstance().InitDataAndModule();
    transport->Connect("127.0.0.1", 7000, "", 0, 0);
    ASSERT_TRUE(transport->PeerWrite(msgtest::JsonFrame(1003, "{}"), 0));
    ASSERT_TRUE(transport->PeerWrite(msgtest::JsonFrame(1003, "{}"), 0));
    EXPECT_EQ(transport->PendingFrames(0), 2u);
    Main().SingletonAfterUpdate(1.0f, 0.1f);
    EXPECT_EQ(transport->PendingFrames(0), 0u);
}

// ---- the enter-world request and the way back

TEST_F(GameFlowTest, TheEnterWorldTimeOutFiresOnceAfterMoreThanFiveSeconds) {
    std::chrono::milliseconds now{100000};
    stage::FrameClock::GetInstance().SetMonotonicSource([&now] { return std::chrono::nanoseconds(now); });
    int fired = 0;
    Main().ReqEnterWorld(0, 42, [&fired] { ++fired; });
    Main().SetClickReqEnterWorld(true);
    Main().ReqEnterWorld(0, 42, [] { FAIL() << "a pending request keeps its callback"; });
    now += std::chrono::milliseconds(5000);
    Main().CheckReqEnterWorldTimeout();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(Main().IsClickReqEnterWorld());
    now += std::chrono::milliseconds(1);
    Main().CheckReqEnterWorldTimeout();
    Main().CheckReqEnterWorldTimeout();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Main().IsClickReqEnterWorld());

    // Without a callback the request is cleared silently.
    Main().SetClickReqEnterWorld(true);
    now += std::chrono::milliseconds(6000);
    LogCapture log;
    Main().CheckReqEnterWorldTimeout();
    EXPECT_FALSE(Main().IsClickReqEnterWorld());
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(fired, 1);
}

TEST_F(GameFlowTest, ExitGameCallBackCleansTheWorldAndReturnsToTheLogin) {
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainCamera");
    auto* camera = node->AddComponent<stage::CameraView>();
    camera->SetClipPlanes(0.3f, 1000.0f);
    GameData::GetInstance().SetGameMainCamera(camera);
    stage::SceneLook::GetInstance().fog = true;
    Main().SetGameState(GameMain::eGame);
    mainHost->mainRole = true;
    Main().ExitGameCallBack(true);
    EXPECT_EQ(*mainLog, (Log{"LeaveScene", "CleanMainRole 0", "CleanBiologyManager 1", "UnloadScene", "ClearMainRole",
                             "SwitchGameStateUI 1 1"}));
    EXPECT_EQ(Main().GetGameState(), GameMain::eLogin);
    EXPECT_FLOAT_EQ(camera->FarClip(), 300.0f);
    EXPECT_FALSE(stage::SceneLook::GetInstance().fog);
    stage::SceneLook::ResetInstance();

    // Without a role nothing leaves the scene; the rest runs as before.
    mainLog->clear();
    Main().ExitGameCallBack(false);
    EXPECT_EQ(mainLog->front(), "CleanMainRole 0");
    EXPECT_EQ(mainLog->size(), 4u) << "already in the login state: no second switch";
}

TEST_F(GameFlowTest, CleanAndTheSmallOperations) {
    Main().Clean(true);
    EXPECT_EQ(*mainLog, (Log{"CleanMainRole 0", "CleanBiologyManager 1"}));
    EXPECT_TRUE(Main().NetWork_Ping(1.0f, 2.0f));
    Main().UseChannelSDK = true;
    Main().UseChannelSDK_SetMainOBJ(nullptr);
    EXPECT_TRUE(Main().UseChannelSDK);
    Main().UseChannelSDK_SetMainOBJ(stage::World::GetInstance().CreateNode("SDK"));
    EXPECT_FALSE(Main().UseChannelSDK);
    std::string seen;
    Main().CallBackOnTestInUserInfo("none set");
    Main().SetCallBackOnTestInUserInfo([&seen](const std::string& s) { seen = s; });
    Main().CallBackOnTestInUserInfo("user");
    EXPECT_EQ(seen, "user");
}

}  // namespace
