#pragma once
// The tower requests (74 reports a won layer, 75 sweeps the cleared layer;
// each takes the shared request lock) and their replies 1130 and 1131,
// which release the lock, show the server's refusal as a tip, and on
// success mark the screens for a redraw. One object, made by Instance() on
// first use. Main thread.

#include <cstdint>

class Msg_S_C_Ack_PaTaFightWin;
class Msg_S_C_Ack_SaoDang;

class PaTaNet {
public:
    static PaTaNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the replies' routes into the router (start-up).
    static void Install();

    // The tip text of a reply's result; 0 for success.
    static std::int32_t FightWinTip(std::int32_t nResult);
    static std::int32_t SaoDangTip(std::int32_t nResult);

    void ReqPaTaFightWin(std::int32_t nLayer);
    void ReqSaoDang(std::int32_t nCurLayer);

    bool ProcessMsg(Msg_S_C_Ack_PaTaFightWin& msg);
    bool ProcessMsg(Msg_S_C_Ack_SaoDang& msg);
};
