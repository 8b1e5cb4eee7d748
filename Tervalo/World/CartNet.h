#pragma once
// The escort carts' requests (312 to 318) and replies (2330 to 2337). No
// state of its own: the replies update CartData, steer the cart screens
// through their host and, for a robbery, hand the server's fight record to
// the arena playback. No request takes the shared request lock; every reply
// releases it, whatever its result and also when the message is missing.
// Main thread only.

#include <cstdint>
#include <string>

#include "TervaloUtil/Tables/eString_EnumType.h"

class Msg_S_C_Ack_CartDataEx;
class Msg_S_C_Ack_CartFightData;
class Msg_S_C_Ack_CartListEx;
class Msg_S_C_Ack_CartQuality;
class Msg_S_C_Ack_CartReward;
class Msg_S_C_Ack_CartSpeed;
class Msg_S_C_Ack_CheckCartFight;
class Msg_S_C_Ack_CreateCart;

class CartNet {
public:
    // The history type of a successful robbery.
    static constexpr std::int16_t kHisTypeFightSucc = 3;

    static CartNet& Instance();
    // The tip of a robbery without the robbery item: "{0}{1}" of string 12
    // and the item's name; empty when the item has no row.
    static std::string MissingItemTip();
    // Registers the typed handlers of the replies routed here.
    static void InstallReplies();

    // ---- requests: built and queued, no checks (the screens check first)
    void ReqCartQuality(std::int32_t nType);
    void ReqCreateCart(std::int32_t nQuality);
    void ReqCartData(bool bRefresh);
    void ReqCartReward(std::int32_t nCartID);
    void ReqCartSpeed(std::int32_t nCartID);
    void ReqCartList();
    void ReqCartFight(std::int64_t lDBID, std::int64_t lAccountID);

    // ---- replies; a null message only releases the lock
    static bool AckCartQuality(Msg_S_C_Ack_CartQuality* msg);
    static bool AckCreateCart(Msg_S_C_Ack_CreateCart* msg);
    static bool AckCartData(Msg_S_C_Ack_CartDataEx* msg);
    static bool AckCartReward(Msg_S_C_Ack_CartReward* msg);
    static bool AckCartSpeed(Msg_S_C_Ack_CartSpeed* msg);
    static bool AckCartList(Msg_S_C_Ack_CartListEx* msg);
    static bool AckCartFightData(Msg_S_C_Ack_CartFightData* msg);
    static bool AckCheckCartFight(Msg_S_C_Ack_CheckCartFight* msg);

    bool ProcessMsg(Msg_S_C_Ack_CartQuality& msg) { return AckCartQuality(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CreateCart& msg) { return AckCreateCart(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CartDataEx& msg) { return AckCartData(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CartReward& msg) { return AckCartReward(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CartSpeed& msg) { return AckCartSpeed(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CartListEx& msg) { return AckCartList(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CartFightData& msg) { return AckCartFightData(&msg); }
    bool ProcessMsg(Msg_S_C_Ack_CheckCartFight& msg) { return AckCheckCartFight(&msg); }
};
