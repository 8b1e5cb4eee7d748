// The first contact with the game server: the bootstrap connection whose
// first control reply starts the load chain, its retry until then, the
// assumed reply of development and the local version, and the settings'
// checks.

#include "GameFlowTestSupport.h"

#include <cstring>

#include "Stage/core/LogSink.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Stage/net/LoopbackTransport.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using flowtest::GameFlowTest;
using stage::LogCapture;

// A control frame: the work type, then for 2674 the resource-server switch,
// a random number and four flags.
std::vector<std::uint8_t> ControlFrame(std::int16_t number, std::int16_t workType, std::int16_t openRes = 0) {
    // The body is zero-filled, so what is not copied in stays 0: a 2674 body is 12 bytes with the
    // work type at offset 0 and the switch at offset 2, its random number and flags left at 0. The
    // other numbers get a 2-byte body, and openRes is dropped for them without notice.
    std::string body(number == 2674 ? 12 : 2, '\0');
    std::memcpy(body.data(), &workType, 2);
    if (number == 2674) std::memcpy(body.data() + 2, &openRes, 2);
    return nettest::Frame(number, body);
}

// The server list's piece 0 carrying the whole text, its claimed length
// `claimed` bytes more than it holds.
std::vector<std::uint8_t> ListFrame(const std::string& xml, std::uint32_t claimed = 0) {
    // The 12 bytes go in front of the text. Bytes 0 to 3 stay 0, and the same length is written at
    // offsets 4 and 8, so with claimed = 5 both fields overstate the text by 5 bytes while the
    // frame itself stays well formed.
    std::string body(12, '\0');
    const std::uint32_t length = static_cast<std::uint32_t>(xml.size()) + claimed;
    std::memcpy(body.data() + 4, &length, 4);
    std::memcpy(body.data() + 8, &length, 4);
    return nettest::Frame(2678, body + xml);
}

// One server with id 3, the id the tests ask GetServerInfo for once the list is loaded.
const std::string kList =
    "<L><server area=\"1\" id=\"3\" name=\"S3\" ip=\"127.0.0.1\" port=\"7001\" Backip=\"127.0.0.1\" "
    "Backport=\"7001\" ip1=\"\" port1=\"0\" ver=\"0\" new=\"0\" defsel=\"1\"/></L>";

// Matches a part of a message at whatever level it was logged. A test that cares about the level
// walks log.Entries() instead.
bool Logged(const LogCapture& log, const std::string& part) {
    for (const std::string& line : log.Messages()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

using flowtest::AtLogin;
using flowtest::Handovers;

// Runs the start-up against a loopback transport and a clock the test sets by hand, so retries and
// waits are checked to the millisecond without sleeping. ConnectCalls counts the connects made so
// far, and `started` counts how often the load chain was set off.
class StartupConnectionTest : public GameFlowTest {
protected:
    void SetUp() override {
        GameFlowTest::SetUp();
        transport = std::make_shared<stage::LoopbackTransport>();
        // Tests with several cases call SetUp again on the same object, where the member
        // initialisers do not run a second time. The counter therefore has to be cleared here;
        // `now` simply runs on.
        started = 0;
        CNetworkDLL::SetTransport(transport);
        ServerListXML::InstallReplies();
        MsgMgr::SetMillisecondClock([this] { return now; });
        // The hub's row is replaced by a counter, so the chain's start is seen without running
        // what it would load.
        LogicCommonRows::Hub().checkMsg = [this] { ++started; };
    }

    // The settings have to be in place before InitDataAndModule, because the first connect is made
    // inside that call and not in the first frame.
    void Start(const std::string& server, int port) {
        GlobleConfig_IP::s_LoginServer = server;
        GlobleConfig_IP::s_LoginServerPort = port;
        GameFrame::InitDataAndModule();
    }

    // One pass of the game loop. It takes in what the peer wrote or closed, but it does not move
    // `now`; a test that needs time to pass adds to the clock first.
    void Frame() { GameFrame::GetInstance().Update(0.02f, 1.0f); }

    std::shared_ptr<stage::LoopbackTransport> transport;
    std::int64_t now = 50000;
    int started = 0;
};

TEST_F(StartupConnectionTest, APeerThatPushesTheControlReplyOnAcceptStartsTheChain) {
    LogCapture log;
    Start("127.0.0.1", 7000);
    // Read before any Frame(), which pins the connect to the start-up call itself.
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
    // The connect and the drop both happen at 50,000, so this frame runs at 59,999 and must stay
    // quiet. The next one runs at 60,000 and reconnects.
    now += StartupConnection::kRetryIntervalMs - 1;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 1u) << "not before 10,000 ms";
    now += 1;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u) << "connected again: nothing to retry";

    // The list is sent along with the control reply because a started chain without a list would
    // connect again on its own account, and the count below could not tell that from a retry.
    ASSERT_TRUE(transport->PeerWrite(ControlFrame(2666, 1), 0));
    ASSERT_TRUE(transport->PeerWrite(ListFrame(kList), 0));
    Frame();
    ASSERT_EQ(started, 1);
    transport->PeerClose(0);
    // Ten intervals with the connection closed again: were the retry still armed, these two frames
    // would add a connect.
    now += 10 * StartupConnection::kRetryIntervalMs;
    Frame();
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u)
        << "once the chain has started and the list is in, the login owns the connection";
}

