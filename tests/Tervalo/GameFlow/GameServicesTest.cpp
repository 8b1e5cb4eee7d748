// The game's answers in the seams of the lower layers: the control replies'
// latch, the error lock on the loopback transport, the reply router's
// table, the background downloader's answers and the screen base's rows.

#include "Tervalo/GameFlow/GameServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Launcher/LauncherLog.h"
#include "ComposedGameTestSupport.h"
#include "FightHostsTestSupport.h"
#include "HubTestSupport.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/StreamTransport.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ProgressBar.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/GameFlow/GameBackDownLoadHost.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/ControlMsgHooks.h"
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx.h"
#include "Tervalo/Messages/Msg_S_C_Control_CDCodeEx1.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Shops/FundNet.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CPreloadResourceTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Time/CServerTime.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Messages/Msg_S_C_AckBossBox.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Platform/FennicSDKBridge.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Stage/net/TestPeer.h"
#include "tests/Tervalo/Logic/SoundPlaysSupport.h"

namespace {

using namespace std::chrono_literals;
using hubtest::HubTest;
using hubtest::Log;

// Runs the lower layers with the real game behind them: GameServices::Install fills their seams,
// and each test then calls in on one side and checks the effect on the other. Messages go in
// through ProcessMsg or the reply router, and the results are read from the hub, the main role,
// the server clock or static flags. Nearly all of this state lives in singletons and statics, so
// tests that create a main role destroy it again. The base fixture is set up before the install
// and torn down after it is undone.
class GameServicesTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        GameServices::Install();
    }
    void TearDown() override {
        // The install is undone while the base fixture's world still stands, the reverse of the
        // order in SetUp.
        composedtest::UndoInstall();
        HubTest::TearDown();
    }
};

