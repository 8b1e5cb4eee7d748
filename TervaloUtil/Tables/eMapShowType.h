#pragma once
// How a map is shown and which game state it selects.

#include <cstdint>

enum eMapShowType : std::int32_t {
    eMapType_Fight = 0,
    eMapType_Explore = 1,
    eMapType_MainCity = 2,
    eMapType_Build = 3,
    eMapType_ExploreEx = 4,
    eMapType_Max = 5,
};
