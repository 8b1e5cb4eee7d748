/*
 * Reads and writes the header of a message and guards the binary body behind it. A reader notes
 * where its frame starts, reads the header, takes its fields from the cursor FrameBody gives and
 * passes that cursor to EndRead. A writer finishes with EndWrite, which turns a failed cursor into
 * a logged refusal.
 */
#include "Utilites/Net/MsgBase.h"

#include <string>

#include "Utilites/Logging/DebugCustom.h"

bool MsgBase::Init(NativeCursor& ptr) { return m_sMsgHead.Init(ptr); }

bool MsgBase::Write(NativeCursor& ptr) { return m_sMsgHead.Write(ptr); }

void MsgBase::Init(int /*iMsgType*/) {}

bool MsgBase::ProcessMsg() {
    DebugCustom::LogError("有消息没有处理");
    return true;
}

const char* MsgBase::GetClassName() const { return "MsgBase"; }

NativeCursor MsgBase::FrameBody(const NativeCursor& ptr, std::size_t frameStart) const {
    const std::size_t length =
        m_sMsgHead.m_nlength > MsgHeader::kSize ? static_cast<std::size_t>(m_sMsgHead.m_nlength) : MsgHeader::kSize;
    // frameStart is tested before the subtraction, which would wrap if it lay past the end. A
    // frame at 100 with length 60 gives a body that starts at 117 and stops at 160.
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
    return ptr.Seek(body.Position());
}

bool MsgBase::EndWrite(const NativeCursor& ptr) const {
    if (ptr.Failed()) {
        DebugCustom::LogError(std::string("MsgBase: ") + GetClassName() + " does not fit its frame buffer");
        return false;
    }
    return true;
}
