/*
 * Carries messages between their objects and the socket library as frames that start with a
 * 17-byte header. SendMessage writes a message as JSON or binary into a shared buffer, and SendMsg
 * checks the frame and hands it over. RecvMessage drains waiting frames into ProcessMsg, which
 * looks up the handler by number; handlers can use DoProcessMsg or ReadAndProcess to rebuild the
 * message and run it. The callbacks and the handler table live in one static Policy, filled at
 * start-up, and InitSocket has the handlers registered before the self-test walks them.
 */
#include "Utilites/Net/NetworkUtility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Json/JsonHelper.h"
#include "Utilites/Streams/LittleEndian.h"
#include "Utilites/Net/MsgHeader.h"
#include "Utilites/Net/ServerWatch.h"
#include "Utilites/Streams/NativeCursor.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// What the game plugs in. Each callback may be empty, and the code then falls back: no
// canDoProcessMsg lets every number through, and no isJsonMsg treats every number as JSON, except
// that connection 1 still sends binary.
struct Policy {
    NetworkUtility::CanDoProcessMsgCallBack canDoProcessMsg;
    NetworkUtility::IsJsonMsgCallBack isJsonMsg;
    NetworkUtility::RegisterProcessMsgCallBack registerProcessMsg;
    NetworkUtility::CheckCacheMsgCallBack checkCacheMsg;
    DictionaryView<int, NetworkUtility::DProcessMsg> processMsg;
};

Policy& State() {
    static Policy policy;
    return policy;
}

constexpr std::size_t kHeader = MsgHeader::kSize;

// These three read fixed header offsets (length at 0, number at 9, source at 11) without a bounds
// check, so the span must already hold a whole header. CutFrame makes sure of that before it calls
// them.
int32_t FrameLength(std::span<const std::uint8_t> p) { return LittleEndian::Load<int32_t>(p.data()); }
int16_t FrameType(std::span<const std::uint8_t> p) { return LittleEndian::Load<int16_t>(p.data() + 9); }
int16_t FrameSource(std::span<const std::uint8_t> p) { return LittleEndian::Load<int16_t>(p.data() + 11); }

// The frame at the start of a buffer, cut to its own length; empty (logged)
// when the header is missing or its length field does not fit the buffer.
std::span<const std::uint8_t> CutFrame(std::span<const std::uint8_t> p, const char* what) {
    if (p.size() < kHeader) {
        DebugCustom::LogError(std::string("NetworkUtility: ") + what + ": " + std::to_string(p.size()) +
                              " bytes hold no frame header");
        return {};
    }
    const int32_t length = FrameLength(p);
    // The signed tests come first, so a negative length is refused before the cast to size_t would
    // turn it into a huge value. With a 65,535-byte buffer, a length of 40 yields the first 40
    // bytes, while 16 is refused as shorter than the header.
    if (length < static_cast<int32_t>(kHeader) || length > static_cast<int32_t>(MsgBase::kMaxFrameLength) ||
        static_cast<std::size_t>(length) > p.size()) {
        DebugCustom::LogError(std::string("NetworkUtility: ") + what + ": number " + std::to_string(FrameType(p)) +
                              " gives a frame length of " + std::to_string(length) + " bytes, outside 17.." +
                              std::to_string(std::min(p.size(), MsgBase::kMaxFrameLength)));
        return {};
    }
    return p.first(static_cast<std::size_t>(length));
}

void LogFrame(const char* direction, std::span<const std::uint8_t> frame) {
    // Tested first so that no text is built for a frame while logging is off.
    if (!NetworkUtility::LogFrames) return;
    DebugCustom::Log(std::string("NetworkUtility: ") + direction + " number " + std::to_string(FrameType(frame)) +
                     " length " + std::to_string(frame.size()));
}

}  // namespace

void NetworkUtility::SetCanDoProcessCallBack(CanDoProcessMsgCallBack callBack) {
    // The first callback installed wins and later ones are dropped silently, until
    // ResetToDefaults; the other setters keep the same rule.
    if (!State().canDoProcessMsg) State().canDoProcessMsg = std::move(callBack);
}

void NetworkUtility::SetIsJsonMsgCallBack(IsJsonMsgCallBack callBack) {
    if (!State().isJsonMsg) State().isJsonMsg = std::move(callBack);
}

