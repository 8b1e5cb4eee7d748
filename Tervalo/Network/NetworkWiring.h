#pragma once
// Joins the message manager, the request cache, the reply router and the
// server clock's request to the message layer's policy; run once at network
// start-up, next to the installation of NetworkHelper's callbacks
// (GameFrame.InitNetWork):
//   - the ping message (class MsgPingMsg) that MsgMgr queues, and the time
//     it was sent into NetworkHelper::s_lPingTime (MsgMgr's clock);
//   - a ping reply re-tunes the request cache's re-send delay;
//   - a negative source index of a received frame acknowledges a cached
//     request;
//   - JasonMsgProcess routes every reply through JasonMsgRouter.
// The game's services (MsgMgr::SetServices, CServerTime::SetServices) and
// the error boxes' answers (LogicCommonNet::Stop, which the router's
// main-role routes ask too) are installed by their owners.

class NetworkWiring {
public:
    static void Install();
    // Request 94 queued through the message manager (channel 0, cache check
    // on): what the server clock's services send when it asks for the time.
    static void SendReqServerTime();
};
