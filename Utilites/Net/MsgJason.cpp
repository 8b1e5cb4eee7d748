/*
 * Frames a JSON text behind the message header and turns a received text into a typed message. For
 * sending, WriteMsg builds the text and the length, and Write then puts both into the frame, so it
 * must run after WriteMsg. For receiving, Init keeps the raw text in m_szJason, and ReadJsonMsg
 * later reads it into a new object of the concrete class. The virtual body methods here handle
 * only an empty object; derived classes supply the members.
 */
#include "Utilites/Net/MsgJason.h"

#include <string>

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/IntptrToObject.h"
#include "Utilites/Json/JsonBodyReader.h"
#include "Utilites/Json/JsonDom.h"
#include "Utilites/Json/JsonDomReader.h"
#include "Utilites/Json/JsonHelper.h"
#include "Utilites/Net/NetworkBuffer.h"

bool MsgJason::Init(NativeCursor& ptr) {
    const std::size_t frameStart = ptr.Position();
    if (!MsgBase::Init(ptr)) return false;
    // A frame of 17 bytes or fewer has no body; this succeeds and leaves m_szJason as it was.
    if (m_sMsgHead.m_nlength <= MsgHeader::kSize) return true;
    const int width = m_sMsgHead.m_nlength - MsgHeader::kSize;
    NativeCursor body = FrameBody(ptr, frameStart);
    m_szJason = IntptrToObject::GetString(body, width);
    // A text that could not be read whole is dropped, and EndRead then logs the failure and
    // returns false.
    if (body.Failed()) m_szJason.SetNull();
    return EndRead(ptr, body);
}

bool MsgJason::Write(NativeCursor& ptr) {
    if (m_sMsgHead.m_nlength < 0 || static_cast<std::size_t>(m_sMsgHead.m_nlength) > kMaxFrameLength) {
        DebugCustom::LogError(std::string("MsgJason: ") + GetClassName() + " makes a frame of " +
                              std::to_string(m_sMsgHead.m_nlength) + " bytes, more than " +
                              std::to_string(kMaxFrameLength));
        return false;
    }
    const int width = m_sMsgHead.m_nlength - MsgHeader::kSize;
    // Tested before the header is written, so a body that does not fit leaves no lone header in
    // the buffer. A 43-byte body needs 60 bytes free.
    if (width > 0 && ptr.Remaining() < static_cast<std::size_t>(m_sMsgHead.m_nlength)) {
        DebugCustom::LogError(std::string("MsgJason: ") + GetClassName() + " does not fit its frame buffer");
        return false;
    }
    if (!MsgBase::Write(ptr)) return EndWrite(ptr);
    if (width > 0) IntptrToObject::SetString(ptr, width, m_szJason.Value());
    return EndWrite(ptr);
}

// Accepts the message quietly, where the base would log it as unhandled.
bool MsgJason::ProcessMsg() { return true; }

const char* MsgJason::GetClassName() const { return "MsgJason"; }

void MsgJason::WriteJson() {}

void MsgJason::InitJson() {}

void MsgJason::WriteJsonBody(std::string& out) const { out += "{}"; }

bool MsgJason::ReadJsonBody(const nlohmann::json& body, JsonReadContext& context) {
    return JsonBodyReader::IsObject(body, context);
}

bool MsgJason::ReadJsonDom(const simdjson::dom::element& body, JsonReadContext& context) {
    return JsonDomReader::IsObject(body, context);
}

namespace {

void LogRefused(const char* name, const JsonReadContext& context) {
    DebugCustom::LogError(std::string("MsgJason: the body of ") + name + " is refused: member \"" + context.key +
                          "\" " + context.problem);
}

}  // namespace

int MsgJason::Length() {
    const std::size_t bytes = m_szJason.Value().size() + MsgHeader::kSize;
    // Kept as the length the frame would have; Write refuses one that is too long.
    m_sMsgHead.m_nlength = bytes > 0x7fffffff ? 0x7fffffff : static_cast<int32_t>(bytes);
    return m_sMsgHead.m_nlength;
}

