#pragma once
// The reply that names the map points whose monsters the server refreshed
// (1226; Tervalo/Creatures/LogicCommonNetMonsters.cpp): each point's monster
// is refreshed in the monster manager. No state of its own. Main thread only.

class Msg_S_C_AckUpdateMonster;

class MonsterRefreshNet {
public:
    static MonsterRefreshNet& Instance();
    // Enters the reply in the routing table (start-up).
    static void InstallReplies();

    // A point outside 1 up to the largest 32-bit value is skipped with an
    // error line; a result other than 0 changes nothing.
    static bool OnMsgAckUpdateMonster(Msg_S_C_AckUpdateMonster& msg);

    bool ProcessMsg(Msg_S_C_AckUpdateMonster& msg) { return OnMsgAckUpdateMonster(msg); }
};
