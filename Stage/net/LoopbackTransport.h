#pragma once
// An in-process stand-in for the socket transport, for tests: no sockets, no
// threads. The test plays the server through the Peer… operations: it decides
// the outcome of each connect, writes raw bytes or whole frames to the client
// (cut into frames exactly as the socket transport cuts them, a bad length
// field closing the connection), reads back the frames the client sent and
// drops the connection. Every operation is safe to call from any thread.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Stage/net/FrameAssembler.h"
#include "Stage/net/FrameTransport.h"

namespace stage {

class LoopbackTransport final : public FrameTransport {
public:
    // What a connect leads to.
    enum class ConnectOutcome {
        Pending,        // stays connecting until PeerAccept or PeerRefuse
        AcceptMain,     // connected at once to the main address
        AcceptBackup,   // the main address refuses, the backup accepts
        Refuse,         // neither address answers: closed at once
    };

    struct ConnectCall {
        std::string host;
        int port = 0;
        std::string backHost;
        int backPort = 0;
    };

    explicit LoopbackTransport(int connectionCount = 2);

    void Init() override;
    void Connect(std::string_view host, int port, std::string_view backHost, int backPort, int index) override;
    ConnectionState State(int index) const override;
    bool Send(std::span<const std::uint8_t> frame, int index) override;
    std::size_t Receive(std::span<std::uint8_t> buffer, int index) override;
    std::size_t PendingFrames(int index) const override;
    void Close(int index) override;

    // ---- the test's side
    int InitCount() const;
    void SetConnectOutcome(ConnectOutcome outcome);
    std::vector<ConnectCall> ConnectCalls(int index) const;
    // The address the last connect ended on: the main or the backup one.
    std::optional<std::string> ConnectedAddress(int index) const;
    void PeerAccept(int index);
    void PeerRefuse(int index);
    // Bytes as the server would write them. False when the connection is not
    // connected (nothing delivered) or a length field broke the framing (the
    // connection is then closed, as the socket transport does).
    bool PeerWrite(std::span<const std::uint8_t> bytes, int index);
    // The server drops the connection; frames already delivered stay fetchable.
    void PeerClose(int index);
    // The frames the client sent, oldest first, and forgotten.
    std::vector<std::vector<std::uint8_t>> PeerTakeSent(int index);
    // Makes the next Send calls fail, as a refused send does.
    void SetSendFails(bool fail);

private:
    struct Connection {
        ConnectionState state = ConnectionState::Closed;
        std::vector<ConnectCall> calls;
        std::optional<std::string> address;
        std::deque<std::vector<std::uint8_t>> toClient;
        std::vector<std::vector<std::uint8_t>> fromClient;
        FrameAssembler assembler;
    };

    Connection* Find(int index);
    const Connection* Find(int index) const;

    mutable std::mutex mutex_;
    std::vector<Connection> connections_;
    ConnectOutcome outcome_ = ConnectOutcome::AcceptMain;
    bool sendFails_ = false;
    int initCount_ = 0;
};

}  // namespace stage
