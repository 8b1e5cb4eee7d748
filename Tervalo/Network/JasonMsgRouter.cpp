#include "Tervalo/Network/JasonMsgRouter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Messages/Routes/CServerTimeRoutes.h"
#include "Tervalo/Messages/Routes/JasonMsgProcessRoutes.h"
#include "Tervalo/Messages/Routes/LogicCommonNetRoutes.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/TransferSettings.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<JasonMsgRouter>& Holder() {
    static std::unique_ptr<JasonMsgRouter> instance;
    return instance;
}

// Slot texts as the replies' own field converters read them.
template <class T>
T Slot(const stage::NullableString& text) {
    T value{};
    JasonMsgProcess::ReadJasonParse(text, value);
    return value;
}

std::string TextSlot(const stage::NullableString& text) { return text.IsNull() ? std::string() : text.Value(); }

}  // namespace

JasonMsgRouter::JasonMsgRouter() {
    CServerTimeRoutes::Register(m_handlers, *this);
    JasonMsgProcessRoutes::Register(m_handlers, *this);
    LogicCommonNetRoutes::RegisterGameError(m_handlers, *this);
    LogicCommonNetRoutes::RegisterOnMsgAckSideBarReward(m_handlers, *this);
}

JasonMsgRouter& JasonMsgRouter::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<JasonMsgRouter>();
        ResetRegistry::Register(&JasonMsgRouter::ResetInstance);
    }
    return *holder;
}

void JasonMsgRouter::ResetInstance() { Holder().reset(); }

int JasonMsgRouter::GameState() const { return m_services ? m_services->GetGameState() : 0; }

std::unique_ptr<MsgBase> JasonMsgRouter::CopyHeldMsg(const MsgBase& msg) { return JasonMsgRoutes::CopyHeld(msg); }

bool JasonMsgRouter::CheckWaitMsg(MsgBase* pMsg) {
    if (pMsg == nullptr || GameState() != eLoading) return false;
    if (!JasonMsgRoutes::IsHeldWhileLoading(pMsg->m_sMsgHead.m_stMsgType)) return false;
    std::unique_ptr<MsgBase> copy = CopyHeldMsg(*pMsg);
    if (!copy) {
        DebugCustom::LogError(std::string("JasonMsgProcess: a held reply of class ") + pMsg->GetClassName() +
                              " cannot be kept; it is routed at once");
        return false;
    }
    m_lstWaitMsg.push_back(std::move(copy));
    return true;
}

void JasonMsgRouter::Update(float /*fTime*/, float /*fElsp*/) {
    if (m_lstWaitMsg.empty()) return;
    const int state = GameState();
    if (state != eGame && state != eProbe && state != eTreasureHouse && state != ePetProbe) return;
    std::unique_ptr<MsgBase> msg = std::move(m_lstWaitMsg.front());
    m_lstWaitMsg.pop_front();
    ProcessJasonMsg(*msg);
}

bool JasonMsgRouter::ProcessJasonMsg(MsgBase& msg) {
    if (CheckWaitMsg(&msg)) return false;
    const int number = msg.m_sMsgHead.m_stMsgType;
    const JasonMsgRoute* route = JasonMsgRoutes::Find(number);
    if (route == nullptr) {
        DebugCustom::LogError("未处理的消息：" + std::to_string(number));
        return false;
    }
    if (route->handler == JasonMsgHandler::Ignore) return false;
    if (route->needsMainRole && !(m_services && m_services->HasMainRole())) return false;
    const bool result = m_handlers.Call(route->handler, msg, route->argument);
    return route->alwaysFalse ? false : result;
}

bool JasonMsgRouter::OnAckServerTime(Msg_S_C_ServerTime& reply) {
    return CServerTime::Instance().OnAckServerTime(reply.strTime, reply.lServerTime);
}

bool JasonMsgRouter::GameError(Msg_S_C_Warning& /*reply*/, const char* argument) {
    LogicCommonNet::GameError(std::string_view(argument) == "true");
    return false;
}

bool JasonMsgRouter::OnMsgAckSideBarReward(Msg_S_C_Ack_SideBarReward& reply) {
    return LogicCommonNet::OnMsgAckSideBarReward(reply);
}

