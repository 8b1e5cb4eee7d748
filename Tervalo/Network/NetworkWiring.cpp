#include "Tervalo/Network/NetworkWiring.h"

#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Messages/Msg_C_S_ReqServerTime.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

void NetworkWiring::Install() {
    MsgMgr& manager = MsgMgr::GetInstance();
    // One ping for the connection's life: made at the first send, stamped
    // anew for each. While the queue still holds it (not yet sent), it goes
    // back as it is: the queue keeps its one ping, as it kept the first of
    // two made ones.
    manager.SetPingMsgCallBack(
        [kept = std::shared_ptr<MsgPingMsg>()](std::uint32_t dwTime) mutable -> std::shared_ptr<MsgBase> {
            if (!kept) kept = NetworkUtility::CreateMsg<MsgPingMsg>(MsgPingMsg::kMsgType);
            if (kept && kept.use_count() == 1) kept->dwTime = dwTime;
            return kept;
        });
    manager.SetPingSentCallBack([](std::int64_t lTime) { NetworkHelper::s_lPingTime = lTime; });
    JasonMsgProcess::Instance().SetRouteCallBack(
        [](MsgBase& msg) { return JasonMsgRouter::Instance().ProcessJasonMsg(msg); });
}

void NetworkWiring::SendReqServerTime() {
    std::unique_ptr<Msg_C_S_ReqServerTime> request =
        NetworkUtility::CreateMsg<Msg_C_S_ReqServerTime>(Msg_C_S_ReqServerTime::kMsgType);
    if (request) MsgMgr::GetInstance().InsertMsg(std::move(request), 0, true);
}
