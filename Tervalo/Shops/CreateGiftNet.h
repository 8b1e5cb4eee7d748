#pragma once
// The creation gift's two steps: creating it (326) and taking its reward
// (327), both with index 0 and neither under the shared request lock, and
// their replies (2349, 2350), which turn the server's refusals into tips
// and release the lock in every case.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_CreateGiftResult;
class Msg_S_C_Ack_RewardCreateGift;

class CreateGiftNet {
public:
    static CreateGiftNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    void ReqCreateGift(std::int32_t nIndex);
    void ReqRewardCreateGift(std::int32_t nIndex);

    bool ProcessMsg(Msg_S_C_Ack_CreateGiftResult& msg);
    bool ProcessMsg(Msg_S_C_Ack_RewardCreateGift& msg);
    // Null stands for a reply without a body: the lock is released all the same.
    void AckCreateGiftResult(const Msg_S_C_Ack_CreateGiftResult* msg);
    void AckRewardCreateGift(const Msg_S_C_Ack_RewardCreateGift* msg);
};
