/*
 * Checks a transport whose far end the test plays itself: it chooses how a connect ends, accepts a
 * pending one, and writes or takes bytes as the peer. There are no waits, so every result is
 * expected as soon as the call returns. The frame test stays on one connection, and its later
 * steps build on the state that earlier ones left.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using stage::ConnectionState;
using stage::LoopbackTransport;

TEST(LoopbackTransportTest, ConnectOutcomesAndStates) {
    LoopbackTransport t;
    EXPECT_TRUE(t.IsClosed(0));
    EXPECT_TRUE(t.IsClosed(7));  // no such connection: closed, never connected

    t.SetConnectOutcome(LoopbackTransport::ConnectOutcome::Pending);
    t.Connect("10.0.0.1", 7000, "10.0.0.2", 7001, 0);
    EXPECT_EQ(t.State(0), ConnectionState::Connecting);
    t.PeerAccept(0);
    EXPECT_TRUE(t.IsConnected(0));
    EXPECT_EQ(t.ConnectedAddress(0), "10.0.0.1:7000");

    t.SetConnectOutcome(LoopbackTransport::ConnectOutcome::AcceptBackup);
    t.Connect("10.0.0.1", 7000, "10.0.0.2", 7001, 0);
    EXPECT_EQ(t.ConnectedAddress(0), "10.0.0.2:7001");
    t.SetConnectOutcome(LoopbackTransport::ConnectOutcome::Refuse);
    t.Connect("10.0.0.1", 7000, "10.0.0.2", 7001, 0);
    EXPECT_TRUE(t.IsClosed(0));
    // The refused connect is recorded like the others, so entry 2 is the third call.
    ASSERT_EQ(t.ConnectCalls(0).size(), 3u);
    EXPECT_EQ(t.ConnectCalls(0)[2].backPort, 7001);
}

TEST(LoopbackTransportTest, FramesBothWaysAndTheLengthCheck) {
    LoopbackTransport t;
    t.Connect("127.0.0.1", 1, "", 0, 0);
    const auto a = nettest::Frame(1003, "{}");
    const auto b = nettest::Frame(1011, "{\"1TE\":\"x\"}");
    std::vector<std::uint8_t> both(a);
    both.insert(both.end(), b.begin(), b.end());
    // The first 20 bytes are the 19 of a and one of b, so a single frame is ready; the remaining
    // 27 bytes complete b.
    ASSERT_TRUE(t.PeerWrite(std::span(both).first(20), 0));
    EXPECT_EQ(t.PendingFrames(0), 1u);
    ASSERT_TRUE(t.PeerWrite(std::span(both).subspan(20), 0));
    std::array<std::uint8_t, 65535> buffer{};
    ASSERT_EQ(t.Receive(buffer, 0), a.size());
    ASSERT_EQ(t.Receive(buffer, 0), b.size());
    EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(b.size())), b);
    EXPECT_EQ(t.Receive(buffer, 0), 0u);

    EXPECT_TRUE(t.Send(a, 0));
    EXPECT_FALSE(t.Send(std::span(b).first(18), 0));  // length field says more than given
    EXPECT_EQ(t.PeerTakeSent(0), std::vector<std::vector<std::uint8_t>>{a});

    stage::LogCapture log;
    std::vector<std::uint8_t> bad = nettest::Frame(1003, "{}");
    // Changes the low byte of the little-endian length from 19 to 16, one less than the 17-byte
    // header.
    bad[0] = 16;
    ASSERT_TRUE(t.PeerWrite(a, 0));
    EXPECT_FALSE(t.PeerWrite(bad, 0));
    EXPECT_TRUE(t.IsClosed(0));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "frame length of 16 bytes"));
    EXPECT_EQ(t.PendingFrames(0), 1u);  // received before the loss: still there
    t.Close(0);
    EXPECT_EQ(t.PendingFrames(0), 0u);  // given up by the client: gone
}

}  // namespace