// The box list reaches the hub through the routing table, which keeps it as
// the ground items' boss drop points.
TEST_F(GameServicesTest, TheBossBoxListReachesTheHub) {
    // The second box has no "5ID", which shows that a box needs just its "6PD" to be kept as a
    // drop point.
    auto reply = bodies::Reply<Msg_S_C_AckBossBox>(Msg_S_C_AckBossBox::kMsgType,
                                                   R"({"1BO":[{"6PD":"40001","5ID":"1101"},{"6PD":"40002"}]})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*reply));
    std::vector<std::int32_t> tiles;
    // The "6PD" texts arrive as tile numbers in the order of the reply, so "40001" and "40002"
    // become 40001 and 40002.
    for (const SceneItemPoint& point : GameItemMgr::BossDropItemPoints()) tiles.push_back(point.m_iTileIndex);
    EXPECT_EQ(tiles, (std::vector<std::int32_t>{40001, 40002}));
    EXPECT_FALSE(GameItemMgr::IsBossDropPoint(0));
}

// The shared state sees the hub's map, and the shared helpers hand the
// server's map key to the hub.
TEST_F(GameServicesTest, TheSharedStateSeesTheHubsMapAndTheMapKeyGoesToTheHub) {
    GameState::GetInstance().SetCurMapID(7);
    EXPECT_EQ(GameState::GetInstance().CurMapID(), 7);
    EXPECT_FALSE(GameState::IsAutoGenMap(7)) << "no map tables";

    // The factories must be registered before CreateMaster, because the role's data blocks, such
    // as m_waroffoginfo below, are made through them.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    const auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    auto record = std::make_shared<CMapInfo>();
    // The map data and the test share this record, so a key written through the hub can be read
    // from the local pointer.
    role->GetCharInfo().m_waroffoginfo->m_MapData.Set(7, record);
    // The first argument finds the record stored under map 7, and the second becomes its key.
    LogicCommon::CheckMapKey(7, 4242, true);
    EXPECT_EQ(record->m_lMapKey, 4242);
    role->Destroy();
    GamePlayerMgr::GetInstance().CleanUp(false);
}

// The main role's save takes the device id of the platform bridge into its
// base block, once, as the save's data check fills what is missing.
TEST_F(GameServicesTest, TheSavesBaseBlockTakesThePlatformsDeviceId) {
    // The bridge's answer is stored under the full class name and the method name, so both must
    // match what the game asks for. It is in place before the role exists.
    fx.Bridge().SetAnswer(FennicSDKBridge::FullClassName(FennicSDKBridge::kSdkClass), "GetUniqueID",
                          stage::BridgeValue(std::string("device-42")));
    GameMain::GetInstance().InitDataBlock();
    const auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    BaseDataInfo* base = role->GetCharInfo().m_baseinfo;
    ASSERT_NE(base, nullptr);
    // Creating the role does not ask the platform; the id is still empty here and appears with
    // CheckData.
    EXPECT_TRUE(base->m_strDeviceID.empty());
    role->CheckData();
    EXPECT_EQ(base->m_strDeviceID, "device-42");
    role->Destroy();
    GamePlayerMgr::GetInstance().CleanUp(false);
    // Pairs with InitDataBlock above, and comes after the role that used the blocks is gone.
    GameMain::GetInstance().UnInitDataBlock();
}

// With no preload type and no necessary file the shared rules answer the
// stage's end, drawn on the chain's own bar.
TEST_F(GameServicesTest, TheSharedTableRulesDrawOnTheLoadChainsBar) {
    // The bar is found by its node name, so the node must carry kLogoSliderName and exist before
    // the percentage is calculated.
    auto* bar = stage::World::GetInstance().CreateNode(GameLaunch::kLogoSliderName)->AddComponent<stage::ProgressBar>();
    LoadTable<CPreloadResourceTable>(CPreloadResourceTableFixture());
    TableCommon::Instance().CalcLoadPercent();
    // The expected value is read from the stage's own entry, so the test holds if that stage's
    // percentage is changed.
    EXPECT_FLOAT_EQ(bar->Value(), LauncherLog::Instance().GetStageInfo(eResLoadStage_Other_Objects)->m_fPercent);
}

TEST_F(GameServicesTest, TheFirstControlReplyTakesTheHelpersLatchOnce) {
    int launches = 0;
    // The hub's launch check is replaced by a counter, which makes a second launch visible.
    LogicCommonRows::Hub().checkMsg = [&] { ++launches; };
    Msg_S_C_Control_CDCodeEx1 first;
    first.stWorkType = 1;
    first.stOpenResServer = 1;
    first.ProcessMsg();
    EXPECT_TRUE(LogicCommon::m_bRecvedLoginInfo);
    EXPECT_TRUE(LogicCommon::m_bVerifyResource);
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_EQ(launches, 1);

    // These values are the opposite of the first reply's. If the reply were applied again,
    // m_bVerifyResource would turn false and launches would reach 2.
    Msg_S_C_Control_CDCodeEx1 again;
    again.stWorkType = 0;
    again.stOpenResServer = 0;
    again.ProcessMsg();
    // The latch is shared by both reply types: a CDCodeEx arriving after a CDCodeEx1 is ignored as
    // well.
    Msg_S_C_Control_CDCodeEx other;
    other.stWorkType = 0;
    other.ProcessMsg();
    EXPECT_TRUE(LogicCommon::m_bVerifyResource) << "later replies change nothing";
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_EQ(launches, 1);
}

TEST_F(GameServicesTest, AlwaysSkinTurnsTheAlternateModeOn) {
    // This has to be set before the reply, since the first reply is the one that settles the
    // modes. The work type is 1 as in the test above, where m_bComCore stayed false without this
    // flag.
    LogicCommon::bAlwaysSkin = true;
    Msg_S_C_Control_CDCodeEx reply;
    reply.stWorkType = 1;
    reply.ProcessMsg();
    EXPECT_TRUE(CommonDefine::m_bComCore);
    EXPECT_TRUE(LogicCommon::m_bRecvedLoginInfo);
    EXPECT_FALSE(LogicCommon::m_bVerifyResource);
}

TEST_F(GameServicesTest, TheCreatureBaseReadsTheGamesStateAndTheFightsPause) {
    // The state can be set directly or through a switch, and GameState has to report both, so the
    // test goes through each way in turn.
    GameMain::GetInstance().SetGameState(GameMain::eProbe);
    EXPECT_EQ(GameState::GetInstance().GetGameState(), GameMain::eProbe);
    GameMain::GetInstance().SwitchGameState(GameMain::eGame);
    EXPECT_EQ(GameState::GetInstance().GetGameState(), GameMain::eGame) << "a switch is what the features read";
    EXPECT_FALSE(GameState::GetInstance().IsFightPaused()) << "no battle core, nothing paused";
    // Without a battle core the phalanx is null, so a caller has to check it before use.
    EXPECT_EQ(GameState::GetInstance().FightPhalanx(), nullptr);
}

TEST_F(GameServicesTest, TheMainRoleAndThePlayersAskTheGame) {
    // Null is the normal answer until something has been picked, and callers must expect it.
    EXPECT_EQ(CPlayer::CurrentPick(), nullptr) << "the pointer has not picked";
    GameState::GetInstance().SetCurMapID(7);
    EXPECT_EQ(GameState::GetInstance().CurMapID(), 7);
}

// The game's answers with the server the login screens will select.
struct ServerAtPeer final : GameMsgMgrServices {
    explicit ServerAtPeer(int port) : port(port) {}
    // Gives the message manager a server without any login screen having run. Both address and
    // port pairs point at the same local peer, so whichever one the manager uses ends up there.
    std::optional<SelectedServer> GetSelectServerInfo() override {
        return SelectedServer{3, "127.0.0.1", port, "127.0.0.1", port, "", 0};
    }
    int port;
};

TEST_F(GameServicesTest, AGameErrorStopsTheMessageManagerOnTheLoopback) {
    nettest::TestPeer peer;
    stage::StreamTransportOptions o;
    o.connectTimeout = 2000ms;
    // The transport is chosen before InitSocket, and the services follow before the first frame is
    // run, so the connection is made with the stream transport and to the peer.
    CNetworkDLL::SetTransport(std::make_shared<stage::StreamTransport>(o));
    NetworkHelper::InstallCallBacks();
    NetworkUtility::InitSocket();
    NetworkWiring::Install();
    MsgMgr::GetInstance().SetServices(std::make_shared<ServerAtPeer>(peer.Port()));
    const auto send = [] { MsgMgr::GetInstance().InsertMsg(NetworkUtility::CreateMsg(94)); };
    // One round runs the manager's update, then the receive side, then sleeps. The sleep is needed
    // because the connection works in real time, whatever frame time is passed in.
    const auto frames = [](int n) {
        for (int i = 0; i < n; ++i) {
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            NetworkUtility::RecvMessage(0);
            std::this_thread::sleep_for(2ms);
        }
    };
    send();
    bool sent = false;
    // Connecting takes an unknown number of frames, so this polls up to 500 times and stops once
    // message 94 arrives. Frames with other numbers are read and passed over.
    for (int i = 0; i < 500 && !sent; ++i) {
        frames(1);
        while (auto f = peer.ReadFrame(1ms)) sent = sent || nettest::FrameNumber(*f) == 94;
    }
    // Without this proof that messages get through, the silence after the error could just mean
    // that the connection was never made.
    ASSERT_TRUE(sent) << "the connection works";
    // The queue may already hold something, so its length is remembered and the final check
    // compares against it instead of against a fixed number.
    const std::int32_t waiting = MsgMgrInstance::GetInstance().m_lstMsg.Count();

    LogicCommonNet::GameError(false);
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    send();
    // A hundred rounds sleep for at least 200 ms, ample time for a message to show up on the
    // loopback if sending were still allowed.
    frames(100);
    while (auto f = peer.ReadFrame(50ms)) EXPECT_NE(nettest::FrameNumber(*f), 94) << "nothing more is sent";
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.Count(), waiting + 1) << "it waits in the queue";
}

