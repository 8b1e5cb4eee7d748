#pragma once
// A point of three integer coordinates. The integer geometry of MathEx reads
// only x and z and multiplies in 64 bits, so large map coordinates never wrap.

#include <cstdint>

struct Int3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};
