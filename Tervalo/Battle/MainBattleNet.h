#pragma once
// The battle screen's requests and reply: a restore item used (request 56
// under the shared request lock, reply 1087, which releases it whatever
// happened) and a hero that died in a given-up fight (request 54, without
// the lock). No state: one object, made by Instance() on first use. Main
// thread only.

#include <cstdint>

class Msg_S_C_UseFightItem;

class MainBattleNet {
public:
    static MainBattleNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its routes into the router (start-up).
    static void Install();

    // Dropped silently while the request lock is set.
    static bool ReqUseFightItem(std::int32_t nIndex);
    static void ReqHeroDie(std::int64_t lOnlyID);

    // True whatever the handler did.
    bool ProcessMsg(Msg_S_C_UseFightItem& msg);
};
