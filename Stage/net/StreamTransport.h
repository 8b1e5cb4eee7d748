#pragma once
// The game connections over real TCP sockets, in place of the native network
// plug-in. All socket work runs on one worker thread (standalone Asio); the
// main thread only posts work to it and takes whole received frames from a
// queue per connection, so none of its calls waits for the network.
//
// A connect tries the main address and, when that cannot be reached in time
// (refused, unreachable, no answer within the connect time-out), the backup
// address. A received length field outside 17..65,535 bytes closes the
// connection with a logged error: the stream's framing is lost.

#include <chrono>
#include <cstddef>
#include <memory>

#include "Stage/net/FrameTransport.h"

namespace stage {

struct StreamTransportOptions {
    // Per address tried; the backup gets its own full time-out.
    std::chrono::milliseconds connectTimeout{5000};
    // Connection indices 0 .. connectionCount-1 exist (0 is the game server).
    int connectionCount = 2;
    // Received frames the main thread has not fetched yet may hold this many
    // bytes; beyond it the worker stops reading until the queue drains to
    // half, so a stalled main thread pushes back on the server instead of
    // growing memory without end.
    std::size_t maxQueuedReceiveBytes = std::size_t{8} << 20;
    // Frames taken for sending and not yet written: beyond this, Send refuses.
    std::size_t maxQueuedSendBytes = std::size_t{8} << 20;
};

class StreamTransport final : public FrameTransport {
public:
    explicit StreamTransport(StreamTransportOptions options = {});
    ~StreamTransport() override;

    // Starts the worker thread (also started by the first Connect).
    void Init() override;
    void Connect(std::string_view host, int port, std::string_view backHost, int backPort, int index) override;
    ConnectionState State(int index) const override;
    bool Send(std::span<const std::uint8_t> frame, int index) override;
    std::size_t Receive(std::span<std::uint8_t> buffer, int index) override;
    std::size_t PendingFrames(int index) const override;
    void Close(int index) override;

    // Blocks until a received frame waits on the connection, the connection
    // is closed, or the time-out passes; true when a frame waits. For
    // headless clients that would otherwise poll Receive.
    bool WaitForFrame(int index, std::chrono::milliseconds timeout) const;

    const StreamTransportOptions& Options() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace stage
