#pragma once
// One set bonus of a suit: in force when at least m_nCount worn pieces have
// at least the quality and the level, it adds m_nProValue to attribute
// m_nProType among the bonuses of kind m_nAttrType.

#include <cstdint>

struct CSuitActive {
    std::int32_t m_nAttrType = 2;
    std::int32_t m_nProType = 0;
    std::int32_t m_nProValue = 0;
    std::int32_t m_nCount = 0;
    std::int32_t m_nQuality = 1;
    std::int32_t m_nLevel = 1;

    bool operator==(const CSuitActive&) const = default;
};
