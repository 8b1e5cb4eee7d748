// The message manager's frame pass against the loopback transport, with a
// manual millisecond clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Shops/ShopNet.h"
#include "Utilites/Net/ServerWatch.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"
#include "Utilites/Streams/NativeCursor.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

using msgtest::MsgMgrFixture;
using Outcome = stage::LoopbackTransport::ConnectOutcome;

class MsgMgrTest : public MsgMgrFixture {
protected:
    void TearDown() override {
        // The request lock a test's request took.
        LogicCommonNet::ResetInstance();
        MsgMgrFixture::TearDown();
    }

    // Connected with an empty queue and the first ping already sent.
    void ConnectIdle() {
        Mgr().OnConnectServer();
        ASSERT_TRUE(NetworkUtility::IsConnected(0));
        Frame();  // the first ping is queued at once
        Frame();  // and sent
        ASSERT_EQ(Sent(), std::vector<int>{4});
        ASSERT_TRUE(Queued().empty());
    }
};

TEST_F(MsgMgrTest, SendsOneQueuedRequestPerFrameWhileConnected) {
    Mgr().InsertMsg(Request(46));
    Mgr().InsertMsg(Request(46));
    Frame();  // connects; the ping joins the queue behind the two requests
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Queued(), (std::vector<int>{46, 46, 4}));
    Frame();
    EXPECT_EQ(Sent(), std::vector<int>{46});
    Frame();
    EXPECT_EQ(Sent(), std::vector<int>{46});
    Frame();
    EXPECT_EQ(Sent(), std::vector<int>{4});
    Frame();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgMgrTest, SendingForbiddenKeepsTheQueueInOrder) {
    ConnectIdle();
    Mgr().SetCanSendMsg(false);
    Mgr().InsertMsg(Request(46));
    Mgr().InsertMsg(Request(94));
    Frame();
    Frame();
    EXPECT_TRUE(Sent().empty());
    Mgr().SetCanSendMsg(true);
    Frame();
    Frame();
    EXPECT_EQ(Sent(), (std::vector<int>{46, 94}));
}

TEST_F(MsgMgrTest, ARefusedSendLeavesTheQueue) {
    ConnectIdle();
    Mgr().InsertMsg(Request(46));
    transport->SetSendFails(true);
    Frame();
    EXPECT_TRUE(Queued().empty());
    transport->SetSendFails(false);
    Frame();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MsgMgrTest, ConnectsAtMostEveryTenSecondsWhileRequestsWait) {
    transport->SetConnectOutcome(Outcome::Refuse);
    Mgr().InsertMsg(Request(46));
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u);
    now += 9999;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u);
    now += 1;  // 10,000 ms: this frame only re-arms the throttle
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u);
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    // Nothing waits: nothing connects, however long.
    Queues().m_lstMsg.Clear();
    now += 100000;
    Frame();
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
}

TEST_F(MsgMgrTest, ConnectsToTheSelectedServer) {
    Mgr().ConnectServer();
    ASSERT_EQ(transport->ConnectCalls(0).size(), 1u);
    auto call = transport->ConnectCalls(0).back();
    EXPECT_EQ(call.host, "10.0.0.1");
    EXPECT_EQ(call.port, 9000);
    EXPECT_EQ(call.backHost, "10.0.0.2");
    EXPECT_EQ(call.backPort, 9001);
    EXPECT_EQ(Mgr().LastConnectServerID(), 7);

    // The alternate-content mode takes its own address for both.
    CommonDefine::m_bComCore = true;
    services->server->nServerID = 8;
    Mgr().ConnectServer();
    call = transport->ConnectCalls(0).back();
    EXPECT_EQ(call.host, "10.0.0.3");
    EXPECT_EQ(call.port, 9002);
    EXPECT_EQ(call.backHost, "10.0.0.3");
    EXPECT_EQ(call.backPort, 9002);
    EXPECT_EQ(Mgr().LastConnectServerID(), 8);

    // A relogin in progress forbids sending; without a server nothing connects.
    services->reLogin = true;
    services->server.reset();
    Mgr().ConnectServer();
    EXPECT_FALSE(Queues().CanSendMsg);
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    EXPECT_EQ(Mgr().LastConnectServerID(), 8);
}