void NetworkUtility::SetRegisterProcessMsgCallBack(RegisterProcessMsgCallBack callBack) {
    if (!State().registerProcessMsg) State().registerProcessMsg = std::move(callBack);
}

void NetworkUtility::SetGetMsgByTypeCallBack(GetMsgByTypeCallBack callBack) {
    NetworkBuffer::SetGetMsgByTypeCallBack(callBack);
}

void NetworkUtility::SetCheckCacheMsgCallBack(CheckCacheMsgCallBack callBack) {
    if (!State().checkCacheMsg) State().checkCacheMsg = std::move(callBack);
}

void NetworkUtility::AddProcessMsg(int nType, DProcessMsg pm) {
    // An empty handler is not stored, so its number is later reported as having no handler.
    if (!pm) return;
    State().processMsg.Add(nType, std::move(pm));
}

int NetworkUtility::ProcessMsgCount() { return State().processMsg.Count(); }

bool NetworkUtility::HasProcessMsg(int nType) { return State().processMsg.ContainsKey(nType); }

void NetworkUtility::InitSocket() {
    CNetworkDLL::CInterface_SocketInit();
    if (State().registerProcessMsg) State().registerProcessMsg();
    // Must follow the registration: the self-test walks the handler table and would find nothing
    // to check in an empty one.
    if (NetworkBuffer::GetCheckMobile()) CheckMobileMsg();
}

void NetworkUtility::ConnectServer(const std::string& szDstIP, int iPort, const std::string& szBackDstIP,
                                   int iBackPort, int iIndex) {
    CNetworkDLL::CInterface_ConnectEx(szDstIP.c_str(), iPort, szBackDstIP.c_str(), iBackPort, iIndex);
}

void NetworkUtility::ConnectServer(const std::string& szDstIP, int iPort, int iIndex) {
    CNetworkDLL::CInterface_Connect(szDstIP.c_str(), iPort, iIndex);
}

bool NetworkUtility::IsConnected(int iIndex) { return CNetworkDLL::CInterface_IsConnected(iIndex) != 0; }

bool NetworkUtility::IsClosed(int iIndex) { return CNetworkDLL::CInterface_IsClosed(iIndex) != 0; }

void NetworkUtility::Close(int iIndex) { CNetworkDLL::CInterface_Close(iIndex); }

// Writes the message twice over the same start: the frame length is known only after the body is
// written, so the header goes out again with m_nlength filled in. A body ending at position 40
// stores 40, header included. On false the buffer holds a partial frame that must not be sent.
bool NetworkUtility::WriteBinary(MsgBase& msg, std::span<std::uint8_t> buffer, std::size_t& length) {
    NativeCursor cursor(buffer);
    if (!msg.Write(cursor)) return false;  // logged by the writer: the frame does not fit
    length = cursor.Position();
    msg.m_sMsgHead.m_nlength = static_cast<int32_t>(length);
    NativeCursor head(buffer);
    return msg.m_sMsgHead.Write(head);
}

bool NetworkUtility::SendMessage(MsgBase* msg, int iIndex) {
    if (msg == nullptr) return false;
    if (iIndex != 0 && iIndex != 1) {
        DebugCustom::LogError("NetworkUtility: no connection " + std::to_string(iIndex) + "; number " +
                              std::to_string(msg->m_sMsgHead.m_stMsgType) + " not sent");
        return false;
    }
    const int type = msg->m_sMsgHead.m_stMsgType;
    // JSON is possible only on connection 0, so connection 1 is binary whatever the callback says.
    const bool json = iIndex == 0 && (!State().isJsonMsg || State().isJsonMsg(type));
    if (!json) {
        // Binary frames of both connections share this buffer, so each must be handed to the
        // socket library before the next is written.
        std::span<std::uint8_t> buffer = NetworkBuffer::SendBufferBack();
        std::size_t length = 0;
        if (!WriteBinary(*msg, buffer, length)) return false;
        return SendMsg(buffer.first(length), iIndex);
    }
    // The callback decides by number alone, so a class without a JSON body can still arrive here;
    // it is refused, not sent as binary.
    MsgJason* jason = msg->AsJason();
    if (jason == nullptr) {
        DebugCustom::LogError(std::string("NetworkUtility: ") + msg->GetClassName() + " (number " +
                              std::to_string(type) + ") has no JSON body; not sent");
        return false;
    }
    jason->WriteMsg();
    std::span<std::uint8_t> buffer = NetworkBuffer::SendBuffer();
    NativeCursor cursor(buffer);
    if (!jason->Write(cursor)) return false;  // logged by the writer: the frame is too long
    return SendMsg(buffer.first(cursor.Position()), 0);
}

