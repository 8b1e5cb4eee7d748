#pragma once
// The value of an item's base property at a quality scale and an intensify
// scale, shared by equipment and suit items: single precision in this order
// (10 at 1.1 is 11, where a double gives 12), an intensify scale counting
// only above 1.0, rounded up.

#include <cstdint>

#include "Stage/runtime/NumberText.h"

inline std::int32_t EquipBaseValue(std::int32_t nProValue, float quality, float intensify) {
    if (!(intensify > 1.0f)) intensify = 1.0f;
    const float scaled = quality * static_cast<float>(nProValue);
    return stage::CeilToInt(scaled * intensify);
}
