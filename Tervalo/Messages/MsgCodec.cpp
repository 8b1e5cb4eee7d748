/*
 * Turns a message into one complete frame and a frame back into a message. Both directions split
 * on JSON against binary: Encode asks the object itself, Decode asks the catalogue by the number
 * in the header.
 */
#include "Tervalo/Messages/MsgCodec.h"

#include <string>

#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/MsgJason.h"

bool MsgCodec::Encode(MsgBase& msg, std::vector<uint8_t>& frame) {
    frame.clear();
    if (MsgJason* json = msg.AsJason()) {
        json->WriteMsg();
        // WriteMsg has to run first, since the frame is sized by the length it leaves in the
        // header.
        const int32_t length = json->m_sMsgHead.m_nlength;
        if (length < MsgHeader::kSize || static_cast<std::size_t>(length) > MsgBase::kMaxFrameLength) {
            DebugCustom::LogError(std::string("MsgCodec: ") + msg.GetClassName() + " makes a frame of " +
                                  std::to_string(length) + " bytes, more than " +
                                  std::to_string(MsgBase::kMaxFrameLength));
            return false;
        }
        frame.resize(static_cast<std::size_t>(length));
        NativeCursor ptr(frame);
        if (!json->Write(ptr)) {
            frame.clear();
            return false;
        }
        return true;
    }
    // The binary size is unknown beforehand, so the largest frame is reserved and cut down to the
    // written bytes at the end.
    frame.resize(MsgBase::kMaxFrameLength);
    NativeCursor ptr(frame);
    if (!msg.Write(ptr)) {
        frame.clear();
        return false;
    }
    const std::size_t written = ptr.Position();
    msg.m_sMsgHead.m_nlength = static_cast<int32_t>(written);
    // The length is known only after the fields are written, so a second cursor goes back to the
    // start and overwrites the header.
    NativeCursor head(frame);
    msg.m_sMsgHead.Write(head);
    frame.resize(written);
    return true;
}

std::unique_ptr<MsgBase> MsgCodec::Decode(std::span<const uint8_t> frame) {
    NativeCursor peek(frame);
    MsgHeader header;
    if (!header.Init(peek)) return nullptr;
    const int number = header.m_stMsgType;
    if (!MsgCatalogue::IsJasonMsg(number)) {
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(number);
        if (!msg) return nullptr;
        msg->Init(0);
        NativeCursor ptr(frame);
        if (!msg->Init(ptr)) return nullptr;
        return msg;
    }
    MsgJason bare;
    // The peek cursor already stands behind the header; reading the whole frame needs a fresh one.
    NativeCursor ptr(frame);
    if (!bare.Init(ptr)) return nullptr;
    if (bare.m_sMsgHead.m_nlength > MsgHeader::kSize) {
        std::unique_ptr<MsgJason> msg;
        const MsgJason::BodyVerdict verdict =
            MsgJason::ReadReceivedBody(bare.m_szJason.Value(), [number] { return NetworkMsg::CreateRaw(number); }, msg);
        if (verdict == MsgJason::BodyVerdict::Refused) return nullptr;
        if (verdict == MsgJason::BodyVerdict::Read) {
            // The body reader built a new object, so it takes over the received header before
            // InitJson runs.
            msg->m_sMsgHead = bare.m_sMsgHead;
            msg->InitJson();
            return msg;
        }
        DebugCustom::LogError("Msg No Json,Type = " + std::to_string(number));
    }
    // Reached by a frame of header only and by a body that is not JSON; a refused body has already
    // returned null.
    std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(number);
    if (!msg) return nullptr;
    msg->m_sMsgHead.m_stMsgType = static_cast<int16_t>(number);
    return msg;
}
