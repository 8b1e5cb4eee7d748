#pragma once
// The socket side of the game connections as the message layer sees it: whole
// frames in and out per connection index, and three observable states. The
// message layer polls it from the main thread, many times per frame, so no
// operation may block; the socket work happens elsewhere (a worker thread in
// StreamTransport, nowhere at all in the in-process LoopbackTransport).
//
// A frame is 17 header bytes followed by the body; its first four bytes are
// the little-endian int32 length of the whole frame. Frames stay within the
// 65,535-byte frame buffers of the message layer.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace stage {

enum class ConnectionState : int {
    Closed = 0,      // never connected, lost, refused or closed by the client
    Connecting = 1,  // a connect was asked for and has no outcome yet
    Connected = 2,
};

class FrameTransport {
public:
    static constexpr std::size_t kHeaderSize = 17;
    static constexpr std::size_t kMaxFrameLength = 65535;

    FrameTransport() = default;
    virtual ~FrameTransport() = default;
    FrameTransport(const FrameTransport&) = delete;
    FrameTransport& operator=(const FrameTransport&) = delete;

    // Prepares the transport; harmless to call again.
    virtual void Init() = 0;

    // Starts connecting to the main address; when it cannot be reached, to the
    // backup address (an empty backup host means none). Returns at once; the
    // outcome shows in the state of later polls. A connection that is open is
    // closed first.
    virtual void Connect(std::string_view host, int port, std::string_view backHost, int backPort,
                         int index) = 0;

    virtual ConnectionState State(int index) const = 0;
    bool IsConnected(int index) const { return State(index) == ConnectionState::Connected; }
    bool IsClosed(int index) const { return State(index) == ConnectionState::Closed; }

    // Takes a copy of one whole frame for sending. False, and nothing sent, when
    // the connection is not connected, the frame is malformed (shorter than the
    // header, longer than 65,535 bytes, or its length field is not its size) or
    // too much is already waiting to go out.
    virtual bool Send(std::span<const std::uint8_t> frame, int index) = 0;

    // Moves the oldest whole received frame into the buffer: its size, or 0
    // when none waits. Frames come in the order they were received; frames
    // received before a loss of the connection can still be fetched.
    virtual std::size_t Receive(std::span<std::uint8_t> buffer, int index) = 0;

    // How many whole frames wait to be fetched.
    virtual std::size_t PendingFrames(int index) const = 0;

    // Closes the connection; the state is Closed on return and frames not yet
    // fetched are dropped (they belong to the connection the client gave up).
    // A connect may follow at once.
    virtual void Close(int index) = 0;
};

// Text of a state, for logs.
const char* ToString(ConnectionState state);

}  // namespace stage
