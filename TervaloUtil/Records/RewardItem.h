#pragma once
// One entry of an obtain or reward list; the row parsers set the item and
// the maximum count.

#include <cstdint>

struct RewardItem {
    static constexpr int32_t kNoItem = 65535;

    int32_t m_nItemID = kNoItem;
    int32_t m_nItemCountMin = 0;
    int32_t m_nItemCountMax = 0;
    int32_t m_nRwardRate = 0;
};
