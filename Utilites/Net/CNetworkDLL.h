#pragma once
// The binding of the network plug-in's entries: one static operation per
// entry, forwarding its arguments to the frame transport that stands in for
// the plug-in (a stage::StreamTransport over real sockets unless a test
// installs another, such as stage::LoopbackTransport).
//
// Buffers are passed as spans rather than bare addresses, so that the
// transport never writes past the caller's buffer and a send never reads past
// the caller's frame.

#include <cstdint>
#include <memory>
#include <span>

#include "Stage/net/FrameTransport.h"

class CNetworkDLL {
public:
    using ThreadBackFun = void (*)();

    // Made at start-up around a callback that does nothing; no entry takes it.
    static void StaticThreadBackFun() {}
    static inline ThreadBackFun delegateThread = &StaticThreadBackFun;

    static void CInterface_SocketInit();
    // Starts connecting; the outcome shows in IsConnected and IsClosed later.
    static void CInterface_ConnectEx(const char* szDstIP, int iPort, const char* szBackDstIP, int iBackPort,
                                     int iIndex);
    static void CInterface_Connect(const char* szDstIP, int iPort, int iIndex);
    // Non-zero when connected / when closed; a connection that is neither is
    // still connecting.
    static int CInterface_IsConnected(int iIndex);
    static int CInterface_IsClosed(int iIndex);
    // Takes a copy of the frame (nMsgLen bytes, the frame's own length field);
    // -1 when it was not taken.
    static int CInterface_SendMsg(std::span<const std::uint8_t> bytes, int nMsgLen, int iIndex);
    // 1 when the next whole received frame was copied into sBuf, 0 when none.
    static int CInterface_RecvMsg(std::span<std::uint8_t> sBuf, int iIndex);
    // How many whole frames wait; lets a frame pass take exactly the frames
    // that had arrived when it began.
    static int CInterface_RecvCount(int iIndex);
    static void CInterface_Close(int iIndex);
    // zlib's call shape: destination, in-out length cell (capacity in,
    // produced count out), source and its length; 0 on success.
    static int CInterface_Compress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                                   std::uint64_t sourceLen);
    static int CInterface_UnCompress(std::uint8_t* dest, std::uint64_t* destLen, const std::uint8_t* source,
                                     std::uint64_t sourceLen);

    // The transport behind the entries; made on first use.
    static stage::FrameTransport& Transport();
    // Tests install a fake here (or a transport with short time-outs).
    static void SetTransport(std::shared_ptr<stage::FrameTransport> transport);
    // Tests only: forgets the transport (a socket transport closes its
    // connections when its last owner lets go of it).
    static void ResetToDefaults();
};