TEST_F(MsgMgrTest, PingIsQueuedInTheFrameTenSecondsHavePassed) {
    ConnectIdle();
    EXPECT_EQ(Mgr().m_dwSendPingTime, now);
    EXPECT_EQ(NetworkHelper::s_lPingTime, now);
    now += 9999;
    Frame();
    EXPECT_TRUE(Queued().empty());
    now += 1;
    Frame();
    EXPECT_EQ(Queued(), std::vector<int>{4});
    EXPECT_EQ(NetworkHelper::s_lPingTime, now);
    Frame();
    auto frames = transport->PeerTakeSent(0);
    ASSERT_EQ(frames.size(), 1u);
    // The ping's stamp is the wall clock's milliseconds, low 32 bits: 21 bytes.
    NativeCursor cursor{std::span<const std::uint8_t>(frames[0])};
    MsgPingMsg ping;
    ASSERT_TRUE(ping.Init(cursor));
    EXPECT_EQ(ping.m_sMsgHead.m_nlength, 21);
    EXPECT_EQ(ping.dwTime, msgtest::kWallMsLow32);
}

// The ping falls due in the frame of a purchase press: the pass queues it
// before the press queues the purchase. Nothing is dropped and the lock the
// purchase took is the purchase's: the two leave in the order queued, one a
// frame, and a second press while the purchase waits is the one refused.
TEST_F(MsgMgrTest, APurchasePressedAsThePingFallsDueLeavesTheFrameAfterThePing) {
    ConnectIdle();
    now += MsgMgr::kPingIntervalMs;
    Frame();
    ASSERT_EQ(Queued(), std::vector<int>{4});
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "the ping is not a request under the lock";
    ASSERT_TRUE(ShopNet::Instance().ReqTryByShopItemEx(1, 1, 3));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_FALSE(ShopNet::Instance().ReqTryByShopItemEx(1, 1, 3));
    EXPECT_EQ(Queued(), (std::vector<int>{4, 319}));
    Frame();
    EXPECT_EQ(Sent(), std::vector<int>{4});
    Frame();
    EXPECT_EQ(Sent(), std::vector<int>{319});
    EXPECT_TRUE(Queued().empty());
}

TEST_F(MsgMgrTest, OnePingMessageServesEveryPingAndWaitsOnceInTheQueue) {
    ConnectIdle();
    now += MsgMgr::kPingIntervalMs;
    Frame();
    ASSERT_EQ(Queued(), std::vector<int>{4});
    const MsgBase* kept = Queues().m_lstMsg[0].get();
    Frame();
    ASSERT_EQ(Sent(), std::vector<int>{4});

    // Two intervals pass while nothing may be sent: the one waiting ping
    // stays the only one, and it is the kept message.
    Mgr().SetCanSendMsg(false);
    for (int i = 0; i < 2; ++i) {
        now += MsgMgr::kPingIntervalMs;
        Frame();
    }
    ASSERT_EQ(Queued(), std::vector<int>{4});
    EXPECT_EQ(Queues().m_lstMsg[0].get(), kept);
    Mgr().SetCanSendMsg(true);
    Frame();
    const auto frames = transport->PeerTakeSent(0);
    ASSERT_EQ(frames.size(), 1u);
    NativeCursor cursor{std::span<const std::uint8_t>(frames[0])};
    MsgPingMsg ping;
    ASSERT_TRUE(ping.Init(cursor));
    EXPECT_EQ(ping.m_sMsgHead.m_nlength, 21);
    EXPECT_EQ(ping.dwTime, msgtest::kWallMsLow32);

    // The next ping is the same message again.
    now += MsgMgr::kPingIntervalMs;
    Frame();
    ASSERT_EQ(Queued(), std::vector<int>{4});
    EXPECT_EQ(Queues().m_lstMsg[0].get(), kept);
}

