// The first contact with the game server: the bootstrap connection whose
// first control reply starts the load chain, its retry until then, the
// assumed reply of development and the local version, and the settings'
// checks.

#include "GameFlowTestSupport.h"

#include <cstring>

#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using flowtest::GameFlowTest;
using stage::LogCapture;

// A control frame: the work type, then for 2674 the resource-server switch,
// a random number and four flags.
std::vector<std::uint8_t> ControlFrame(std::int16_t number, std::int16_t workType, std::int16_t openRes = 0) {
    std::string body(number == 2674 ? 12 : 2, '\0');
    std::memcpy(body.data(), &workType, 2);
    if (number == 2674) std::memcpy(body.data() + 2, &openRes, 2);
    return nettest::Frame(number, body);
}

bool Logged(const LogCapture& log, const std::string& part) {
    for (const std::string& line : log.Messages()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

class StartupConnectionTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        transport = std::make_shared<stage::LoopbackTransport>();
        started = 0;
        loaded = 0;
        CNetworkDLL::SetTransport(transport);
        MsgMgr::SetMillisecondClock([this] { return now; });
        LogicCommon::Instance().SetCallbackWhenRecvCheckMsg([this] { ++started; });
    }

    void Start(const std::string& server, int port) {
        GlobleConfig_IP::s_LoginServer = server;
        GlobleConfig_IP::s_LoginServerPort = port;
        GameData::GetInstance().InitDataAndModule();
    }

    void Frame() { GameFrame::GetInstance().Update(0.02f, 1.0f); }

    std::shared_ptr<stage::LoopbackTransport> transport;
    std::int64_t now = 50000;
    int started = 0;
    int loaded = 0;
};

TEST_F(StartupConnectionTest, APeerThatPushesTheControlReplyOnAcceptStartsTheChain) {
    LogCapture log;
    Start("127.0.0.1", 7000);
    const auto calls = transport->ConnectCalls(0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].host, "127.0.0.1");
    EXPECT_EQ(calls[0].port, 7000);
    EXPECT_EQ(MsgMgr::GetInstance().LastConnectServerID(), 0) << "the login later connects to the selected server";

    ASSERT_TRUE(transport->PeerWrite(ControlFrame(2674, 1, 1), 0));
    Frame();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(LogicCommon::m_bRecvedLoginInfo);
    EXPECT_TRUE(LogicCommon::m_bVerifyResource);
    EXPECT_FALSE(CommonDefine::m_bComCore) << "work type 1 keeps the normal content";
    EXPECT_FALSE(Logged(log, "AssumeControlReply"));
}

TEST_F(StartupConnectionTest, APeerThatDropsIsReconnectedEveryTenSecondsUntilTheChainStarts) {
    LogCapture quiet;
    Start("127.0.0.1", 7000);
    transport->PeerClose(0);
    now += StartupConnection::kRetryIntervalMs - 1;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u) << "not before 10,000 ms";
    now += 1;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u) << "connected again: nothing to retry";

    ASSERT_TRUE(transport->PeerWrite(ControlFrame(2666, 1), 0));
    Frame();
    ASSERT_EQ(started, 1);
    transport->PeerClose(0);
    now += 10 * StartupConnection::kRetryIntervalMs;
    Frame();
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u) << "once the chain has started the login owns the connection";
}

TEST_F(StartupConnectionTest, TheLocalVersionAndTheSettingAssumeAReplyInTheFirstFrame) {
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local version" : "AssumeControlReply");
        flowtest::ResetGameFlow();
        SetUp();
        LogCapture log;
        GlobleConfig::LocalVersion(local);
        StartupConnection::s_bAssumeControlReply = !local;
        Start("", 0);
        GameLaunch::Instance().SetCallBackWhenDataLoaded([this] { ++loaded; });
        EXPECT_EQ(started, 0);
        Frame();
        Frame();
        EXPECT_EQ(started, 1);
        EXPECT_TRUE(LogicCommon::m_bRecvedLoginInfo);
        EXPECT_TRUE(transport->ConnectCalls(0).empty());
        EXPECT_FALSE(Logged(log, "neither LoginServer")) << "the setting is the way to start without a server";
        GameLaunch::Instance().RunGame();
        GameLaunch::Instance().RunGame();
        EXPECT_EQ(loaded, 1);
        EXPECT_TRUE(Logged(log, "Succeeded Load Game Necessary Data"));
    }
}

TEST_F(StartupConnectionTest, APortOutsideTheRangeOrNoServerAtAllConnectsNothingAndSaysWhy) {
    struct Case {
        std::string server;
        int port;
        const char* error;
    };
    for (const Case& c : {Case{"127.0.0.1", 0, "LoginServerPort 0 lies outside 1..65535"},
                          Case{"127.0.0.1", 70000, "LoginServerPort 70000 lies outside 1..65535"},
                          Case{"", 7000, "neither LoginServer nor AssumeControlReply is set"}}) {
        SCOPED_TRACE(c.server + ":" + std::to_string(c.port));
        flowtest::ResetGameFlow();
        SetUp();
        LogCapture log;
        Start(c.server, c.port);
        Frame();
        EXPECT_TRUE(transport->ConnectCalls(0).empty());
        std::size_t errors = 0;
        for (const stage::LogEntry& e : log.Entries()) {
            errors += e.level == stage::LogLevel::Error && e.message.find("StartupConnection") != std::string::npos;
        }
        EXPECT_EQ(errors, 1u);
        EXPECT_TRUE(Logged(log, c.error));
    }
}

TEST_F(StartupConnectionTest, AChainStartedByTheUnlatchedReplyGoesOnWhenTheLatchIsTaken) {
    for (const std::int16_t later : {std::int16_t{2666}, std::int16_t{2674}}) {
        SCOPED_TRACE(later);
        flowtest::ResetGameFlow();
        SetUp();
        LogCapture quiet;
        Start("127.0.0.1", 7000);
        GameLaunch::Instance().SetCallBackWhenDataLoaded([this] { ++loaded; });
        ASSERT_TRUE(transport->PeerWrite(ControlFrame(2642, 0), 0));
        Frame();
        ASSERT_EQ(started, 1) << "2642 with the alternate content starts the chain";
        EXPECT_FALSE(LogicCommon::m_bRecvedLoginInfo);
        GameLaunch::Instance().RunGame();
        EXPECT_EQ(loaded, 0) << "the chain has ended, the reply has not come";
        ASSERT_TRUE(transport->PeerWrite(ControlFrame(later, 1, 1), 0));
        Frame();
        EXPECT_EQ(loaded, 1);
        ASSERT_TRUE(transport->PeerWrite(ControlFrame(later, 1, 1), 0));
        Frame();
        EXPECT_EQ(loaded, 1);
    }
}

}  // namespace