TEST_F(GameServicesTest, TheRoutersTableReachesTheServerClockAndLogsAnOwnerWithoutEntry) {
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    Msg_S_C_ServerTime reply(JsonRaw{});
    // The reply is filled from JSON text first; Init and InitJson then run before routing, which
    // hands the parsed time on to the server clock.
    ASSERT_TRUE(reply.ReadJsonText(R"({"1TE":"Mon Jan 05 10:00:00 2026","2SE":"123"})"));
    reply.Init(0);
    reply.InitJson();
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(reply));
    EXPECT_EQ(CServerTime::Instance().GetServerTime().ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-05 10:00:00");

    FundNet::ResetInstance();  // the fund's entry out of the table: 1341 has no owner now
    // The capture must exist before the routing call, because the warning is checked through it
    // afterwards.
    stage::LogCapture capture(false);
    std::unique_ptr<MsgBase> unowned = NetworkMsg::GetMsgByType(1341);
    ASSERT_NE(unowned, nullptr);
    unowned->Init(0);
    // A reply whose owner has no entry is reported by a false result and a warning naming the
    // owner and the number, not by a crash.
    EXPECT_FALSE(JasonMsgRouter::Instance().ProcessJasonMsg(*unowned));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "no handler installed for FundNet.ProcessMsg (reply 1341)"));
}