TEST_F(MsgMgrTest, AServerThatStopsAnsweringLogsOneLineAStall) {
    stage::LogCapture log;
    const auto stallLines = [&log] {
        std::size_t n = 0;
        for (const std::string& m : log.Messages()) n += m.find("the game server has sent nothing for") != std::string::npos;
        return n;
    };
    ConnectIdle();
    now += ServerWatch::kStallMs - 1;
    Frame();
    EXPECT_EQ(stallLines(), 0u);
    now += 1;
    Frame();
    EXPECT_EQ(stallLines(), 1u) << "five seconds without the ping's echo";
    // A request under the lock and the next ping wait in the same stall.
    LogicCommonNet::IsLock(true);
    for (int i = 0; i < 3; ++i) {
        now += MsgMgr::kPingIntervalMs;
        Frame();
    }
    EXPECT_EQ(stallLines(), 1u) << "one line however long the stall lasts";
    // The echo comes: the stall is over, and the next one logs again.
    const std::vector<std::vector<std::uint8_t>> echo = transport->PeerTakeSent(0);
    ASSERT_FALSE(echo.empty());
    NetworkUtility::ProcessMsg(echo[0]);
    EXPECT_FALSE(ServerWatch::IsWaiting());
    Frame();
    LogicCommonNet::IsLock(true);
    now += ServerWatch::kStallMs;
    Frame();
    EXPECT_EQ(stallLines(), 2u);
    LogicCommonNet::IsLock(false);
}

TEST_F(MsgMgrTest, PingsWhileDisconnectedOnlyWhenRequestsAreCached) {
    transport->SetConnectOutcome(Outcome::Refuse);
    Frame();
    EXPECT_TRUE(Queued().empty());
    CacheMsg::Instance().InitServerData("46");
    Mgr().InsertMsg(Request(46));
    Queues().m_lstMsg.Clear();  // the request went out and was lost
    ASSERT_TRUE(CacheMsg::Instance().HaveCacheMsg());
    Frame();
    EXPECT_EQ(Queued(), std::vector<int>{4});
    Frame();  // the waiting ping makes the pass connect
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u);
}

TEST_F(MsgMgrTest, LoginIsResentEverySixSecondsWhileNotAccepted) {
    ConnectIdle();
    EXPECT_TRUE(services->logins.empty());
    Mgr().SetCanSendMsg(false);
    Frame();
    ASSERT_EQ(services->logins.size(), 1u);
    EXPECT_EQ(services->logins[0], std::make_pair(false, true));
    now += 5999;
    Frame();
    EXPECT_EQ(services->logins.size(), 1u);
    now += 1;
    Frame();
    EXPECT_EQ(services->logins.size(), 2u);

    // Accepted: the next time a login is needed it goes out at once.
    Mgr().SetCanSendMsg(true);
    Frame();
    EXPECT_EQ(Mgr().m_dwSendLoginTime, 0);
    now += 10;
    Mgr().SetCanSendMsg(false);
    Frame();
    EXPECT_EQ(services->logins.size(), 3u);

    // After a log-out nothing logs in by itself.
    Mgr().LogOutLogin(true);
    now += 6000;
    Frame();
    EXPECT_EQ(services->logins.size(), 3u);
}

TEST_F(MsgMgrTest, ReconnectsInTheFirstClosedFrameAfterItWasAskedFor) {
    ConnectIdle();
    Mgr().SetNeedReConnect();
    EXPECT_TRUE(Mgr().NeedReLogin());
    EXPECT_EQ(Mgr().m_lReConnectTime, now + 4000);
    Frame();  // still connected: no reconnect; NeedReLogin sends the login
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u);
    EXPECT_EQ(services->logins.size(), 1u);

    transport->SetConnectOutcome(Outcome::Pending);
    transport->PeerClose(0);
    now += 20000;  // ping and login both due
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    EXPECT_EQ(Mgr().m_lReConnectTime, 0);
    EXPECT_TRUE(Queued().empty());             // the ping step was skipped
    EXPECT_EQ(services->logins.size(), 1u);  // and the login step

    transport->PeerAccept(0);
    Frame();
    EXPECT_EQ(services->logins.size(), 2u);
    EXPECT_EQ(Queued(), std::vector<int>{4});
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    // The login reply allows sending again and ends the relogin.
    Mgr().SetCanSendMsg(true);
    EXPECT_FALSE(Mgr().NeedReLogin());
}