// Also takes a frame built elsewhere. The length passed on is the one in the header, so bytes
// after it in the span are not sent. True means the library did not return -1, not that the server
// has the frame.
bool NetworkUtility::SendMsg(std::span<const std::uint8_t> p, int iIndex) {
    if (p.empty()) return false;
    const std::span<const std::uint8_t> frame = CutFrame(p, "send");
    if (frame.empty()) return false;
    LogFrame("send", frame);
    if (CNetworkDLL::CInterface_SendMsg(frame, static_cast<int>(frame.size()), iIndex) == -1) {
        DebugCustom::LogError(std::to_string(FrameType(frame)) + " Msg Send Failed");
        return false;
    }
    // Reached only after the library took the frame, so a failed send is not reported to the
    // watcher.
    if (FrameWatch) FrameWatch(true, FrameType(frame));
    return true;
}

bool NetworkUtility::RecvMessage(int iIndex) {
    if (iIndex != 0 && iIndex != 1) return false;
    // Only the frames already waiting: a server that keeps sending must not
    // keep one frame pass from ending. With none waiting nothing else is read.
    int waiting = CNetworkDLL::CInterface_RecvCount(iIndex);
    if (waiting <= 0) return false;
    // Each connection receives into its own buffer, and every frame overwrites the one before, so
    // a handler must copy what it wants to keep.
    const std::span<std::uint8_t> buffer =
        iIndex == 0 ? NetworkBuffer::RecvBuffer() : NetworkBuffer::RecvBufferBack();
    bool any = false;
    // The count is tested first, so once the frames counted at the start are used up nothing more
    // is read. With 3 waiting and a fourth arriving meanwhile, 3 are handled now and the fourth
    // waits for a later call.
    while (waiting-- > 0 && CNetworkDLL::CInterface_RecvMsg(buffer, iIndex) == 1) {
        any = true;
        // The whole buffer is passed and cut by the header's length, which keeps leftovers of a
        // longer earlier frame out. The result is ignored: this method reports that a frame came
        // in, not that it was handled.
        ProcessMsg(buffer);
    }
    return any;
}

bool NetworkUtility::ProcessMsg(std::span<const std::uint8_t> p) {
    if (p.empty()) return false;
    const std::span<const std::uint8_t> frame = CutFrame(p, "receive");
    if (frame.empty()) return false;
    LogFrame("receive", frame);
    // Placed after the frame check, so damaged input does not count as an answer, but before the
    // handler lookup, so a number without a handler does.
    ServerWatch::Answered();
    if (FrameWatch) FrameWatch(false, FrameType(frame));
    // The request cache learns of acknowledged requests before anything else
    // happens with the frame.
    if (State().checkCacheMsg) State().checkCacheMsg(FrameSource(frame));
    // With an empty table the frame is dropped without the warning below, which is kept for a
    // number missing from a filled one.
    if (State().processMsg.Count() == 0) return false;
    const int type = FrameType(frame);
    // A local copy, so the handler being run does not depend on its table entry staying in place.
    DProcessMsg handler;
    if (!State().processMsg.TryGetValue(type, handler) || !handler) {
        DebugCustom::LogWarning(std::to_string(type) + " Not Find The Msg DoProcessMsg Funs!");
        return false;
    }
    return handler(frame, type);
}

bool NetworkUtility::DoProcessMsg(std::span<const std::uint8_t> p, int nType, const char* className,
                                  CreateRawMsg createRaw) {
    // No maker is passed, so a binary message comes from the installed factory by its number, with
    // className used only in log lines.
    const Reading reading{className, nullptr, {}, createRaw};
    return ReadAndProcess(p, nType, reading, [](MsgBase& msg) { return msg.ProcessMsg(); });
}

