#pragma once
// An item, its count and its quality: a challenge-tower reward entry or a
// place of the treasure-house bag.

#include <cstdint>

struct SReward {
    int32_t nItemID = 0;
    int32_t nItemCnt = 0;
    int32_t nQuality = 0;
};
