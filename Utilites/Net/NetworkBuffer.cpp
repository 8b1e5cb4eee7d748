/*
 * Keeps the static frame buffers that sending and receiving share, and turns a message number into
 * a fresh object through one installed factory. Both GetMsg forms end in MadeMsg and differ only
 * in how they supply the class name for its error lines. The buffers carry no lock or owner, so a
 * frame in one lasts only until the next use of that buffer.
 */
#include "Utilites/Net/NetworkBuffer.h"

#include <array>
#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

NetworkBuffer::GetMsgByTypeCallBack g_getMsgByType = nullptr;

struct FrameBuffers {
    std::array<uint8_t, MsgBase::kMaxFrameLength> send{};
    std::array<uint8_t, MsgBase::kMaxFrameLength> sendBack{};
    std::array<uint8_t, MsgBase::kMaxFrameLength> recv{};
    std::array<uint8_t, MsgBase::kMaxFrameLength> recvBack{};
};

// Built inside the function so the 4 * 65,535 = 262,140 bytes exist only once a buffer is asked
// for. The spans handed out stay valid because the object is never moved or freed while the
// process runs.
FrameBuffers& Buffers() {
    static FrameBuffers buffers;  // kept for the life of the process
    return buffers;
}

}  // namespace

std::span<uint8_t> NetworkBuffer::SendBuffer() { return Buffers().send; }
std::span<uint8_t> NetworkBuffer::SendBufferBack() { return Buffers().sendBack; }
std::span<uint8_t> NetworkBuffer::RecvBuffer() { return Buffers().recv; }
std::span<uint8_t> NetworkBuffer::RecvBufferBack() { return Buffers().recvBack; }

void NetworkBuffer::SetGetMsgByTypeCallBack(GetMsgByTypeCallBack callBack) {
    // A later factory is ignored without a log line until ResetToDefaults clears the first.
    if (g_getMsgByType == nullptr) g_getMsgByType = callBack;
}

NetworkBuffer::GetMsgByTypeCallBack NetworkBuffer::GetMsgByTypeCallBackValue() { return g_getMsgByType; }

void NetworkBuffer::ResetToDefaults() {
    g_getMsgByType = nullptr;
    m_bCheckMobile = false;
}

namespace {

// The made message checked against its number; the class is named only in
// the error lines.
template <class Name>
std::unique_ptr<MsgBase> MadeMsg(int nType, const Name& name) {
    // With no factory installed the result is null too, and is logged just like an unknown number.
    std::unique_ptr<MsgBase> msg = g_getMsgByType ? g_getMsgByType(nType) : nullptr;
    if (!msg) {
        DebugCustom::LogError("Msg not find ,cur type = " + std::to_string(nType) + " ,msg = " + name());
        return nullptr;
    }
    // Runs before the comparison because the number is stamped by the class here. A mismatch is
    // only logged, so the caller must not take the number in the header for granted.
    msg->Init(0);
    if (msg->m_sMsgHead.m_stMsgType != nType) {
        DebugCustom::LogError("Msg type errlr ,cur type = " + std::to_string(nType) + " ,msg = " + name());
    }
    return msg;
}

}  // namespace

std::unique_ptr<MsgBase> NetworkBuffer::GetMsg(int nType, const char* type, bool /*bIsCreate*/) {
    // The lambda puts off building the string until an error line needs it; a null name becomes
    // empty text.
    return MadeMsg(nType, [type] { return std::string(type ? type : ""); });
}

std::unique_ptr<MsgBase> NetworkBuffer::GetMsg(int nType, NameOf nameOf, bool /*bIsCreate*/) {
    return MadeMsg(nType, [nameOf] { return nameOf ? nameOf() : std::string(); });
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kNetworkBufferStandingReset = ResetRegistry::Standing(&NetworkBuffer::ResetToDefaults);