TEST_F(StartupConnectionTest, TheLocalVersionAndTheSettingAssumeAReplyInTheFirstFrame) {
    // Each pass turns on exactly one of the two switches, so each is shown to be enough alone. The
    // fixture is already set up when the loop begins, hence the reset and the second SetUp before
    // the switches are set.
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local version" : "AssumeControlReply");
        flowtest::ResetGameFlow();
        SetUp();
        LogCapture log;
        GlobleConfig::LocalVersion(local);
        StartupConnection::s_bAssumeControlReply = !local;
        Start("", 0);
        // Start alone assumes nothing. The first frame does, and the second frame shows that it
        // happens once.
        EXPECT_EQ(started, 0);
        Frame();
        Frame();
        EXPECT_EQ(started, 1);
        EXPECT_TRUE(LogicCommon::m_bRecvedLoginInfo);
        EXPECT_TRUE(transport->ConnectCalls(0).empty());
        EXPECT_FALSE(Logged(log, "neither LoginServer")) << "the setting is the way to start without a server";
        EXPECT_FALSE(AtLogin());
        // RunGame stands for the end of the load chain. The reply has already been assumed here,
        // so the first call hands over to the login at once.
        GameLaunch::Instance().RunGame();
        GameLaunch::Instance().RunGame();
        EXPECT_EQ(Handovers(log), 1u) << "a second end hands over nothing";
        EXPECT_TRUE(AtLogin()) << "the login opens";
    }
}

TEST_F(StartupConnectionTest, APortOutsideTheRangeOrNoServerAtAllConnectsNothingAndSaysWhy) {
    struct Case {
        std::string server;
        int port;
        const char* error;
    };
    // 0 and 70000 lie on either side of the port range. The third case has a valid port, so only
    // the empty server name can be the reason.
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
            // The comparison adds 0 or 1. Exactly one error over the start and a frame means the
            // reason is given once and not again by the frame.
            errors += e.level == stage::LogLevel::Error && e.message.find("StartupConnection") != std::string::npos;
        }
        EXPECT_EQ(errors, 1u);
        EXPECT_TRUE(Logged(log, c.error));
    }
}

TEST_F(StartupConnectionTest, AChainStartedByTheUnlatchedReplyGoesOnWhenTheLatchIsTaken) {
    // Both replies that take the latch are tried. The handover needs the chain's end and the
    // latch, and here the end comes first, the reverse of the order in the test of the assumed
    // reply.
    for (const std::int16_t later : {std::int16_t{2666}, std::int16_t{2674}}) {
        SCOPED_TRACE(later);
        flowtest::ResetGameFlow();
        SetUp();
        LogCapture quiet;
        Start("127.0.0.1", 7000);
        ASSERT_TRUE(transport->PeerWrite(ControlFrame(2642, 0), 0));
        Frame();
        ASSERT_EQ(started, 1) << "2642 with the alternate content starts the chain";
        EXPECT_FALSE(LogicCommon::m_bRecvedLoginInfo);
        // The chain ends while m_bRecvedLoginInfo is still false, so the handover must be held
        // back until the reply arrives in a later frame.
        GameLaunch::Instance().RunGame();
        EXPECT_EQ(Handovers(quiet), 0u) << "the chain has ended, the reply has not come";
        EXPECT_FALSE(AtLogin());
        ASSERT_TRUE(transport->PeerWrite(ControlFrame(later, 1, 1), 0));
        Frame();
        EXPECT_EQ(Handovers(quiet), 1u);
        EXPECT_TRUE(AtLogin());
        // A repeated reply finds the handover done and must not open the login a second time.
        ASSERT_TRUE(transport->PeerWrite(ControlFrame(later, 1, 1), 0));
        Frame();
        EXPECT_EQ(Handovers(quiet), 1u);
    }
}

