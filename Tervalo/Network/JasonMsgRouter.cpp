/*
 * Received replies come in at ProcessJasonMsg, which first offers them to CheckWaitMsg. While the
 * game loads, copies of the held kinds queue up in m_lstWaitMsg; the others are looked up by
 * number and called through m_handlers. Update later feeds the queue back through the same entry,
 * so a held reply meets the same route checks as a fresh one. The constructor enters the router's
 * own handlers, which pass the work on to the clock, LogicCommonNet or a message box.
 */
#include "Tervalo/Network/JasonMsgRouter.h"

#include <string>
#include <string_view>
#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Tervalo/Messages/Routes/CServerTimeRoutes.h"
#include "Tervalo/Messages/Routes/JasonMsgProcessRoutes.h"
#include "Tervalo/Messages/Routes/LogicCommonNetRoutes.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<JasonMsgRouter>& Holder() {
    static std::unique_ptr<JasonMsgRouter> instance;
    return instance;
}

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

// The handler table goes with the object, entries of other owners included; they have to register
// again with the router that the next Instance() makes.
void JasonMsgRouter::ResetInstance() { Holder().reset(); }

int JasonMsgRouter::GameState() const { return GameState::GetInstance().GetGameState(); }

std::unique_ptr<MsgBase> JasonMsgRouter::CopyHeldMsg(const MsgBase& msg) { return JasonMsgRoutes::CopyHeld(msg); }

bool JasonMsgRouter::CheckWaitMsg(MsgBase* pMsg) {
    if (pMsg == nullptr || GameState() != eLoading) return false;
    if (!JasonMsgRoutes::IsHeldWhileLoading(pMsg->m_sMsgHead.m_stMsgType)) return false;
    std::unique_ptr<MsgBase> copy = CopyHeldMsg(*pMsg);
    // Without a copy the reply cannot outlive this call, so false lets ProcessJasonMsg route it
    // now, even though the game is still loading.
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
    // Taken off the queue before routing, so a handler that comes back into the router no longer
    // finds it there; the local pointer keeps it alive for the call. The state was just seen to be
    // a playing one, not eLoading, so CheckWaitMsg does not queue it again.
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
    if (route->needsMainRole && !LogicCommonNet::HasMainRole()) return false;
    const bool result = m_handlers.Call(route->handler, msg, route->argument);
    // The handler has run either way; alwaysFalse only hides its answer from the caller.
    return route->alwaysFalse ? false : result;
}

bool JasonMsgRouter::OnAckServerTime(Msg_S_C_ServerTime& reply) {
    return CServerTime::Instance().OnAckServerTime(reply.strTime, reply.lServerTime);
}

bool JasonMsgRouter::GameError(Msg_S_C_Warning& /*reply*/, const char* argument) {
    // Only the exact text "true" sets the flag. The argument must not be null, since a string_view
    // is built from it.
    LogicCommonNet::GameError(std::string_view(argument) == "true");
    return false;
}

bool JasonMsgRouter::OnMsgAckSideBarReward(Msg_S_C_Ack_SideBarReward& reply) {
    return LogicCommonNet::OnMsgAckSideBarReward(reply);
}

bool JasonMsgRouter::OnMsgAckChangeSave(Msg_S_C_Ack_ChangeSave& reply) {
    // The converter reads a missing or damaged result as 0, which would
    // announce a successful transfer: such a reply shows nothing.
    std::int32_t nResult = 0;
    if (reply.strJ1.IsNullOrEmpty() || !stage::TryParseInt32(reply.strJ1.Value(), nResult)) {
        DebugCustom::LogError("JasonMsgProcess: save-transfer reply without a result number; nothing shown");
        return true;
    }
    // Any other number, 5 for example, shows no box but still counts as handled.
    if (nResult == 0 || nResult == 1) {
        MessageBoxLogic::ShowConfirm("转档", nResult == 0 ? "转换成功,请重启游戏" : "MD5错误", false);
    }
    return true;
}
