#pragma once
// The measured bounds of one border-model resource: the box and its extent
// along x, by which border groups pick their largest model.

#include "Stage/math/Bounds.h"

#include <cstdint>

class BoundInfo {
public:
    std::int32_t iResID = -1;
    stage::Bounds Bound;
    float Size = 0.0f;
};
