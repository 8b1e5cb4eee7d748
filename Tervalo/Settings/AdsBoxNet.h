#pragma once
// The reply to the advert box (2326): the settings screen takes a granted
// box; a refused one shows why (Tervalo/Settings/LogicCommonNetAdsBox.cpp).
// No state of its own. Main thread only.

class Msg_S_C_Ack_AdsBox;

class AdsBoxNet {
public:
    static AdsBoxNet& Instance();
    // Enters the reply in the routing table (start-up).
    static void InstallReplies();

    // 0 enables the settings screen's advert box; 2, 21 and 4 show texts
    // 1041, 355 and 12 with the item's name. The lock is released whatever
    // the result, also without a reply.
    static bool AckAdsBox(Msg_S_C_Ack_AdsBox* msg);

    bool ProcessMsg(Msg_S_C_Ack_AdsBox& msg) { return AckAdsBox(&msg); }
};
