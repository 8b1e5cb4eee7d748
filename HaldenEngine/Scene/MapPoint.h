#pragma once
// One map point of a scene configuration, 13 bytes: world (x, z), its kind
// and its number.

#include "Stage/math/Vectors.h"

#include <cstdint>

struct MapPoint {
    static constexpr std::int64_t kBytes = 13;

    stage::Vector2 vCenter{0.0f, 0.0f};
    std::uint8_t type = 0;
    std::int32_t index = 0;
};
