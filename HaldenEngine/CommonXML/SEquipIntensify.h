#pragma once
// The highest intensify levels of equipment.

#include <cstdint>

struct SEquipIntensify {
    int32_t nMaxLevel = 0;
    // For equipment of quality 6.
    int32_t nMaxLevelEx = 0;
};
