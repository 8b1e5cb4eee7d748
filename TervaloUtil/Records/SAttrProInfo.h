#pragma once
// A range of a hero attribute.

#include <cstdint>

struct SAttrProInfo {
    int32_t nMin = 0;
    int32_t nMax = 0;
};
