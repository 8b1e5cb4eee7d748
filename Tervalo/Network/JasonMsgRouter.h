#pragma once
// The router of received replies behind JasonMsgProcess::ProcessJasonMsg
// (installed there with SetRouteCallBack): it holds back a few replies while
// the game loads a world, sends every other reply by its number to the
// handler that the generated routing table names, through the handler's
// typed adapter in Handlers(), and is itself the handler of the server
// clock, the game-error warning and the save-transfer reply. The payment
// replies belong to the purchase bridge, the confirmed purchases to the main
// role and the server list to its reader, which register them like every
// other owner.
//
// The state it holds replies by is the shared game state (GameState); a
// route that needs the main role goes only while the hub's main-role answer
// (LogicCommonNet::HasMainRole) says one exists.
//
// A held reply outlives the frame it came in: the router keeps its own copy,
// since the message layer owns and drops the one it processed.
//
// One object, made by Instance() on first use. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "Tervalo/Messages/JasonMsgHandlers.h"

class MsgBase;
class Msg_S_C_Ack_ChangeSave;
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
    bool OnMsgAckChangeSave(Msg_S_C_Ack_ChangeSave& reply);

    // A copy of a reply of a held number, or null for any other class.
    static std::unique_ptr<MsgBase> CopyHeldMsg(const MsgBase& msg);

    std::size_t WaitingCount() const { return m_lstWaitMsg.size(); }

private:
    int GameState() const;

    JasonMsgHandlers m_handlers;
    std::deque<std::unique_ptr<MsgBase>> m_lstWaitMsg;
};
