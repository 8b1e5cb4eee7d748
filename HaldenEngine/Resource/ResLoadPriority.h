#pragma once
// Download priority of a resource: while the download slot is busy, the
// highest priority offered takes the next turn.

#include <cstdint>

enum ResLoadPriority : std::int32_t {
    eRLP_Lowest = 0,
    eRLP_Low = 1,
    eRLP_Normal = 2,
    eRLP_High = 3,
    eRLP_Highest = 4,
    eRLP_TimeCritical = 5,
    eRLP_Max = 6,
};
