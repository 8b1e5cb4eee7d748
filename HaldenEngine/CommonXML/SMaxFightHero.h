#pragma once
// From nLevel on, nValue hero characters may fight.

#include <cstdint>

struct SMaxFightHero {
    int32_t nLevel = 0;
    int32_t nValue = 0;
};
