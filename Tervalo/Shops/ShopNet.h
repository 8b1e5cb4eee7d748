#pragma once
// The shop's purchase requests and their replies. Both requests go out under
// the shared request lock and carry only the row, the count and (319) the
// shelf: the server charges, credits and counts, and its data updates bring
// the balances, the bag and the limit counters. A reply releases the lock on
// every path; a success runs the shop's limit check and redraws the open
// screens, a refusal shows the text of its result.
//
// No state: one object, made by Instance() on first use. Main thread only.

#include <cstdint>

class MSG_S_C_AckTryByShopItem;
class MSG_S_C_AckTryByShopItemEx;

class ShopNet {
public:
    static ShopNet& Instance();
    // Tests only: the routes out of the router and a fresh object.
    static void ResetInstance();
    // Enters the handlers of its replies into the router (start-up).
    static void Install();

    // Request 319; nothing while the lock is held. True when queued.
    bool ReqTryByShopItemEx(std::int32_t nShopID, std::int32_t nBuyCount, std::int32_t nShopType);
    // Request 30, the older form no screen uses.
    bool ReqTryByShopItem(std::int32_t nShopID, std::int32_t nBuyCount);

    bool ProcessMsg(MSG_S_C_AckTryByShopItem& msg);
    bool ProcessMsg(MSG_S_C_AckTryByShopItemEx& msg);

    // The text row a refused result shows after reply 1030 (bEx false) or
    // 2338 (bEx true); 0 for success.
    static std::int32_t ResultRow(bool bEx, std::int32_t nResult);

private:
    void AckSuccess();
};
