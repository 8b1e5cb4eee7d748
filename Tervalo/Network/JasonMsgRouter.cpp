#include "Tervalo/Network/JasonMsgRouter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/Utf8.h"
#include "Tervalo/Messages/MsgAckAliOrder.h"
#include "Tervalo/Messages/MsgAckAliQueryOrSet.h"
#include "Tervalo/Messages/MsgAckCardItem.h"
#include "Tervalo/Messages/Msg_P_C_HWOrder.h"
#include "Tervalo/Messages/Msg_P_C_Order.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ChangeSave.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Messages/Msg_S_C_Rc.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Messages/Msg_S_C_VIPReward.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/JasonMsgProcess.h"

namespace {

std::unique_ptr<JasonMsgRouter>& Holder() {
    static std::unique_ptr<JasonMsgRouter> instance;
    return instance;
}

// The classes of the replies held while a world loads (hold=loading in the
// message descriptions); a test checks the two lists agree.
template <class... Held>
std::unique_ptr<MsgBase> CopyOneOf(const MsgBase& msg) {
    std::unique_ptr<MsgBase> copy;
    (void)((copy == nullptr && [&] {
               if (const auto* typed = dynamic_cast<const Held*>(&msg)) copy = std::make_unique<Held>(*typed);
               return copy != nullptr;
           }()) ||
           ...);
    return copy;
}

// The typed reply, or null with a logged error when the message is of
// another class than its number's.
template <class T>
T* As(MsgBase* msg) {
    if (msg == nullptr) return nullptr;
    auto* typed = dynamic_cast<T*>(msg);
    if (typed == nullptr) {
        DebugCustom::LogError(std::string("JasonMsgProcess: reply ") + std::to_string(msg->m_sMsgHead.m_stMsgType) +
                              " is a " + msg->GetClassName() + ", not the class of its number");
    }
    return typed;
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

JasonMsgRouter& JasonMsgRouter::Instance() {
    auto& holder = Holder();
    if (!holder) holder = std::make_unique<JasonMsgRouter>();
    return *holder;
}

void JasonMsgRouter::ResetInstance() { Holder().reset(); }

int JasonMsgRouter::GameState() const { return m_services ? m_services->GetGameState() : 0; }

std::unique_ptr<MsgBase> JasonMsgRouter::CopyHeldMsg(const MsgBase& msg) {
    return CopyOneOf<MsgAckCardItem, Msg_S_C_AckReturnMainCity, Msg_S_C_Rc, Msg_S_C_VIPReward>(msg);
}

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
    const bool result = Route(*route, msg);
    return route->alwaysFalse ? false : result;
}

bool JasonMsgRouter::Route(const JasonMsgRoute& route, MsgBase& msg) {
    switch (route.handler) {
        case JasonMsgHandler::CServerTime_OnAckServerTime: {
            auto* reply = As<Msg_S_C_ServerTime>(&msg);
            return reply != nullptr && CServerTime::Instance().OnAckServerTime(reply->strTime, reply->lServerTime);
        }
        case JasonMsgHandler::LogicCommonNet_GameError:
            LogicCommonNet::GameError(std::string_view(route.argument) == "true");
            return false;
        case JasonMsgHandler::JasonMsgProcess_OnMsgAliOrder: return OnMsgAliOrder(&msg);
        case JasonMsgHandler::JasonMsgProcess_OnMsgAliQueryOrSet: return OnMsgAliQueryOrSet(&msg);
        case JasonMsgHandler::JasonMsgProcess_OnMsgOrder: return OnMsgOrder(&msg);
        case JasonMsgHandler::JasonMsgProcess_OnMsgHWOrder: return OnMsgHWOrder(&msg);
        case JasonMsgHandler::JasonMsgProcess_OnMsgAckChangeSave: return OnMsgAckChangeSave(&msg);
        case JasonMsgHandler::JasonMsgProcess_OnMsgNetServerList: return OnMsgNetServerList(&msg);
        case JasonMsgHandler::Ignore: return false;
        default:
            if (!m_services) {
                DebugCustom::LogWarning(std::string("JasonMsgProcess: no handler installed for ") +
                                        JasonMsgRoutes::HandlerName(route.handler) + " (reply " +
                                        std::to_string(route.number) + ")");
                return false;
            }
            return m_services->RouteToFeature(route.handler, msg, route.argument);
    }
}

bool JasonMsgRouter::OnMsgAliOrder(MsgBase* msg) {
    auto* reply = As<MsgAckAliOrder>(msg);
    if (reply == nullptr) return false;
    if (m_services && m_services->HasPurchaseObject()) {
        m_services->RecvOrder(TextSlot(reply->strJ3), Slot<int32_t>(reply->strJ1), TextSlot(reply->strJ2));
    }
    return true;
}

bool JasonMsgRouter::OnMsgAliQueryOrSet(MsgBase* msg) {
    auto* reply = As<MsgAckAliQueryOrSet>(msg);
    if (reply == nullptr) return false;
    if (m_services && m_services->HasMainRole()) m_services->ServerPassBuyItem(TextSlot(reply->strJ1));
    return true;
}

bool JasonMsgRouter::OnMsgOrder(MsgBase* msg) {
    auto* reply = As<Msg_P_C_Order>(msg);
    if (reply == nullptr) return false;
    // Without the purchase object there is no receipt to update (the order
    // is logged rather than dereferencing a missing object).
    if (!(m_services && m_services->HasPurchaseObject())) {
        DebugCustom::LogWarning("JasonMsgProcess: order reply 1010 without a purchase object");
        return true;
    }
    m_services->UpdateReceiptInfo(Slot<int64_t>(reply->strJ1), Slot<int64_t>(reply->strJ3), Slot<int32_t>(reply->strJ4),
                                  Slot<bool>(reply->strJ2), !Slot<bool>(reply->strJ6));
    return true;
}

bool JasonMsgRouter::OnMsgHWOrder(MsgBase* msg) {
    auto* reply = As<Msg_P_C_HWOrder>(msg);
    if (reply == nullptr) return false;
    if (!(m_services && m_services->HasPurchaseObject())) {
        DebugCustom::LogWarning("JasonMsgProcess: order reply 1429 without a purchase object");
        return true;
    }
    m_services->UpdateReceiptInfoHW(TextSlot(reply->strJ1), Slot<int32_t>(reply->strJ3), Slot<bool>(reply->strJ2),
                                    !Slot<bool>(reply->strJ4));
    return true;
}

bool JasonMsgRouter::OnMsgAckChangeSave(MsgBase* msg) {
    auto* reply = As<Msg_S_C_Ack_ChangeSave>(msg);
    if (reply == nullptr) return false;
    // The converter reads a missing or damaged result as 0, which would
    // announce a successful transfer: such a reply shows nothing.
    std::int32_t nResult = 0;
    if (reply->strJ1.IsNullOrEmpty() || !stage::TryParseInt32(reply->strJ1.Value(), nResult)) {
        DebugCustom::LogError("JasonMsgProcess: save-transfer reply without a result number; nothing shown");
        return true;
    }
    if (m_services && (nResult == 0 || nResult == 1)) {
        m_services->ShowMessageBox("转档", nResult == 0 ? "转换成功,请重启游戏" : "MD5错误");
    }
    return true;
}

bool JasonMsgRouter::OnMsgNetServerList(MsgBase* msg) {
    auto* piece = As<Msg_S_C_Ack_ServerList>(msg);
    if (piece == nullptr) return false;
    if (m_bLoadNetServerList) return true;
    if (piece->szDataInfo.size() != piece->nDataLength) {
        DebugCustom::LogError("JasonMsgProcess: server-list piece " + std::to_string(piece->nIndex) + " claims " +
                              std::to_string(piece->nDataLength) + " bytes but its frame holds " +
                              std::to_string(piece->szDataInfo.size()) + "; piece dropped");
        return true;
    }
    CClientData& data = m_pNetServerListData;
    if (piece->nIndex == 0 && static_cast<std::int64_t>(piece->nMAXDataLength) > CClientData::kMaxTotal) {
        DebugCustom::LogError("JasonMsgProcess: server list of " + std::to_string(piece->nMAXDataLength) +
                              " bytes refused (more than " + std::to_string(CClientData::kMaxTotal) + ")");
        return true;
    }
    // An empty piece after the first changes nothing.
    if (piece->nIndex != 0 && piece->nDataLength == 0) return true;
    if (data.AddChunk(piece->nIndex, piece->nDataLength, piece->nMAXDataLength, piece->szDataInfo) !=
        CClientData::ChunkResult::Complete) {
        return true;
    }
    const std::span<const std::uint8_t> bytes = data.Data();
    const std::string text =
        stage::ToValidUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    m_bLoadNetServerList = true;
    if (m_services) m_services->LoadServerListXML(text);
    return true;
}
