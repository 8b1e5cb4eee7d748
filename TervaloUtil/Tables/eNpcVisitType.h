#pragma once
// The kinds of an NPC visit.

#include <cstdint>

enum eNpcVisitType : std::int32_t {
    eNpcVisitType_None = 0,
    eNpcVisitType_Jiu = 1,
    eNpcVisitType_DanYao = 2,
    eNpcVisitType_Max = 3,
};
