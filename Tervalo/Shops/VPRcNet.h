#pragma once
// The recharge requests and their replies: the store receipt check (6), the
// receipts of the Huawei payment route (155, 158), the first-charge reward
// (60, under the shared request lock that its reply 1093 releases), the
// receipt result that announces a credited purchase (1091) and the daily VIP
// or card reward notice (1092). The server credits; the client announces.
// The IAppPay result (1006) of a paid order reports the purchase, and the
// server's review prompt (2101) goes to the payment component.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>
#include <string>

class Msg_S_C_FirstChReward;
class Msg_S_C_IAppPayBuy;
class Msg_S_C_Rc;
class Msg_S_C_ShowReviews;
class Msg_S_C_VIPReward;

class VPRcNet {
public:
    static VPRcNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    // Request 6 with the caller's server id in its header. A transaction id
    // that is no signed 64-bit decimal number is logged and nothing is sent.
    // The waiting panel is hidden in both cases. True when queued.
    bool ReqRc(const std::string& strReceipt, std::int32_t iServerID, const std::string& strTransiID, bool bRestore);
    void ReqHWRc(const std::string& strReceipt, const std::string& strSign, std::int32_t iServerID,
                 const std::string& strTransiID, bool bRestore);
    void ReqHWRestoreRc(const std::string& strToken, const std::string& strProductId, const std::string& strCurrency,
                        std::int32_t nPrice, const std::string& strTransiID, const std::string& strSign);
    // Request 60 unless the shared request lock is set; true when queued.
    bool ReqFirstChReward();

    bool ProcessMsg(Msg_S_C_Rc& msg);
    bool ProcessMsg(Msg_S_C_VIPReward& msg);
    bool ProcessMsg(Msg_S_C_FirstChReward& msg);
    // A paid order is reported as a purchase, or as a restore when it was not a buy.
    bool ProcessMsg(Msg_S_C_IAppPayBuy& msg);
    // The show type and text are not used: the review prompt is the platform's.
    bool ProcessMsg(Msg_S_C_ShowReviews& msg);

    bool AckRc(Msg_S_C_Rc& msg);
    void AckVIPReward(Msg_S_C_VIPReward& msg);
    void OnMsgAckFirstChReward(Msg_S_C_FirstChReward& msg);
};
