// The message layer over real sockets: a test peer on the loopback address
// plays the game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/net/StreamTransport.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMap.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using namespace std::chrono_literals;
using nettest::Frame;
using nettest::TestPeer;
using nettest::WaitFor;
using stage::LogCapture;
using stage::LogLevel;

// Puts the static message layer on a real stream transport, with one handler, for number 1003. No
// body-kind callback is set, so bodies count as JSON. The statics outlive a test, which is why
// both SetUp and TearDown reset them.
class NetworkUtilitySocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkUtility::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
        stage::StreamTransportOptions o;
        o.connectTimeout = 2000ms;
        CNetworkDLL::SetTransport(std::make_shared<stage::StreamTransport>(o));
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        NetworkUtility::AddProcessMsg(
            1003, [](auto p, int n) { return NetworkUtility::DoProcessMsg<Msg_S_C_ServerTime>(p, n); });
        NetworkUtility::InitSocket();
        // The callback captures the fixture, so TearDown has to reset the instance before the
        // fixture goes away. A message of another class is accepted but leaves no entry in times.
        JasonMsgProcess::Instance().SetRouteCallBack([this](MsgBase& m) {
            if (auto* t = dynamic_cast<Msg_S_C_ServerTime*>(&m)) times.push_back(t->strTime.Value());
            return true;
        });
    }

    void TearDown() override {
        CNetworkDLL::ResetToDefaults();
        NetworkUtility::ResetToDefaults();
        JasonMsgProcess::ResetInstance();
    }

    // Built before SetUp and destroyed after TearDown, so it is there for as long as the client's
    // transport is installed.
    TestPeer peer;
    std::vector<std::string> times;
};

TEST_F(NetworkUtilitySocketTest, ExchangesFramesWithTheServer) {
    LogCapture log;
    EXPECT_TRUE(NetworkUtility::IsClosed(0));
    EXPECT_FALSE(NetworkUtility::IsConnected(0));
    // The main port is a closed one, so getting connected at all shows that the connect moved on
    // to the backup address.
    NetworkUtility::ConnectServer("127.0.0.1", nettest::ClosedPort(), "127.0.0.1", peer.Port(), 0);
    // Connecting: neither state until the outcome is known.
    EXPECT_FALSE(NetworkUtility::IsClosed(0));
    ASSERT_TRUE(WaitFor([] { return NetworkUtility::IsConnected(0); }));
    ASSERT_TRUE(peer.WaitAccepted());

    auto fly = NetworkUtility::CreateMsg<Msg_C_S_ReqFlyToMap>(46);
    fly->nMapID = 404;
    ASSERT_TRUE(NetworkUtility::SendMessage(fly.get(), 0));
    auto request = peer.ReadFrame();
    ASSERT_TRUE(request.has_value());
    // 17 header bytes and 23 bytes of JSON; the field left unset still goes out, as "0".
    EXPECT_EQ(request->size(), 40u);
    EXPECT_EQ(nettest::FrameBody(*request), "{\"1MD\":\"404\",\"2NP\":\"0\"}");

    // Three replies, a damaged one among them, arrive before the frame pass.
    peer.Write(Frame(1003, "{\"1TE\":\"Mon Jan 05 10:00:00 2026\"}"));
    // The frame's length is right and only its JSON is cut off, so the framing stays in step and
    // the third reply can still be read.
    peer.Write(Frame(1003, "{\"1TE\":"));
    peer.Write(Frame(1003, "{\"1TE\":\"Mon Jan 05 10:00:01 2026\"}"));
    // A pass takes just the frames waiting when it begins, so all three must be queued first or
    // the single pass below could miss some.
    ASSERT_TRUE(WaitFor([] { return CNetworkDLL::CInterface_RecvCount(0) == 3; }));
    EXPECT_TRUE(NetworkUtility::RecvMessage(0));
    EXPECT_EQ(times, (std::vector<std::string>{"Mon Jan 05 10:00:00 2026", "Mon Jan 05 10:00:01 2026"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Msg No Json,Type = 1003"));
    EXPECT_FALSE(NetworkUtility::RecvMessage(0));
    EXPECT_TRUE(NetworkUtility::IsConnected(0));

    // A length field the framing cannot hold closes the connection.
    auto bad = Frame(1003, "{}");
    // The length is little-endian, so a 1 in byte 2 adds 65,536 to the real 19.
    bad[2] = 1;  // 65,555 bytes
    peer.Write(bad);
    ASSERT_TRUE(WaitFor([] { return NetworkUtility::IsClosed(0); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "frame length of 65555 bytes"));
    EXPECT_FALSE(NetworkUtility::SendMessage(fly.get(), 0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "46 Msg Send Failed"));

    // The next connect goes straight to the main address.
    NetworkUtility::ConnectServer("127.0.0.1", peer.Port(), 0);
    ASSERT_TRUE(WaitFor([] { return NetworkUtility::IsConnected(0); }));
    // Counts accepted connections: the first was closed above, so this one must be new.
    ASSERT_TRUE(peer.WaitAccepted(2));
    NetworkUtility::Close(0);
    EXPECT_TRUE(NetworkUtility::IsClosed(0));
    EXPECT_TRUE(peer.WaitClientGone());
}

}  // namespace
