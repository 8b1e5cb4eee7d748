#pragma once
// A buff a creature shows: its id, the handle of its effect (0 for none)
// and the time it has left.

#include <cstdint>

class CCreatureBuffInfo {
public:
    std::uint32_t uBuffID = 0;
    std::uint32_t uEffectID = 0;
    float uLeftTime = 0.0f;
};