TEST_F(MsgMgrTest, ChannelOneKeepsTheNewestRequestsAndLogsEachDrop) {
    stage::LogCapture capture(false);
    for (int i = 0; i < 300; ++i) {
        std::shared_ptr<MsgBase> msg = Request(46);
        msg->m_sMsgHead.m_stMsgType = static_cast<std::int16_t>(1000 + i);
        Mgr().InsertMsg(std::move(msg), 1, false);
    }
    ListView<std::shared_ptr<MsgBase>>& queue = Queues().m_lstCheckMsg;
    ASSERT_EQ(queue.Count(), MsgMgrInstance::kMaxCheckMsg);
    EXPECT_EQ(queue.Get(0)->m_sMsgHead.m_stMsgType, 1044) << "the first 44 are gone";
    EXPECT_EQ(queue.Get(255)->m_sMsgHead.m_stMsgType, 1299);
    EXPECT_EQ(capture.Count(stage::LogLevel::Warning), 44u);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Warning, "the oldest request (1000) is dropped"));
    EXPECT_TRUE(Queued().empty());
}

TEST_F(MsgMgrTest, SingleQueuedNumbersWaitOnceInChannelZero) {
    Mgr().InsertMsg(Request(4), 0, false);
    Mgr().InsertMsg(Request(4), 0, false);
    Mgr().InsertMsg(Request(4), 0, false);
    Mgr().InsertMsg(Request(46));
    Mgr().InsertMsg(Request(46));
    EXPECT_EQ(Queued(), (std::vector<int>{4, 46, 46}));

    // One waiting in channel 1 does not block channel 0.
    Mgr().InsertMsg(Request(62), 1);
    Mgr().InsertMsg(Request(62), 0);
    Mgr().InsertMsg(Request(62), 0);
    EXPECT_EQ(Queued(), (std::vector<int>{4, 46, 46, 62}));
    EXPECT_EQ(Queues().m_lstCheckMsg.Count(), 1);

    Mgr().InsertMsg(nullptr);
    EXPECT_EQ(Queued().size(), 4u);

    for (int n : {4, 62, 81, 82, 83, 84, 85, 86, 125, 132, 133}) EXPECT_TRUE(MsgMgr::IsOnlyMsg(n)) << n;
    for (int n : {3, 5, 46, 61, 63, 80, 87, 124, 126, 131, 134}) EXPECT_FALSE(MsgMgr::IsOnlyMsg(n)) << n;
    CacheMsg::Instance().InitServerData("46|141");
    EXPECT_TRUE(MsgMgr::IsOnlyMsg(46));
    EXPECT_TRUE(MsgMgr::IsOnlyMsg(141));
}

TEST_F(MsgMgrTest, StandAloneOrStoppedGameDoesNothing) {
    Mgr().InsertMsg(Request(46));
    GlobleConfig::LocalVersion(true);
    Frame();
    EXPECT_TRUE(transport->ConnectCalls(0).empty());
    GlobleConfig::LocalVersion(false);
    services->notGame = true;
    Frame();
    EXPECT_TRUE(transport->ConnectCalls(0).empty());
    EXPECT_EQ(Queued(), std::vector<int>{46});
}

TEST_F(MsgMgrTest, RegisteredPassesDriveTheManager) {
    SingletonManager::ResetInstance();
    SingletonManager::GetInstance().AddSingleton(SingletonName::s_MsgMgr, &Mgr());
    Mgr().InsertMsg(Request(46));
    SingletonManager::GetInstance().SingletonsBeforeUpdate(0.0f, 0.02f);
    SingletonManager::GetInstance().SingletonsBeforeUpdate(0.0f, 0.02f);
    EXPECT_EQ(Sent(), std::vector<int>{46});
    MsgMgr::ResetInstance();  // leaves the registry as it goes
    SingletonManager::GetInstance().SingletonsBeforeUpdate(0.0f, 0.02f);
    SingletonManager::ResetInstance();
}

