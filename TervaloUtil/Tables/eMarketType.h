#pragma once
// The market kinds the item table files its market rows under; the refresh
// costs' draw weights are indexed by them.

#include <cstdint>

enum eMarketType : std::int32_t {
    eMT_Material = 0,
    eMT_Equip = 1,
    eMT_Suit = 2,
    eMT_Other = 3,
    eMT_Skill = 4,
    eMT_Max = 5,
};