TEST_F(GameServicesTest, TheBackgroundDownloaderWaitsForTheHubAndTheRoleAndALocalNetwork) {
    GlobleConfig_IP::m_bUseDownloadScene = true;
    BackDownLoadMgr& mgr = BackDownLoadMgr::Instance();
    mgr.LoadXML(stage::NullableString(R"(<list><scene name="town"><file path="res/mdl_a.bundle"/></scene></list>)"));
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaLocalAreaNetwork);
    // Five checks of 1.0 second run in this test, but the timer ends at 1.0: just the fourth, with
    // the hub set up, a main role present and a local network, is counted.
    mgr.CheckBackDownLoad(1.0f);
    MainRole(true);
    mgr.CheckBackDownLoad(1.0f);
    EXPECT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 0.0f) << "idle before the hub's set-up";
    Hub().InitAllLogicsData();
    // The role is taken away again so that the missing role is the one condition left unmet.
    MainRole(false);
    mgr.CheckBackDownLoad(1.0f);
    EXPECT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 0.0f) << "idle without a main role";
    MainRole(true);
    mgr.CheckBackDownLoad(1.0f);
    EXPECT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 1.0f) << "counting on the local network";
    stage::AppInfo::GetInstance().SetReachability(stage::NetworkReachability::ViaCarrierDataNetwork);
    mgr.CheckBackDownLoad(1.0f);
    // Losing the local network stops the timer without clearing it, so the second already counted
    // is kept.
    EXPECT_EQ(BackDownLoadMgr::m_fCheckBackDownLoadTime, 1.0f) << "frozen on mobile data";

    GameBackDownLoadHost host;
    // A missing table gives a null string and not an empty one, and so does an id without a row,
    // such as 11 below.
    EXPECT_TRUE(host.WorldMapSceneName(10).IsNull()) << "no table";
    CWorldMapCfgTableFixture rows;
    rows.Row({{"m_nMapId", "10"}, {"m_strSceneName", "Town_01"}});
    LoadTable<CWorldMapCfgTable>(rows);
    EXPECT_EQ(host.WorldMapSceneName(10), stage::NullableString("Town_01"));
    EXPECT_TRUE(host.WorldMapSceneName(11).IsNull());
}

TEST_F(GameServicesTest, TheScreenBaseFindsTheHubsRegistry) {
    BuildScreens();
    EXPECT_TRUE(Logic::IsHubInited());
    // The module must be shown to exist first, because two null pointers would also compare equal
    // in the next check.
    ASSERT_NE(Hub().FindLogicModule(eUI_Shop), nullptr);
    EXPECT_EQ(Logic::FindLogicModule(eUI_Shop), Hub().FindLogicModule(eUI_Shop));
    EXPECT_EQ(Logic::FindLogicModule(eUI_Guide), Hub().FindLogicModule(eUI_Guide));
    // The sound table is prepared with row 7 before the press, and the recorded list must then
    // hold exactly that one play.
    soundplays::Plays plays({7});
    Hub().FindLogicModule(eUI_Shop)->OnBtnPress(nullptr, true);
    EXPECT_EQ(plays.Rows(), std::vector<std::int32_t>{7}) << "the press sound plays the table's row";
}

TEST_F(GameServicesTest, TheServerClocksStepReachesTheScreenUpdaterAndTheBarInstallsItsRedraw) {
    BuildScreens();
    // Building the screens is what fills this redraw row; an empty call would mean that the bar
    // had not installed it.
    EXPECT_TRUE(UIUpdate::Instance().RedrawRow(1).call);
    const auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    if (BaseDataInfo* base = role->GetCharInfo().m_baseinfo) base->m_bFirstGame = false;  // past the first game
    // Both requests are raised by hand so that their clearing can be seen. One step of the server
    // clock has to reach the updater and take both down.
    UIUpdate::Instance().NowSaveData(true);
    UIUpdate::Instance().NowUpdateAlert(true);
    CServerTime::Instance().RefreshTime_1sec(1.0f);
    EXPECT_FALSE(UIUpdate::Instance().NowSaveData());
    EXPECT_FALSE(UIUpdate::Instance().NowUpdateAlert());
    role->Destroy();
    GamePlayerMgr::GetInstance().CleanUp(false);
}

}  // namespace
