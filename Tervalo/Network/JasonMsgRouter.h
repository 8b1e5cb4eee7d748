#pragma once
// The router of received replies behind JasonMsgProcess::ProcessJasonMsg
// (installed there with SetRouteCallBack): it holds back a few replies while
// the game loads a world, sends every other reply by its number to the
// handler that the generated routing table names, through the handler's
// typed adapter in Handlers(), and is itself the handler of the server
// clock, the game-error warning, the payment-order replies, the
// save-transfer reply and the server list that reply 2678 brings in pieces.
//
// A held reply outlives the frame it came in: the router keeps its own copy,
// since the message layer owns and drops the one it processed.
//
// The server list is assembled once per run. Its total length comes from
// piece 0 and is capped (TransferSettings); every piece must be read
// whole from its frame. A piece 0 that arrives again restarts the assembly
// from nothing, so the list never completes with bytes left zeroed from the
// earlier attempt.
//
// One object, made by Instance() on first use. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Network/IJasonMsgServices.h"
#include "Tervalo/Records/CClientData.h"

class MsgAckAliOrder;
class MsgAckAliQueryOrSet;
class MsgBase;
class Msg_P_C_HWOrder;
class Msg_P_C_Order;
class Msg_S_C_Ack_ChangeSave;
class Msg_S_C_Ack_ServerList;
class Msg_S_C_Ack_SideBarReward;
class Msg_S_C_ServerTime;
class Msg_S_C_Warning;

class JasonMsgRouter {
public:
    // GameMain.eGameState values the router tests.
    static constexpr int eLoading = 4;
    static constexpr int eGame = 5;
    static constexpr int eProbe = 7;
    static constexpr int eTreasureHouse = 10;
    static constexpr int ePetProbe = 11;

    // Enters its own handlers into Handlers().
    JasonMsgRouter();
    JasonMsgRouter(const JasonMsgRouter&) = delete;
    JasonMsgRouter& operator=(const JasonMsgRouter&) = delete;

    static JasonMsgRouter& Instance();
    // Tests only.
    static void ResetInstance();

    // The handlers of the routing table, which their owners fill (see
    // JasonMsgHandlers); a route whose handler has no entry is logged as not
    // handled.
    JasonMsgHandlers& Handlers() { return m_handlers; }

    void SetServices(std::shared_ptr<IJasonMsgServices> services) { m_services = std::move(services); }
    bool HasServices() const { return m_services != nullptr; }

    // Routes one received reply; false when it was held, has no route, is
    // ignored, or its route gives false.
    bool ProcessJasonMsg(MsgBase& msg);
    // Holds a copy of the reply (true) when the game is loading and the
    // number is one of the held ones; otherwise false.
    bool CheckWaitMsg(MsgBase* pMsg);
    // In the playing states (eGame, eProbe, eTreasureHouse, ePetProbe) routes
    // the oldest held reply: one per frame.
    void Update(float fTime, float fElsp);

    // The replies handled here, by the names the routing table gives them.
    bool OnAckServerTime(Msg_S_C_ServerTime& reply);
    bool GameError(Msg_S_C_Warning& reply, const char* argument);
    bool OnMsgAckSideBarReward(Msg_S_C_Ack_SideBarReward& reply);
    bool OnMsgAliOrder(MsgAckAliOrder& reply);
    bool OnMsgAliQueryOrSet(MsgAckAliQueryOrSet& reply);
    bool OnMsgOrder(Msg_P_C_Order& reply);
    bool OnMsgHWOrder(Msg_P_C_HWOrder& reply);
    bool OnMsgAckChangeSave(Msg_S_C_Ack_ChangeSave& reply);
    bool OnMsgNetServerList(Msg_S_C_Ack_ServerList& piece);

    // A copy of a reply of a held number, or null for any other class.
    static std::unique_ptr<MsgBase> CopyHeldMsg(const MsgBase& msg);

    std::size_t WaitingCount() const { return m_lstWaitMsg.size(); }
    const CClientData& ServerListData() const { return m_pNetServerListData; }
    bool IsNetServerListLoaded() const { return m_bLoadNetServerList; }

private:
    int GameState() const;

    JasonMsgHandlers m_handlers;
    std::deque<std::unique_ptr<MsgBase>> m_lstWaitMsg;
    CClientData m_pNetServerListData;
    bool m_bLoadNetServerList = false;
    std::shared_ptr<IJasonMsgServices> m_services;
};
