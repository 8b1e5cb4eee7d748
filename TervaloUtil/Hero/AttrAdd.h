#pragma once
// What one point of a first-level fighting attribute adds to a second-level one.

#include <cstdint>

struct AttrAdd {
    int32_t nFightingLV1Index = 0;
    int32_t nFightingLV2Index = 0;
    float fAddValue = 0.0f;
};
