#pragma once
// An experience-multiplier item: the multiplier it gives and for how long.

#include <cstdint>

struct CMutExpItem {
    int32_t m_nItemID = 0;
    int32_t m_nMutExp = 0;
    int32_t m_nHoldTime = 0;
};
