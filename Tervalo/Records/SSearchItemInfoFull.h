#pragma once
// An auction entry with the owner's and the bidder's names, 33 bytes each.

#include <array>
#include <cstdint>

#include "Tervalo/Records/SSearchItemInfo.h"

class SSearchItemInfoFull : public SSearchItemInfo {
public:
    std::array<uint8_t, 33> szOwnerName{};
    std::array<uint8_t, 33> szBidderName{};
};
