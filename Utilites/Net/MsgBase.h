#pragma once
// Base class of every message of the game-server protocol. A class that
// derives from it directly carries a binary body: fixed fields after the
// header, read and written through a cursor bounded by the frame.

#include <cstddef>
#include <cstdint>

#include "Utilites/Net/MsgHeader.h"
#include "Utilites/Streams/NativeCursor.h"

class MsgJason;

class MsgBase {
public:
    // Every frame, header included, fits the 65,535-byte frame buffers.
    static constexpr std::size_t kMaxFrameLength = 65535;

    MsgBase() = default;
    virtual ~MsgBase() = default;
    MsgBase(const MsgBase&) = default;
    MsgBase(MsgBase&&) = default;
    MsgBase& operator=(const MsgBase&) = default;
    MsgBase& operator=(MsgBase&&) = default;

    // Reads a received frame from its first byte; the base reads the header.
    // False, with a logged error, when the bytes end before the fields do.
    virtual bool Init(NativeCursor& ptr);
    // Writes the message as a frame at the position; the base writes the header.
    virtual bool Write(NativeCursor& ptr);
    // Stamps the header for sending. Every concrete class writes its own number
    // here; the argument is a length, applied only when positive.
    virtual void Init(int iMsgType);
    // Handles a received message; the base logs that nothing handled it.
    virtual bool ProcessMsg();
    // The class name, for the message layer's logs.
    virtual const char* GetClassName() const;
    // The message with its JSON body, or null for a binary one.
    virtual MsgJason* AsJason() { return nullptr; }

    MsgHeader m_sMsgHead;

protected:
    // The rest of the frame that starts at frameStart, for reading a binary
    // body: bounded by the header's length, so a body never reads into the
    // bytes that follow its frame. A header that claims more bytes than the
    // buffer holds gives a cursor that refuses every read.
    NativeCursor FrameBody(const NativeCursor& ptr, std::size_t frameStart) const;
    // Ends a body read: moves ptr past what body read, or logs and refuses.
    bool EndRead(NativeCursor& ptr, const NativeCursor& body) const;
    // Ends a body write: logs and refuses when the fields did not fit.
    bool EndWrite(const NativeCursor& ptr) const;

};
