#pragma once
// The result of a movement path request, kept by a creature as its find style.

#include <cstdint>

enum eFindResult : std::int32_t {
    eFR_Block = 0,     // no path
    eFR_Slide = 1,     // an axis-parallel walk instead of the straight line
    eFR_Straight = 2,  // the straight line
    eFR_Curve = 3,     // a searched path, or a partial walk (outside points, spent budget)
};
