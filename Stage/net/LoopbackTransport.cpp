/*
 * Plays both ends of a set of connections in memory, without a socket. `Send` queues whole frames
 * that `PeerTakeSent` hands over, while `PeerWrite` runs raw bytes through the connection's
 * assembler and queues the finished frames for `Receive`. `Connect` settles the state at once from
 * the outcome set beforehand, or leaves it to `PeerAccept` and `PeerRefuse`. One mutex guards all
 * of this, so the two ends may be driven from different threads.
 */
#include "Stage/net/LoopbackTransport.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "Stage/core/LogSink.h"

namespace stage {

// At least one and at most 16 connections: 0 gives 1 and 40 gives 16.
LoopbackTransport::LoopbackTransport(int connectionCount)
    : connections_(static_cast<std::size_t>(std::clamp(connectionCount, 1, 16))) {}

// The caller must hold `mutex_` and keep it while using the pointer; locking here again would
// deadlock, since the mutex is not recursive. An index out of range gives null, which callers
// treat as a closed or empty connection.
LoopbackTransport::Connection* LoopbackTransport::Find(int index) {
    if (index < 0 || index >= static_cast<int>(connections_.size())) return nullptr;
    return &connections_[static_cast<std::size_t>(index)];
}

const LoopbackTransport::Connection* LoopbackTransport::Find(int index) const {
    if (index < 0 || index >= static_cast<int>(connections_.size())) return nullptr;
    return &connections_[static_cast<std::size_t>(index)];
}

void LoopbackTransport::Init() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++initCount_;
}

int LoopbackTransport::InitCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return initCount_;
}

void LoopbackTransport::Connect(std::string_view host, int port, std::string_view backHost, int backPort, int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c == nullptr) return;
    c->calls.push_back(ConnectCall{std::string(host), port, std::string(backHost), backPort});
    // Bytes of a half-received frame must not run into the new connection's stream, where they
    // would shift every later length field.
    c->assembler.Reset();
    c->address.reset();
    switch (outcome_) {
    case ConnectOutcome::Pending: c->state = ConnectionState::Connecting; break;
    case ConnectOutcome::AcceptMain:
        c->state = ConnectionState::Connected;
        c->address = fmt::format("{}:{}", host, port);
        break;
    case ConnectOutcome::AcceptBackup:
        // Without a backup host there is nothing to fall back on, so the connection ends closed
        // and has no address.
        c->state = backHost.empty() ? ConnectionState::Closed : ConnectionState::Connected;
        if (!backHost.empty()) c->address = fmt::format("{}:{}", backHost, backPort);
        break;
    case ConnectOutcome::Refuse: c->state = ConnectionState::Closed; break;
    }
}

ConnectionState LoopbackTransport::State(int index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Connection* c = Find(index);
    return c ? c->state : ConnectionState::Closed;
}

bool LoopbackTransport::Send(std::span<const std::uint8_t> frame, int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c == nullptr || c->state != ConnectionState::Connected || sendFails_) return false;
    // The size is tested first because the length is then read from the first four bytes.
    if (frame.size() < kHeaderSize || frame.size() > kMaxFrameLength) return false;
    // The length is little-endian and counts the whole frame, header included: 2C 01 00 00 is 44 +
    // 256 = 300, so the span must hold exactly 300 bytes.
    const std::uint32_t length = static_cast<std::uint32_t>(frame[0]) | (static_cast<std::uint32_t>(frame[1]) << 8) |
                                 (static_cast<std::uint32_t>(frame[2]) << 16) | (static_cast<std::uint32_t>(frame[3]) << 24);
    if (length != frame.size()) return false;
    c->fromClient.emplace_back(frame.begin(), frame.end());
    return true;
}

