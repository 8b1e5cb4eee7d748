#pragma once
// The codex request and its two replies. The claim request (227) does not
// take the shared request lock; both replies (1338 the claim, 1339 an added
// entry) release it whichever request took it. A reply's kind outside 1 to
// 7 changes no record. Main thread only.

#include <cstdint>

class Msg_S_C_Ack_TuJian;
class Msg_S_C_Ack_AddTuJian;

class TuJianNet {
public:
    static TuJianNet& Instance();

    // Claims the reward row nTujianRewardID of a kind.
    static void ReqTuJian(std::int32_t nTuJianType, std::int32_t nTujianRewardID);

    bool ProcessMsg(Msg_S_C_Ack_TuJian& msg);
    bool ProcessMsg(Msg_S_C_Ack_AddTuJian& msg);

    // Enters the replies in the routing table (start-up), and takes them out.
    static void Install();
    static void Uninstall();
};
