#pragma once
// The kinds of ranking: the screens name a list by eRank_Type (with a
// cultivation type or a sect where needed), the server by eTopType, which
// goes out as the request field nTopIndex.

#include <cstdint>

enum class eRank_Type : std::int32_t {
    eType_None = 0,
    eType_Sect = 1,
    eType_Xiuwei = 2,
    eType_Level = 3,
    eType_Floor = 4,
    eType_PaTa = 5,
    eType_Max = 6,
};

enum class eTopType : std::int32_t {
    eTopType_Sect = 0,
    eTopType_Level = 1,
    eTopType_XiuWei_Quan = 2,
    eTopType_XiuWei_Dao = 3,
    eTopType_XiuWei_Gun = 4,
    eTopType_XiuWei_Jian = 5,
    eTopType_XiuWei_ShenFa = 6,
    eTopType_XiuWei_XinFa = 7,
    eTopType_XiuWei_QiMen = 8,
    eTopType_WuLiang = 9,
    eTopType_PaTa = 10,
    eTopType_Max = 11,
};

// A sect: 0 goes with every request that is not a sect's; 1 to 7 have lists.
enum class eSect_Type : std::int32_t { eType_None = 0, eType_1, eType_2, eType_3, eType_4, eType_5, eType_6, eType_7 };
