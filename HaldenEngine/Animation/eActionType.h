#pragma once
// Which body parts an action's legacy clips cover.

#include <cstdint>

enum eActionType : std::int32_t { EAT_none = 0, EAT_full = 1, EAT_upper = 2, EAT_upperlower = 3 };
