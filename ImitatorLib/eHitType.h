#pragma once
// How a hit moves its target.

#include <cstdint>

enum eHitType : std::int32_t {
    eHitType_Normal = 0,
    eHitType_Critical = 1,
    eHitType_Translate = 2,
    eHitType_Fly = 3,
};