bool JasonMsgRouter::OnMsgAliOrder(MsgAckAliOrder& reply) {
    if (m_services && m_services->HasPurchaseObject()) {
        m_services->RecvOrder(TextSlot(reply.strJ3), Slot<int32_t>(reply.strJ1), TextSlot(reply.strJ2));
    }
    return true;
}

bool JasonMsgRouter::OnMsgAliQueryOrSet(MsgAckAliQueryOrSet& reply) {
    if (m_services && m_services->HasMainRole()) m_services->ServerPassBuyItem(TextSlot(reply.strJ1));
    return true;
}

bool JasonMsgRouter::OnMsgOrder(Msg_P_C_Order& reply) {
    // Without the purchase object there is no receipt to update (the order
    // is logged rather than dereferencing a missing object).
    if (!(m_services && m_services->HasPurchaseObject())) {
        DebugCustom::LogWarning("JasonMsgProcess: order reply 1010 without a purchase object");
        return true;
    }
    m_services->UpdateReceiptInfo(Slot<int64_t>(reply.strJ1), Slot<int64_t>(reply.strJ3), Slot<int32_t>(reply.strJ4),
                                  Slot<bool>(reply.strJ2), !Slot<bool>(reply.strJ6));
    return true;
}

bool JasonMsgRouter::OnMsgHWOrder(Msg_P_C_HWOrder& reply) {
    if (!(m_services && m_services->HasPurchaseObject())) {
        DebugCustom::LogWarning("JasonMsgProcess: order reply 1429 without a purchase object");
        return true;
    }
    m_services->UpdateReceiptInfoHW(TextSlot(reply.strJ1), Slot<int32_t>(reply.strJ3), Slot<bool>(reply.strJ2),
                                    !Slot<bool>(reply.strJ4));
    return true;
}

bool JasonMsgRouter::OnMsgAckChangeSave(Msg_S_C_Ack_ChangeSave& reply) {
    // The converter reads a missing or damaged result as 0, which would
    // announce a successful transfer: such a reply shows nothing.
    std::int32_t nResult = 0;
    if (reply.strJ1.IsNullOrEmpty() || !stage::TryParseInt32(reply.strJ1.Value(), nResult)) {
        DebugCustom::LogError("JasonMsgProcess: save-transfer reply without a result number; nothing shown");
        return true;
    }
    if (m_services && (nResult == 0 || nResult == 1)) {
        m_services->ShowMessageBox("转档", nResult == 0 ? "转换成功,请重启游戏" : "MD5错误");
    }
    return true;
}

bool JasonMsgRouter::OnMsgNetServerList(Msg_S_C_Ack_ServerList& piece) {
    if (m_bLoadNetServerList) return true;
    if (piece.szDataInfo.size() != piece.nDataLength) {
        DebugCustom::LogError("JasonMsgProcess: server-list piece " + std::to_string(piece.nIndex) + " claims " +
                              std::to_string(piece.nDataLength) + " bytes but its frame holds " +
                              std::to_string(piece.szDataInfo.size()) + "; piece dropped");
        return true;
    }
    CClientData& data = m_pNetServerListData;
    if (piece.nIndex == 0 && static_cast<std::int64_t>(piece.nMAXDataLength) > TransferSettings::MaxTotal()) {
        DebugCustom::LogError("JasonMsgProcess: server list of " + std::to_string(piece.nMAXDataLength) +
                              " bytes refused (more than " + std::to_string(TransferSettings::MaxTotal()) + ")");
        return true;
    }
    // An empty piece after the first changes nothing.
    if (piece.nIndex != 0 && piece.nDataLength == 0) return true;
    if (data.AddChunk(piece.nIndex, piece.nDataLength, piece.nMAXDataLength, piece.szDataInfo) !=
        CClientData::ChunkResult::Complete) {
        return true;
    }
    const std::span<const std::uint8_t> bytes = data.Data();
    const std::string text =
        stage::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // The reader skips every load once the flag is set, so it reads first.
    if (m_services) m_services->LoadServerListXML(text);
    m_bLoadNetServerList = true;
    return true;
}
