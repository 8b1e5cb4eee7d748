#include "Utilites/Net/CNetworkDLL.h"

#include <string_view>

#include "Stage/net/NetCompression.h"
#include "Utilites/Net/MsgMgr.h"
#include "Stage/net/StreamTransport.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The held transport, read by every call on the frame path: kept beside its
// owner by the only calls that change it, and null once the owner is gone.
stage::FrameTransport* g_transport = nullptr;

struct TransportSlot {
    std::shared_ptr<stage::FrameTransport> held;
    ~TransportSlot() { g_transport = nullptr; }
};

TransportSlot& Slot() {
    static TransportSlot slot;
    return slot;
}

void Hold(std::shared_ptr<stage::FrameTransport> transport) {
    TransportSlot& slot = Slot();
    slot.held = std::move(transport);
    g_transport = slot.held.get();
}

std::string_view Text(const char* s) { return s ? std::string_view(s) : std::string_view(); }

// A connect changes what the message manager's pass waits for: a closed
// connection it had given up on may open now.
void ConnectStarted() { MsgMgr::WakeIfMade(); }

}  // namespace

stage::FrameTransport& CNetworkDLL::Transport() {
    if (g_transport == nullptr) [[unlikely]] Hold(std::make_shared<stage::StreamTransport>());
    return *g_transport;
}

void CNetworkDLL::SetTransport(std::shared_ptr<stage::FrameTransport> transport) { Hold(std::move(transport)); }

void CNetworkDLL::ResetToDefaults() { Hold(nullptr); }

void CNetworkDLL::CInterface_SocketInit() { Transport().Init(); }

void CNetworkDLL::CInterface_ConnectEx(const char* szDstIP, int iPort, const char* szBackDstIP, int iBackPort,
                                       int iIndex) {
    Transport().Connect(Text(szDstIP), iPort, Text(szBackDstIP), iBackPort, iIndex);
    ConnectStarted();
}

void CNetworkDLL::CInterface_Connect(const char* szDstIP, int iPort, int iIndex) {
    Transport().Connect(Text(szDstIP), iPort, {}, 0, iIndex);
    ConnectStarted();
}

int CNetworkDLL::CInterface_IsConnected(int iIndex) { return Transport().IsConnected(iIndex) ? 1 : 0; }

int CNetworkDLL::CInterface_IsClosed(int iIndex) { return Transport().IsClosed(iIndex) ? 1 : 0; }

int CNetworkDLL::CInterface_SendMsg(std::span<const std::uint8_t> bytes, int nMsgLen, int iIndex) {
    if (nMsgLen <= 0 || static_cast<std::size_t>(nMsgLen) > bytes.size()) return -1;
    return Transport().Send(bytes.first(static_cast<std::size_t>(nMsgLen)), iIndex) ? nMsgLen : -1;
}

int CNetworkDLL::CInterface_RecvMsg(std::span<std::uint8_t> sBuf, int iIndex) {
    return Transport().Receive(sBuf, iIndex) > 0 ? 1 : 0;
}

int CNetworkDLL::CInterface_RecvCount(int iIndex) {
    const std::size_t n = Transport().PendingFrames(iIndex);
    return n > 0x7fffffff ? 0x7fffffff : static_cast<int>(n);
}

void CNetworkDLL::CInterface_Close(int iIndex) { Transport().Close(iIndex); }

int CNetworkDLL::CInterface_Compress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                                     std::uint64_t sourceLen) {
    return stage::NetCompression::Compress(dest, destLen, source, sourceLen);
}

int CNetworkDLL::CInterface_UnCompress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                                       std::uint64_t sourceLen) {
    return stage::NetCompression::UnCompress(dest, destLen, source, sourceLen);
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kCNetworkDLLStandingReset = ResetRegistry::Standing(&CNetworkDLL::ResetToDefaults);
