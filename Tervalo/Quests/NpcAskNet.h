#pragma once
// The NPC ask screen's requests and replies: the paid rest (126, takes the
// shared request lock and is refused while it is held), the flight to a
// map point (211, leaves the lock alone) and an NPC operation (230, takes
// the lock without looking at it); their replies (1230, 1285, 1342) release
// the lock on every path, and the server's show-dialogue message (1326)
// opens a quest talk without touching it. Failures are shown as tips.
// Main thread only.

#include <cstdint>

class Msg_S_C_AckSleep;
class Msg_S_C_AckFlyMap;
class Msg_S_C_AckShowDialog;
class Msg_S_C_Ack_NpcOperation;

class NpcAskNet {
public:
    static NpcAskNet& Instance();

    // Dropped (false) while the request lock is held.
    static bool ReqSleep(std::int32_t nID);
    static void ReqFlyMap(std::int32_t nOprateID);
    static void ReqNpcOperation(std::int32_t nOpeID);

    bool ProcessMsg(Msg_S_C_AckSleep& msg);
    bool ProcessMsg(Msg_S_C_AckFlyMap& msg);
    bool ProcessMsg(Msg_S_C_AckShowDialog& msg);
    bool ProcessMsg(Msg_S_C_Ack_NpcOperation& msg);

    // The server's gamble outcome has arrived (cleared when a gamble starts).
    bool IsFinishDuBo() const { return m_bIsFinishDoBu; }
    void IsFinishDuBo(bool b) { m_bIsFinishDoBu = b; }

    // Enters the replies in the routing table (start-up), and takes them out.
    static void Install();
    static void Uninstall();

private:
    bool m_bIsFinishDoBu = false;
};
