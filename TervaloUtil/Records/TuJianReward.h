#pragma once
// A codex reward step: the count of entries it needs and the item it gives.

#include <cstdint>

struct TuJianReward {
    int32_t m_nNeedCount = 0;
    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;
};
