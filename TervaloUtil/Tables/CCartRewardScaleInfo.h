#pragma once
// A reward-scale window of a cart: seconds since midnight of the server
// clock, both ends inside, and the scale shown when it is 1 or more.

#include <cstdint>

struct CCartRewardScaleInfo {
    std::int32_t m_nStartTime = 0;
    std::int32_t m_nEndTime = 0;
    std::int32_t m_nScale = 0;

    bool IsInTime(std::int32_t nTime) const { return m_nStartTime <= nTime && nTime <= m_nEndTime; }
    bool operator==(const CCartRewardScaleInfo&) const = default;
};
