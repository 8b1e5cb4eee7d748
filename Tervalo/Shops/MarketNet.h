#pragma once
// The market's requests and their replies: a redraw of the whole offer
// (29, only while the gambling-NPC switch is on) and the purchase of one
// offered item by its unique id (57). Both go out under the shared request
// lock, which every reply releases. A redraw reply replaces the market pack
// with the new offer; a purchase reply moves the item into the bag. The
// server charges and counts.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>

class MSG_S_C_AckTryUpdateMarket;
class Msg_S_C_BuyMarketItem;

class MarketNet {
public:
    static constexpr std::int32_t kBuySound = 9;

    static MarketNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    // True when queued.
    bool ReqTryUpdateMarket(bool bMoney);
    bool ReqBuyMarket(std::int64_t nOnlyID);

    bool ProcessMsg(MSG_S_C_AckTryUpdateMarket& msg);
    bool ProcessMsg(Msg_S_C_BuyMarketItem& msg);
};
