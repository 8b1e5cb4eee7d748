#pragma once
// An item and its count: a full-exploration reward of a map, a recharge item.

#include <cstdint>

struct FullExplore {
    int32_t nItemID = 0;
    int32_t nCnt = 0;
};