std::size_t LoopbackTransport::Receive(std::span<std::uint8_t> buffer, int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    // A frame too large for the buffer is dropped and the next one tried: with 50 and 10 bytes
    // queued and a buffer of 20, the call returns 10. The state is not checked, so frames queued
    // before `PeerClose` can still be read; 0 means that none is left.
    while (c != nullptr && !c->toClient.empty()) {
        std::vector<std::uint8_t> frame = std::move(c->toClient.front());
        c->toClient.pop_front();
        if (frame.size() > buffer.size()) {
            LogSink::Write(LogLevel::Error, fmt::format("LoopbackTransport: connection {}: a frame of {} bytes does not "
                                                        "fit a buffer of {}; dropped",
                                                        index, frame.size(), buffer.size()));
            continue;
        }
        std::memcpy(buffer.data(), frame.data(), frame.size());
        return frame.size();
    }
    return 0;
}

std::size_t LoopbackTransport::PendingFrames(int index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Connection* c = Find(index);
    return c ? c->toClient.size() : 0;
}

// Discards frames not yet received, unlike `PeerClose`. Sent frames, the recorded calls and the
// address stay readable.
void LoopbackTransport::Close(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c == nullptr) return;
    c->state = ConnectionState::Closed;
    c->toClient.clear();
    c->assembler.Reset();
}

// Read only by `Connect`; connections already made or pending keep their state.
void LoopbackTransport::SetConnectOutcome(ConnectOutcome outcome) {
    std::lock_guard<std::mutex> lock(mutex_);
    outcome_ = outcome;
}

std::vector<LoopbackTransport::ConnectCall> LoopbackTransport::ConnectCalls(int index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Connection* c = Find(index);
    return c ? c->calls : std::vector<ConnectCall>{};
}

std::optional<std::string> LoopbackTransport::ConnectedAddress(int index) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Connection* c = Find(index);
    return c ? c->address : std::nullopt;
}

// Acts only on a pending connection and always reports the main host of the latest `Connect`, even
// if that call named a backup.
void LoopbackTransport::PeerAccept(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c == nullptr || c->state != ConnectionState::Connecting) return;
    c->state = ConnectionState::Connected;
    if (!c->calls.empty()) c->address = fmt::format("{}:{}", c->calls.back().host, c->calls.back().port);
}

void LoopbackTransport::PeerRefuse(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c != nullptr && c->state == ConnectionState::Connecting) c->state = ConnectionState::Closed;
}

bool LoopbackTransport::PeerWrite(std::span<const std::uint8_t> bytes, int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c == nullptr || c->state != ConnectionState::Connected) return false;
    std::vector<std::vector<std::uint8_t>> frames;
    const FrameAssembler::Result result = c->assembler.Feed(bytes, frames);
    // Queued before the result is looked at, so frames handed out ahead of a bad length still
    // reach `Receive` after the connection closes.
    for (auto& f : frames) c->toClient.push_back(std::move(f));
    if (result == FrameAssembler::Result::BadLength) {
        LogSink::Write(LogLevel::Error,
                       fmt::format("LoopbackTransport: connection {} received a frame length of {} bytes, outside "
                                   "{}..{}; closing the connection",
                                   index, c->assembler.BadLengthValue(), kHeaderSize, kMaxFrameLength));
        c->state = ConnectionState::Closed;
        return false;
    }
    return true;
}

void LoopbackTransport::PeerClose(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c != nullptr) c->state = ConnectionState::Closed;
}

// Empties the queue, so the next call returns only frames sent since. It works on a closed
// connection too.
std::vector<std::vector<std::uint8_t>> LoopbackTransport::PeerTakeSent(int index) {
    std::lock_guard<std::mutex> lock(mutex_);
    Connection* c = Find(index);
    if (c == nullptr) return {};
    return std::exchange(c->fromClient, {});
}

// While set, `Send` returns false and records nothing, but the connection stays connected and can
// still receive.
void LoopbackTransport::SetSendFails(bool fail) {
    std::lock_guard<std::mutex> lock(mutex_);
    sendFails_ = fail;
}

}  // namespace stage
