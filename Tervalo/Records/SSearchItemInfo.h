#pragma once
// One auction entry of an item search.

#include <cstdint>

enum enumCurrencyType : int32_t {
    eCurrency_Copper = 0,
    eCurrency_GoldIngot = 1,
};

class SSearchItemInfo {
public:
    // The auction kinds are numbers of the auction tables.
    int32_t eType = 0;
    int32_t ePro = 0;
    enumCurrencyType eCurrency = eCurrency_Copper;
    int64_t idxInAuction = 0;
    uint32_t dwPriceOrign = 0;
    uint32_t dwPriceCurrent = 0;
    uint32_t dwPriceBuyout = 0;
    uint32_t dwAuctionCount = 0;
    uint16_t ustTimeLast = 0;
    int32_t bHasBidder = 0;
};