TEST_F(StartupConnectionTest, ADamagedOrMissingServerListIsAskedForAgainThreeTimesThenGivenUp) {
    LogCapture log;
    Start("127.0.0.1", 7000);
    ASSERT_TRUE(transport->PeerWrite(ControlFrame(2674, 1), 0));
    Frame();
    ASSERT_EQ(started, 1);
    const ServerListXML& list = ServerListXML::Instance();
    EXPECT_TRUE(list.NetServerListPending());

    std::string flipped = kList;
    // Every byte is inverted but the length stays true, so the frame gets through the message
    // layer and fails only when the text is read as XML.
    for (char& c : flipped) c = static_cast<char>(~c);
    ASSERT_TRUE(transport->PeerWrite(ListFrame(flipped), 0));
    Frame();
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u) << "a damaged list asks again at once";
    EXPECT_TRUE(Logged(log, "the server's list is no XML"));
    EXPECT_TRUE(Logged(log, "asking the login server again for its list (1 of 3): it came damaged"));
    EXPECT_FALSE(list.IsNetServerListLoaded());
    EXPECT_EQ(list.GetServerCount(), 0) << "the file's list (here none) stays";

    // The clock has stood still since the second connect, so the wait counts from there: one
    // millisecond short asks nothing, the full wait makes the third connect.
    now += StartupConnection::kServerListWaitMs - 1;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u);
    now += 1;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 3u);
    EXPECT_TRUE(Logged(log, "asking the login server again for its list (2 of 3): it did not come within 10 s of the connect"));

    // A piece that claims more than its frame holds is refused by the
    // message layer: no list, so the wait runs out.
    ASSERT_TRUE(transport->PeerWrite(ListFrame(kList, 5), 0));
    Frame();
    now += StartupConnection::kServerListWaitMs;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 4u);
    EXPECT_TRUE(Logged(log, "(3 of 3)"));

    // Four connects are the first one plus three asks. When the wait after the last ask runs out,
    // the list is marked failed and no fifth connect follows.
    now += StartupConnection::kServerListWaitMs;
    Frame();
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 4u) << "the asks are spent";
    EXPECT_TRUE(list.NetServerListFailed());
    EXPECT_TRUE(Logged(log, "no server list after asking the login server 3 times again"));
    ASSERT_TRUE(transport->PeerWrite(ListFrame(kList), 0));
    Frame();
    EXPECT_TRUE(list.IsNetServerListLoaded()) << "a list that comes late still counts";
    EXPECT_FALSE(list.NetServerListFailed());
}

TEST_F(StartupConnectionTest, AListThatComesOnALaterAskIsTheOneToLogInWith) {
    LogCapture quiet;
    Start("127.0.0.1", 7000);
    ASSERT_TRUE(transport->PeerWrite(ControlFrame(2674, 1), 0));
    Frame();
    // No list comes on the first connection, so the full wait brings the second, and the list is
    // then sent on that one.
    now += StartupConnection::kServerListWaitMs;
    Frame();
    ASSERT_EQ(transport->ConnectCalls(0).size(), 2u);
    ASSERT_TRUE(transport->PeerWrite(ListFrame(kList), 0));
    Frame();
    const ServerListXML& list = ServerListXML::Instance();
    EXPECT_TRUE(list.IsNetServerListLoaded());
    EXPECT_FALSE(list.NetServerListPending());
    ASSERT_TRUE(ServerListXML::Instance().GetServerInfo(3));
    // Ten further waits pass without a connect, since a loaded list ends the asking.
    now += 10 * StartupConnection::kServerListWaitMs;
    Frame();
    EXPECT_EQ(transport->ConnectCalls(0).size(), 2u) << "nothing more is asked";
}

}  // namespace
