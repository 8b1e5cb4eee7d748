#include "Tervalo/Network/NetworkWiring.h"

#include "Tervalo/Messages/MsgPingMsg.h"
#include "Tervalo/Messages/Msg_C_S_ReqServerTime.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"

void NetworkWiring::Install() {
    MsgMgr& manager = MsgMgr::GetInstance();
    manager.SetPingMsgCallBack([](std::uint32_t dwTime) -> std::unique_ptr<MsgBase> {
        std::unique_ptr<MsgPingMsg> ping = NetworkUtility::CreateMsg<MsgPingMsg>(MsgPingMsg::kMsgType);
        if (ping) ping->dwTime = dwTime;
        return ping;
    });
    manager.SetPingSentCallBack([](std::int64_t lTime) { NetworkHelper::s_lPingTime = lTime; });
    NetworkHelper::SetPingAnsweredCallBack(
        [](std::int64_t lPingTime) { CacheMsg::Instance().InitDelayTime(lPingTime); });
    NetworkHelper::SetCacheAcknowledgedCallBack(
        [](int nSrcIndex) { CacheMsg::Instance().CheckPopCacheMsg(nSrcIndex); });
    JasonMsgProcess::Instance().SetRouteCallBack(
        [](MsgBase& msg) { return JasonMsgRouter::Instance().ProcessJasonMsg(msg); });
}

void NetworkWiring::SendReqServerTime() {
    std::unique_ptr<Msg_C_S_ReqServerTime> request =
        NetworkUtility::CreateMsg<Msg_C_S_ReqServerTime>(Msg_C_S_ReqServerTime::kMsgType);
    if (request) MsgMgr::GetInstance().InsertMsg(std::move(request), 0, true);
}
