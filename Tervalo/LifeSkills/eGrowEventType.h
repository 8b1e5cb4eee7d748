#pragma once
// What a plot asks for, in the units digit of its event value.

#include <cstdint>

enum eGrowEventType : std::int32_t {
    eGrowEvent_None = 0,
    eGrowEvent_Cao = 1,     // weeds
    eGrowEvent_ShiFei = 2,  // needs fertiliser
    eGrowEvent_Chong = 3,   // insects
    eGrowEvent_GanHan = 4,  // drought
    eGrowEvent_DongWu = 5,  // animals
    eGrowEvent_Max = 6,
};
