/*
 * Runs the socket transport against a real peer on the loopback address. The transport works on
 * its own thread, so a test starts an action, polls with WaitFor until the state, queue or log
 * shows the result, and only then checks details. Bytes go out through the peer's Write and come
 * back as whole frames through Fetch; the other way, Send is checked with the peer's ReadFrame.
 * Connection 0 carries the traffic, while other numbers serve to check untouched or non-existent
 * connections.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/net/StreamTransport.h"
#include "tests/Stage/net/TestPeer.h"

namespace {

using namespace std::chrono_literals;
using nettest::Frame;
using nettest::TestPeer;
using nettest::WaitFor;
using stage::ConnectionState;
using stage::LogCapture;
using stage::LogLevel;
using stage::StreamTransport;
using stage::StreamTransportOptions;

// The 2 s connect limit is below WaitFor's default deadline of 5 s, so an attempt that times out
// can still be seen to end within one wait.
StreamTransportOptions Quick() {
    StreamTransportOptions o;
    o.connectTimeout = 2000ms;
    return o;
}

// Each test gets its own peer, built before the test body and destroyed after it, so the peer
// outlives the transports declared in the body.
class StreamTransportTest : public ::testing::Test {
protected:
    // Connects connection 0 to the peer and waits for both ends.
    void ConnectToPeer(StreamTransport& t) {
        // The count is taken before connecting, so the helper also works when the same peer has
        // served earlier clients. Waiting for the peer's side matters: its accept handler clears
        // pending writes and received bytes, so a frame written before that point could be lost.
        const int before = peer.Accepted();
        t.Connect("127.0.0.1", peer.Port(), "", 0, 0);
        ASSERT_TRUE(WaitFor([&] { return t.IsConnected(0); }));
        ASSERT_TRUE(peer.WaitAccepted(before + 1));
    }

    // Takes one frame from connection 0; an empty result means none was queued. The buffer holds
    // 65535 bytes, the largest frame length the protocol accepts.
    std::vector<std::uint8_t> Fetch(StreamTransport& t) {
        std::array<std::uint8_t, 65535> buffer{};
        const std::size_t n = t.Receive(buffer, 0);
        return std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    }

    TestPeer peer;
};

TEST_F(StreamTransportTest, UnreachableMainFallsBackToTheBackup) {
    // Declared before the transport and so destroyed after it, which keeps the capture in place
    // while the worker can still log.
    LogCapture log;
    StreamTransport t(Quick());
    EXPECT_TRUE(t.IsClosed(0));  // before any connect
    const int closed = nettest::ClosedPort();
    t.Connect("127.0.0.1", closed, "127.0.0.1", peer.Port(), 0);
    // The attempt runs on the worker: on return the connection is never
    // reported closed (it may already be up on a fast loopback).
    EXPECT_NE(t.State(0), ConnectionState::Closed);
    ASSERT_TRUE(WaitFor([&] { return t.IsConnected(0); }));
    EXPECT_TRUE(peer.WaitAccepted());
    EXPECT_FALSE(t.IsClosed(0));
    // The log is polled too, because the worker may write these lines slightly after the new state
    // becomes visible.
    EXPECT_TRUE(WaitFor(
        [&] { return log.Contains(LogLevel::Warning, "cannot reach 127.0.0.1:" + std::to_string(closed)); }));
    EXPECT_TRUE(WaitFor(
        [&] { return log.Contains(LogLevel::Info, "connected to 127.0.0.1:" + std::to_string(peer.Port())); }));
    EXPECT_TRUE(t.IsClosed(1));  // the other connection is untouched
}

TEST_F(StreamTransportTest, NoReachableAddressEndsClosed) {
    LogCapture log;
    StreamTransport t(Quick());
    t.Connect("127.0.0.1", nettest::ClosedPort(), "127.0.0.1", nettest::ClosedPort(), 0);
    ASSERT_TRUE(WaitFor([&] { return t.IsClosed(0); }));
    EXPECT_TRUE(WaitFor([&] { return log.Contains(LogLevel::Error, "could not reach any address"); }));
    // Bad ports and missing connections are refused up front.
    t.Connect("127.0.0.1", 0, "", 70000, 0);
    EXPECT_TRUE(WaitFor([&] { return t.IsClosed(0); }));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the main port 0 is not a port"));
    t.Connect("127.0.0.1", peer.Port(), "", 0, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "connect on connection 2, which does not exist"));
    EXPECT_TRUE(t.IsClosed(2));
}

TEST_F(StreamTransportTest, FramesTravelWholeAndInOrderBothWays) {
    StreamTransport t(Quick());
    ConnectToPeer(t);

    // The last frame is 17 + 65518 = 65535 bytes, exactly the upper length bound.
    const std::vector<std::vector<std::uint8_t>> up = {Frame(46, "{\"1MD\":\"404\",\"2NP\":\"0\"}"), Frame(4, "abcd"),
                                                       Frame(2, std::string(65535 - 17, 'p'))};
    for (const auto& f : up) EXPECT_TRUE(t.Send(f, 0));
    for (const auto& f : up) {
        auto got = peer.ReadFrame();
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, f);
    }

    // Several frames in one write, then one frame cut in three writes with
    // pauses, so the client's reads end inside the length field and the header.
    const auto a = Frame(1003, "{\"1TE\":\"Mon\"}");
    const auto b = Frame(1011, "{}");
    const auto c = Frame(2678, std::string(40000, 'z'));
    std::vector<std::uint8_t> ab(a);
    ab.insert(ab.end(), b.begin(), b.end());
    peer.Write(ab);
    peer.Write(std::vector<std::uint8_t>(c.begin(), c.begin() + 2));
    std::this_thread::sleep_for(20ms);
    peer.Write(std::vector<std::uint8_t>(c.begin() + 2, c.begin() + 12));
    std::this_thread::sleep_for(20ms);
    peer.Write(std::vector<std::uint8_t>(c.begin() + 12, c.end()));
    ASSERT_TRUE(WaitFor([&] { return t.PendingFrames(0) == 3; }));
    EXPECT_EQ(Fetch(t), a);
    EXPECT_EQ(Fetch(t), b);
    EXPECT_EQ(Fetch(t), c);
    EXPECT_TRUE(Fetch(t).empty());
    EXPECT_TRUE(t.IsConnected(0));
}

TEST_F(StreamTransportTest, LengthFieldOutOfBoundsClosesTheConnection) {
    // Legal lengths run from 17 to 65535, so 16 and 65536 are the nearest values outside; 0 and -5
    // cover an empty and a negative field.
    for (const std::int32_t length : {16, 65536, 0, -5}) {
        // A fresh capture for each length, so an earlier round's message cannot satisfy this
        // round's check.
        LogCapture log;
        StreamTransport t(Quick());
        ConnectToPeer(t);
        const auto good = Frame(1003, "{}");
        std::vector<std::uint8_t> bytes(good);
        std::vector<std::uint8_t> bad = Frame(1011, std::string(30, 'b'));
        // Overwrites the length field alone; the frame still holds its 47 bytes.
        std::memcpy(bad.data(), &length, 4);
        bytes.insert(bytes.end(), bad.begin(), bad.end());
        peer.Write(bytes);
        ASSERT_TRUE(WaitFor([&] { return t.IsClosed(0); })) << length;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "frame length of " + std::to_string(length) + " bytes")) << length;
        EXPECT_TRUE(peer.WaitClientGone()) << length;
        // What came before the bad length is still handed over.
        EXPECT_EQ(Fetch(t), good) << length;
        EXPECT_TRUE(Fetch(t).empty()) << length;
        EXPECT_FALSE(t.Send(good, 0));
    }
}

TEST_F(StreamTransportTest, LossAndCloseAreClosedAndAConnectMayFollowAtOnce) {
    StreamTransport t(Quick());
    ConnectToPeer(t);
    peer.Write(Frame(1003, "{}"));
    ASSERT_TRUE(WaitFor([&] { return t.PendingFrames(0) == 1; }));
    // Returns once the peer's thread has closed the socket, so what follows waits only for the
    // client to notice.
    peer.DropClient();
    ASSERT_TRUE(WaitFor([&] { return t.IsClosed(0); }));
    EXPECT_EQ(t.PendingFrames(0), 1u);  // a frame received before the loss stays fetchable
    EXPECT_FALSE(t.Send(Frame(46, "{}"), 0));

    t.Connect("127.0.0.1", peer.Port(), "", 0, 0);
    ASSERT_TRUE(WaitFor([&] { return t.IsConnected(0); }));
    ASSERT_TRUE(peer.WaitAccepted(2));
    peer.Write(Frame(1011, "{}"));
    // Two, because neither the loss nor the new connect emptied the queue: the unfetched 1003 is
    // still there beside the new 1011.
    ASSERT_TRUE(WaitFor([&] { return t.PendingFrames(0) == 2; }));

    t.Close(0);
    EXPECT_TRUE(t.IsClosed(0));  // at once, not in a later poll
    EXPECT_EQ(t.PendingFrames(0), 0u);  // the client gave the connection up with its frames
    EXPECT_TRUE(peer.WaitClientGone());

    t.Connect("127.0.0.1", peer.Port(), "", 0, 0);
    ASSERT_TRUE(WaitFor([&] { return t.IsConnected(0); }));
    ASSERT_TRUE(peer.WaitAccepted(3));
    EXPECT_TRUE(t.Send(Frame(94, "{}"), 0));
    // The peer dropped its received bytes when it accepted the third client, so this frame can
    // only come from the latest connection.
    auto got = peer.ReadFrame();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(nettest::FrameNumber(*got), 94);
}

// A waiter is woken by an arriving frame and by a loss, each from the
// worker thread; a generous time-out keeps a missed wake from passing.
TEST_F(StreamTransportTest, WaitForFrameWakesOnAFrameOrALoss) {
    StreamTransport t(Quick());
    ConnectToPeer(t);
    // Nothing has been sent yet, so this wait runs out and reports false.
    EXPECT_FALSE(t.WaitForFrame(0, 10ms));
    std::thread writer([this] {
        std::this_thread::sleep_for(20ms);
        peer.Write(Frame(1003, "{}"));
    });
    EXPECT_TRUE(t.WaitForFrame(0, 60s));
    writer.join();
    EXPECT_EQ(nettest::FrameNumber(Fetch(t)), 1003);

    std::thread dropper([this] {
        std::this_thread::sleep_for(20ms);
        peer.DropClient();
    });
    // A loss ends the wait with false, as no frame is queued; the state check below tells it from
    // a connection that is still up.
    EXPECT_FALSE(t.WaitForFrame(0, 60s));
    dropper.join();
    EXPECT_TRUE(t.IsClosed(0));
    EXPECT_FALSE(t.WaitForFrame(7, 10ms));  // no such connection
}

TEST_F(StreamTransportTest, MalformedFramesAreNotSent) {
    LogCapture log;
    StreamTransport t(Quick());
    EXPECT_FALSE(t.Send(Frame(46, "{}"), 0));  // not connected
    ConnectToPeer(t);
    auto mismatch = Frame(46, "{}");
    mismatch[0] = 40;  // says 40, holds 19
    EXPECT_FALSE(t.Send(mismatch, 0));
    // Ten bytes cannot hold the 17-byte header.
    EXPECT_FALSE(t.Send(std::vector<std::uint8_t>(10, 0), 0));
    // Here the length field and the real size agree at 65536, so the upper bound is the sole
    // reason to refuse.
    std::vector<std::uint8_t> huge(65536, 0);
    const std::int32_t n = 65536;
    std::memcpy(huge.data(), &n, 4);
    EXPECT_FALSE(t.Send(huge, 0));
    // One error for each of the three malformed frames; the earlier send without a connection logs
    // none.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // The next frame the peer reads is this one, which shows that the refused ones put no bytes on
    // the wire.
    EXPECT_TRUE(t.Send(Frame(46, "{}"), 0));
    auto got = peer.ReadFrame();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->size(), 19u);
    EXPECT_TRUE(t.IsConnected(0));
}

TEST_F(StreamTransportTest, AFullReceiveQueuePausesReadingUntilDrained) {
    StreamTransportOptions o = Quick();
    // Frames here are 108 to 110 bytes, so the first 20 make 2170 bytes and pass the limit, while
    // all 400 come to 43890.
    o.maxQueuedReceiveBytes = 2000;
    StreamTransport t(o);
    ConnectToPeer(t);
    std::vector<std::uint8_t> stream;
    std::vector<std::vector<std::uint8_t>> frames;
    for (int i = 0; i < 400; ++i) {
        frames.push_back(Frame(1003, "{\"1TE\":\"" + std::to_string(i) + std::string(80, 'q') + "\"}"));
        stream.insert(stream.end(), frames.back().begin(), frames.back().end());
    }
    peer.Write(stream);
    // The queue fills to about the limit (plus the read in progress), no more.
    ASSERT_TRUE(WaitFor([&] { return t.PendingFrames(0) >= 20; }));
    std::this_thread::sleep_for(30ms);
    // 250 frames would be 27390 bytes, so the bound leaves ample room for a read in progress yet
    // fails if reading never paused.
    EXPECT_LT(t.PendingFrames(0), 250u);
    std::size_t next = 0;
    // Each poll drains the queue, which lets reading resume, and compares frames in order. A wrong
    // or surplus frame also returns true to end the wait early; after a wrong one, next falls
    // short of 400 and the check below fails.
    ASSERT_TRUE(WaitFor([&] {
        for (auto f = Fetch(t); !f.empty(); f = Fetch(t)) {
            if (next >= frames.size() || f != frames[next]) return true;
            ++next;
        }
        return next == frames.size();
    }));
    EXPECT_EQ(next, frames.size());
    EXPECT_TRUE(t.IsConnected(0));
}

}  // namespace
