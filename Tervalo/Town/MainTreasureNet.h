#pragma once
// The treasure house's traffic: one request (333) naming an operation and
// one value, and three replies: the operation's result with the whole
// record (1502), what the opened boxes gave (1503) and the score ranking
// (1504). The request never takes the shared lock; every reply releases it.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>

class Msg_S_C_AckTHouseOpe;
class Msg_S_C_Ack_THouseOpenBox;
class Msg_S_C_Ack_THouseRanking;

enum eTHOpeType : std::int32_t {
    eTHOT_ReqData = 0,
    eTHOT_Dig = 1,
    eTHOT_Open = 2,
    eTHOT_ExChange = 3,
    eTHOT_ExChangeOne = 4,
    eTHOT_ExChangeAll = 5,
    eTHOT_GetOne = 6,
    eTHOT_GetAll = 7,
    eTHOT_Ranking = 8,
    eTHOT_ResetScore = 9,
    eTHOT_OpenAuto = 10,
    eTHOT_OverAuto = 11,
    eTHOT_CheckStart = 12,
    eTHOT_max = 13,
};

class MainTreasureNet {
public:
    static MainTreasureNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its routes into the router (start-up).
    static void Install();

    // Queues request 333; never refuses.
    void ReqTHouseOpe(std::int32_t eOpeType, std::int32_t nValue);

    bool ProcessMsg(Msg_S_C_AckTHouseOpe& msg);
    bool ProcessMsg(Msg_S_C_Ack_THouseOpenBox& msg);
    bool ProcessMsg(Msg_S_C_Ack_THouseRanking& msg);

private:
    void AckTHouseOpe(const Msg_S_C_AckTHouseOpe& msg);
    void AckTHouseOpenBox(const Msg_S_C_Ack_THouseOpenBox& msg);
    void AckTHouseRanking(const Msg_S_C_Ack_THouseRanking& msg);
};
