#pragma once
// The router of received replies behind JasonMsgProcess::ProcessJasonMsg
// (installed there with SetRouteCallBack): it holds back a few replies while
// the game loads a world, sends every other reply by its number to the
// feature that the generated routing table names, and handles by itself the
// payment-order replies, the save-transfer reply and the server list that
// reply 2678 brings in pieces.
//
// A held reply outlives the frame it came in: the router keeps its own copy,
// since the message layer owns and drops the one it processed.
//
// The server list is assembled once per run. Its total length comes from
// piece 0 and is capped (CClientData::kMaxTotal); every piece must be read
// whole from its frame. A piece 0 that arrives again restarts the assembly
// from nothing, so the list never completes with bytes left zeroed from the
// earlier attempt.
//
// One object, made by Instance() on first use. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "Tervalo/Network/IJasonMsgServices.h"
#include "Tervalo/Records/CClientData.h"

class MsgBase;

class JasonMsgRouter {
public:
    // GameMain.eGameState values the router tests.
    static constexpr int eLoading = 4;
    static constexpr int eGame = 5;
    static constexpr int eProbe = 7;
    static constexpr int eTreasureHouse = 10;
    static constexpr int ePetProbe = 11;

    static JasonMsgRouter& Instance();
    // Tests only.
    static void ResetInstance();

    void SetServices(std::shared_ptr<IJasonMsgServices> services) { m_services = std::move(services); }

    // Routes one received reply; false when it was held, has no route, is
    // ignored, or its route gives false.
    bool ProcessJasonMsg(MsgBase& msg);
    // Holds a copy of the reply (true) when the game is loading and the
    // number is one of the held ones; otherwise false.
    bool CheckWaitMsg(MsgBase* pMsg);
    // In the playing states (eGame, eProbe, eTreasureHouse, ePetProbe) routes
    // the oldest held reply: one per frame.
    void Update(float fTime, float fElsp);

    // The replies handled here; false for a null or mistyped message.
    bool OnMsgAliOrder(MsgBase* msg);
    bool OnMsgAliQueryOrSet(MsgBase* msg);
    bool OnMsgOrder(MsgBase* msg);
    bool OnMsgHWOrder(MsgBase* msg);
    bool OnMsgAckChangeSave(MsgBase* msg);
    bool OnMsgNetServerList(MsgBase* msg);

    // A copy of a reply of a held number, or null for any other class.
    static std::unique_ptr<MsgBase> CopyHeldMsg(const MsgBase& msg);

    std::size_t WaitingCount() const { return m_lstWaitMsg.size(); }
    const CClientData& ServerListData() const { return m_pNetServerListData; }
    bool IsNetServerListLoaded() const { return m_bLoadNetServerList; }

private:
    int GameState() const;
    bool Route(const JasonMsgRoute& route, MsgBase& msg);

    std::deque<std::unique_ptr<MsgBase>> m_lstWaitMsg;
    CClientData m_pNetServerListData;
    bool m_bLoadNetServerList = false;
    std::shared_ptr<IJasonMsgServices> m_services;
};
