#pragma once
// The redeem-code requests and their three replies. A code of fewer than 20
// UTF-16 units goes as request 9, a longer one as request 8 with the role's
// unique id; the server answers an accepted long code with 1004 (announced
// through the result queue), a refused one with 1005, and a short code with
// 1293 (both shown in a box at once). The shared request lock is not taken.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <string>

class MsgAckCardItem;
class Msg_S_C_AckUsePropsCard;
class Msg_S_C_Ack_ActiveRewardInfo;

class ExchNet {
public:
    static ExchNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handler of its routes into the router (start-up).
    static void Install();

    // Nothing for an empty code or one holding "%".
    void ReqCardMsg(const std::string& strInfo);

    bool ProcessMsg(MsgAckCardItem& msg);
    bool ProcessMsg(Msg_S_C_AckUsePropsCard& msg);
    bool ProcessMsg(Msg_S_C_Ack_ActiveRewardInfo& msg);

private:
    bool OnMsgAckCDCode(const MsgAckCardItem& msg);
    bool OnMsgAckCDCodeError(const Msg_S_C_AckUsePropsCard& msg);
    bool OnMsgAckActiveRewardInfo(const Msg_S_C_Ack_ActiveRewardInfo& msg);
};