// Rebuilds the message from the frame and passes it to `process`. Order matters: the filter runs
// first, so a refused number costs no parsing, then the form is chosen, binary or JSON. A binary
// message returns what `process` returns; a JSON one returns true once `process` has run, whatever
// it gave.
bool NetworkUtility::ReadAndProcess(std::span<const std::uint8_t> p, int nType, const Reading& reading,
                                    const std::function<bool(MsgBase&)>& process) {
    const bool selfTest = NetworkBuffer::GetCheckMobile();
    if (!selfTest && State().canDoProcessMsg) {
        // Asked for the ping reply too: the filter notes its round trip.
        const bool canDo = State().canDoProcessMsg(nType);
        // Both cases count as handled: a ping reply has nothing left to process after the filter,
        // and a refused number is skipped on purpose.
        if (nType == kPingMsgType || !canDo) return true;
    } else if (nType == kPingMsgType) {
        return true;
    }

    const bool json = !State().isJsonMsg || State().isJsonMsg(nType);
    if (!json) {
        std::unique_ptr<MsgBase> msg =
            reading.create          ? reading.create()
            : reading.nameOf != nullptr ? NetworkBuffer::GetMsg(nType, reading.nameOf, true)
                                        : NetworkBuffer::GetMsg(nType, reading.className, true);
        if (!msg) return true;
        NativeCursor cursor(p);
        if (!msg->Init(cursor)) {
            // Handling a half-read body would hand the feature made-up values.
            DebugCustom::LogError(reading.Name() + "消息没有处理错误: the body of number " + std::to_string(nType) + " (" +
                                  std::to_string(p.size()) + " bytes) cannot be read; dropped");
            return false;
        }
        // The self-test stops once the body has been read, so no feature sees its made-up message.
        if (selfTest) return false;
        return process(*msg);
    }

    // The frame is read into a plain message first, which gives the header and the body text
    // before the real class is made.
    MsgJason plain;
    NativeCursor cursor(p);
    if (!plain.Init(cursor)) {
        DebugCustom::LogError(reading.Name() + " the frame of number " + std::to_string(nType) + " (" +
                              std::to_string(p.size()) + " bytes) cannot be read");
        return true;
    }
    if (selfTest) return false;
    // Tells a reply with a body from a bare header: a length of 18 or more has body text to parse,
    // while exactly 17 goes to ReadJsonMsg below.
    if (plain.m_sMsgHead.m_nlength > static_cast<int32_t>(kHeader)) {
        std::unique_ptr<MsgJason> read;
        const MsgJason::BodyVerdict verdict = MsgJason::ReadReceivedBody(plain.m_szJason.Value(), reading.createRaw, read);
        if (verdict == MsgJason::BodyVerdict::NotJson) {
            // A damaged body: processing it as an empty reply would report
            // defaults to the feature as if the server had sent them.
            DebugCustom::LogError("Msg No Json,Type = " + std::to_string(nType) + "; dropped");
            return false;
        }
        if (verdict == MsgJason::BodyVerdict::Refused) return false;
        // The typed message is made from the body text alone, so the received header is copied in.
        // This comes before InitJson and `process`, so both see the real header.
        read->m_sMsgHead = plain.m_sMsgHead;
        read->InitJson();
        process(*read);
        return true;
    }
    std::unique_ptr<MsgBase> msg = plain.ReadJsonMsg(nType, reading.createRaw, reading.create);
    if (!msg) return false;
    process(*msg);
    return true;
}

void NetworkUtility::CheckMobileMsg() {
    std::span<const std::uint8_t> buffer = NetworkBuffer::RecvBuffer();
    std::vector<std::pair<int, DProcessMsg>> handlers;
    // Copied out first, so a handler that changes the table cannot upset the loop. Each handler
    // then gets the whole receive buffer rather than a cut frame.
    for (const auto& entry : State().processMsg) handlers.emplace_back(entry.first, entry.second);
    for (auto& [type, handler] : handlers) handler(buffer, type);
}

void NetworkUtility::ResetToDefaults() {
    // Replaces the whole state, so the handler table empties along with the callbacks. Handlers
    // must be registered again before received frames can be processed.
    State() = Policy{};
    NetworkBuffer::ResetToDefaults();
    LogFrames = false;
    FrameWatch = nullptr;
}

std::string NetworkUtility::Demangle(const char* mangled) {
    if (mangled == nullptr) return "";
    int status = 0;
    // The runtime returns a malloc'd string, or null on failure, in which case the mangled name is
    // used. The text is copied before the free, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && readable != nullptr) ? readable : mangled;
    std::free(readable);
    return out;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kNetworkUtilityStandingReset = ResetRegistry::Standing(&NetworkUtility::ResetToDefaults);
