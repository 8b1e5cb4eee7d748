#pragma once
// The growth fund's claim of one level step (229, under the shared request
// lock) and its reply (1341), which releases the lock whatever it says. The
// server checks the claim and credits the silver; a success only asks the
// open screens to redraw.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_ReqDoneFund;

class FundNet {
public:
    static FundNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its reply into the router (start-up).
    static void Install();

    // Request 229 with the step number; nothing while the lock is taken.
    // True when queued.
    bool ReqDoneFund(std::int32_t nAchiID);

    bool ProcessMsg(Msg_S_C_Ack_ReqDoneFund& msg);
    // Null stands for a reply without a body: the lock is released all the same.
    void AckReqDoneFund(const Msg_S_C_Ack_ReqDoneFund* msg);
};
