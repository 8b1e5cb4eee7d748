#pragma once
// The ranking requests (143 fetches a list, 203 claims the weekly reward
// of one) and the six ranking replies, which update RankData and mark the
// shown screens for a redraw. Requests are queued without the shared
// request lock. One object, made by Instance() on first use. Main thread.

#include <cstdint>

class Msg_S_C_AckTopRankReward;
class Msg_S_C_AckTop_Level;
class Msg_S_C_AckTop_PaTa;
class Msg_S_C_AckTop_Sect;
class Msg_S_C_AckTop_WuLiang;
class Msg_S_C_AckTop_XiuWei;

class RankNet {
public:
    static RankNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the replies' routes into the router (start-up).
    static void Install();

    void ReqTop(std::int32_t eType, std::int32_t eSect);
    void ReqRankReward(std::int32_t eType, std::int32_t eSect);

    // The replies the routes hand over; true whatever the handler did.
    bool ProcessMsg(Msg_S_C_AckTop_Sect& msg);
    bool ProcessMsg(Msg_S_C_AckTop_Level& msg);
    bool ProcessMsg(Msg_S_C_AckTop_XiuWei& msg);
    bool ProcessMsg(Msg_S_C_AckTop_WuLiang& msg);
    bool ProcessMsg(Msg_S_C_AckTopRankReward& msg);
    bool ProcessMsg(Msg_S_C_AckTop_PaTa& msg);
};