// Between its due times the pass only reads the clock; each way of giving it
// work brings its checks back on the frame they would have acted.
TEST_F(MsgMgrTest, TheIdlePassWaitsForItsNextDueTimeAndWakesOnWork) {
    ConnectIdle();
    const std::int64_t pinged = Mgr().m_dwSendPingTime;
    // The ping sent just now waits for its echo: the stall check is due first.
    EXPECT_EQ(Mgr().NextPassAt(), pinged + ServerWatch::kStallMs);
    ServerWatch::Answered();
    now += 1;
    Frame();  // before a due time nothing is looked at
    EXPECT_EQ(Mgr().NextPassAt(), pinged + ServerWatch::kStallMs);
    now = pinged + ServerWatch::kStallMs;
    Frame();  // the echo came: the next due time is the ping's
    EXPECT_EQ(Mgr().NextPassAt(), pinged + MsgMgr::kPingIntervalMs);

    // A request queued while it waits goes out on the next frame.
    Mgr().InsertMsg(Request(46));
    Frame();
    EXPECT_EQ(Sent(), std::vector<int>{46});
    // A login now needed goes out on the next frame too.
    Mgr().SetCanSendMsg(false);
    Frame();
    EXPECT_EQ(services->logins.size(), 1u);
    // The resend is due after the ping, which comes first.
    EXPECT_EQ(Mgr().NextPassAt(), pinged + MsgMgr::kPingIntervalMs);
    Mgr().SetCanSendMsg(true);
    Frame();  // connected and accepted: the login stamp is cleared at once
    EXPECT_EQ(Mgr().m_dwSendLoginTime, 0);

    // Lost: at the ping's due time the pass finds the connection closed and
    // leaves the pass, since only a connect can open it.
    transport->SetConnectOutcome(Outcome::Pending);
    transport->PeerClose(0);
    now = pinged + MsgMgr::kPingIntervalMs;
    Frame();
    EXPECT_TRUE(Queued().empty());
    EXPECT_FALSE(Mgr().HasFrameWork(FramePass::Before));
    // A connect brings it back, and while connecting it looks every frame:
    // the ping goes out in the frame the connection opens.
    Mgr().OnConnectServer();
    EXPECT_TRUE(Mgr().HasFrameWork(FramePass::Before));
    Frame();
    EXPECT_TRUE(Queued().empty());
    now += 500;
    transport->PeerAccept(0);
    Frame();
    EXPECT_EQ(Queued(), std::vector<int>{4});
    EXPECT_EQ(Mgr().m_dwSendPingTime, now);
}

TEST(MsgMgrInstanceTest, ParseVersion) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"1.2.3", 523}, {"2.0.10", 610}, {"7", 11}, {"", -1}, {"a.b", -1}, {"...", -1},
        {"1.x.3", 53},  // the third part weighs 10 once "x" is skipped: 3 + (1+4)*10
        {"v1.2.3", 23}, {" 1 . 2 ", 52}, {"-1.0", 30}, {"1.2.3.4", 5234},
    };
    for (const auto& c : cases) EXPECT_EQ(MsgMgrInstance::ParseVersion(c.text), c.expected) << c.text;
}

TEST(MsgMgrInstanceTest, PlatformNumbers) {
    auto& app = stage::AppInfo::GetInstance();
    const struct {
        stage::PlatformKind kind;
        bool editor;
        int expected;
    } cases[] = {
        {stage::PlatformKind::IPhonePlayer, false, 0}, {stage::PlatformKind::Android, false, 1},
        {stage::PlatformKind::OSXPlayer, true, 2},     {stage::PlatformKind::WindowsEditor, true, 3},
        {stage::PlatformKind::LinuxPlayer, false, -1}, {stage::PlatformKind::OSXPlayer, false, -1},
    };
    for (const auto& c : cases) {
        app.SetPlatform(c.kind);
        app.SetEditor(c.editor);
        EXPECT_EQ(MsgMgrInstance::GetPlatForm(), c.expected);
    }
    stage::AppInfo::ResetInstance();
}

}  // namespace