void MsgJason::WriteMsg() {
    // Must come first, since the slots filled here are what the body text is made from.
    WriteJson();
    // The body is written into the text's own buffer, kept from the last
    // write; a new message starts at the size of the last body written here.
    static thread_local std::size_t lastBody = 0;
    std::string& text = m_szJason.Mutable();
    text.clear();
    text.reserve(lastBody);
    WriteJsonBody(text);
    lastBody = text.size();
    // Must follow the finished text: a body of "{}" gives a length of 19.
    Length();
}

bool MsgJason::ReadJsonText(std::string_view text) {
    nlohmann::json body;
    std::string error;
    if (!JsonBodyReader::Parse(text, body, error)) {
        DebugCustom::LogError(std::string("MsgJason: the body of ") + GetClassName() + " is " + error);
        return false;
    }
    JsonReadContext context;
    if (!ReadJsonBody(body, context)) {
        LogRefused(GetClassName(), context);
        return false;
    }
    return true;
}

MsgJason::BodyVerdict MsgJason::ReadReceivedBody(std::string_view text, const CreateRaw& createRaw,
                                                 std::unique_ptr<MsgJason>& out) {
    out.reset();
    simdjson::dom::element root;
    // The fast path. Failure here does not yet mean bad JSON, so the text gets a second chance
    // below.
    if (JsonDom::ParseReceived(text, root)) {
        std::unique_ptr<MsgJason> msg = createRaw ? createRaw() : nullptr;
        if (!msg) return BodyVerdict::Refused;
        JsonReadContext context;
        if (!msg->ReadJsonDom(root, context)) {
            LogRefused(msg->GetClassName(), context);
            return BodyVerdict::Refused;
        }
        // Handed over only once the whole body is read, so a refused body leaves out null.
        out = std::move(msg);
        return BodyVerdict::Read;
    }
    // Separates text that is not JSON, for which ReadJsonMsg still makes a default object, from
    // JSON that is refused, for which it returns null.
    if (!JsonHelper::IsJson(text)) return BodyVerdict::NotJson;
    std::unique_ptr<MsgJason> msg = createRaw ? createRaw() : nullptr;
    if (!msg || !msg->ReadJsonText(text)) return BodyVerdict::Refused;
    out = std::move(msg);
    return BodyVerdict::Read;
}

std::unique_ptr<MsgBase> MsgJason::ReadJsonMsg(int nType, const CreateRaw& createRaw, const Create& create) const {
    if (m_sMsgHead.m_nlength > MsgHeader::kSize) {
        std::unique_ptr<MsgJason> msg;
        const BodyVerdict verdict = ReadReceivedBody(m_szJason.Value(), createRaw, msg);
        if (verdict == BodyVerdict::Refused) return nullptr;
        if (verdict == BodyVerdict::Read) {
            // The header is copied before InitJson, so an override can already rely on it.
            msg->m_sMsgHead = m_sMsgHead;
            msg->InitJson();
            return msg;
        }
        DebugCustom::LogError("Msg No Json,Type = " + std::to_string(m_sMsgHead.m_stMsgType));
    }
    std::unique_ptr<MsgBase> msg;
    if (create) {
        msg = create();
    } else if (auto factory = NetworkBuffer::GetMsgByTypeCallBackValue()) {
        msg = factory(nType);
    }
    // Only the number is taken over; the other header fields stay as the new object was built, and
    // InitJson is not run.
    if (msg) msg->m_sMsgHead.m_stMsgType = m_sMsgHead.m_stMsgType;
    return msg;
}

bool MsgJason::ProcessJsonMsg(int nType, std::unique_ptr<MsgJason> (*createRaw)()) {
    std::unique_ptr<MsgBase> msg = ReadJsonMsg(nType, createRaw, nullptr);
    if (!msg) return false;
    // The handler's own result is dropped: true means that an object was made and its ProcessMsg
    // was called.
    msg->ProcessMsg();
    return true;
}
