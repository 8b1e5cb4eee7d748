#pragma once
// A hero transfer option: the item and count it needs.

#include <cstdint>

struct CTransferInfo {
    int32_t m_nIndex = 0;
    int32_t m_nNeedItemID = 0;
    int32_t m_nNeedCount = 0;
};
