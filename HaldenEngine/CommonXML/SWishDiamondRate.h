#pragma once
// One band of the wish roll: rolls from nMinPer up to but not including
// nMaxPer give nRewardCount.

#include <cstdint>

struct SWishDiamondRate {
    int32_t nMinPer = 0;
    int32_t nMaxPer = 0;
    int32_t nRewardCount = 0;

    // The band [start, start + rate) of count. The sum wraps at the int32
    // limits (unchecked int arithmetic, the build's -fwrapv).
    void AddData(int32_t start, int32_t rate, int32_t count) {
        nMinPer = start;
        nMaxPer = start + rate;
        nRewardCount = count;
    }
};
