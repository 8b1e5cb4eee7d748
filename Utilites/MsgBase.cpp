/*
 * Reads and writes a message's header through a cursor and supplies the steps that a binary body
 * shares. On the read path FrameBody needs the header already read, hands out a cursor bounded by
 * the header's length for the fields, and EndRead then moves the frame's own cursor on. On the
 * write path EndWrite closes the work. The field helpers return nothing: a refusal stays on the
 * cursor until EndRead or EndWrite turns it into a logged error and false.
 */
#include "Utilites/MsgBase.h"

#include <cstring>
#include <string>

#include "Utilites/DebugCustom.h"
#include "Utilites/IntptrToObject.h"

bool MsgBase::Init(NativeCursor& ptr) { return m_sMsgHead.Init(ptr); }

bool MsgBase::Write(NativeCursor& ptr) { return m_sMsgHead.Write(ptr); }

void MsgBase::Init(int /*iMsgType*/) {}

bool MsgBase::ProcessMsg() {
    DebugCustom::LogError("有消息没有处理");
    return true;
}

const char* MsgBase::GetClassName() const { return "MsgBase"; }

// The length counts from frameStart and includes the header, so with frameStart 100 and length 40
// the fields may run up to offset 140. A length below the header's size is raised to that size.
NativeCursor MsgBase::FrameBody(const NativeCursor& ptr, std::size_t frameStart) const {
    const std::size_t length =
        m_sMsgHead.m_nlength > MsgHeader::kSize ? static_cast<std::size_t>(m_sMsgHead.m_nlength) : MsgHeader::kSize;
    // Comparing frameStart with Size first keeps the unsigned subtraction after it from wrapping.
    if (ptr.Failed() || frameStart > ptr.Size() || length > ptr.Size() - frameStart || ptr.Position() > frameStart + length) {
        DebugCustom::LogError(std::string("MsgBase: the header of ") + GetClassName() + " gives a length of " +
                              std::to_string(m_sMsgHead.m_nlength) + " bytes, more than the frame holds");
        return NativeCursor();
    }
    return NativeCursor(ptr.Base(), frameStart + length, ptr.Position());
}

bool MsgBase::EndRead(NativeCursor& ptr, const NativeCursor& body) const {
    if (body.Failed()) {
        DebugCustom::LogError(std::string("MsgBase: the binary body of ") + GetClassName() +
                              " ends before its fields do");
        return false;
    }
    // Both cursors share one base, so the position carries over. ptr stops after the last field
    // read, which may be before the frame's end.
    return ptr.Seek(body.Position());
}

bool MsgBase::EndWrite(const NativeCursor& ptr) const {
    if (ptr.Failed()) {
        DebugCustom::LogError(std::string("MsgBase: ") + GetClassName() + " does not fit its frame buffer");
        return false;
    }
    return true;
}

void MsgBase::GetByteBlock(NativeCursor& body, int64_t n, std::vector<uint8_t>& out) {
    if (n < 0 || static_cast<uint64_t>(n) > body.Remaining()) {
        body.Refuse("read a byte block of", n < 0 ? 0 : static_cast<std::size_t>(n));
        out.clear();
        return;
    }
    const auto* at = body.Peek(static_cast<std::size_t>(n));
    out.assign(at, at + n);
    body.Advance(n);
}

void MsgBase::PutByteBlock(NativeCursor& ptr, int64_t n, const std::vector<uint8_t>& block) {
    if (n <= 0) return;
    std::uint8_t* at = ptr.PeekWritable(static_cast<std::size_t>(n));
    if (at == nullptr || static_cast<uint64_t>(n) > ptr.Remaining()) {
        ptr.Refuse("write a byte block of", static_cast<std::size_t>(n));
        return;
    }
    // With n = 8, a block of 3 bytes is followed by 5 zeros and a block of 10 is cut to 8, so the
    // next field keeps its offset.
    const std::size_t copied = block.size() < static_cast<std::size_t>(n) ? block.size() : static_cast<std::size_t>(n);
    if (copied) std::memcpy(at, block.data(), copied);
    if (copied < static_cast<std::size_t>(n)) std::memset(at + copied, 0, static_cast<std::size_t>(n) - copied);
    ptr.Advance(n);
}

void MsgBase::GetTrailingText(NativeCursor& body, int64_t width, std::string& out) {
    if (width <= 0) return;
    if (static_cast<uint64_t>(width) > body.Remaining()) {
        body.Refuse("read a trailing text of", static_cast<std::size_t>(width));
        return;
    }
    out = IntptrToObject::GetString(body, static_cast<int>(width));
}

void MsgBase::PutTrailingText(NativeCursor& ptr, const std::string& text) {
    // The size is checked before it is narrowed to int below.
    if (text.size() > kMaxFrameLength) {
        ptr.Refuse("write a trailing text of", text.size());
        return;
    }
    IntptrToObject::SetString(ptr, static_cast<int>(text.size()), text);
}
