#pragma once
// The base attribute numbers of CFightingLV1.

enum enumFightingLV1 : int {
    eFightingLV1_None = 0,
    eFightingLV1_WuXin = 1,    // comprehension
    eFightingLV1_ZiZhi = 2,    // aptitude
    eFightingLV1_GenGu = 3,    // constitution
    eFightingLV1_BiLi = 4,     // arm strength
    eFightingLV1_DingLi = 5,   // composure
    eFightingLV1_YunQi = 6,    // luck
    eFightingLV1_JiMing = 7,   // alertness
    eFightingLV1_DanShi = 8,   // courage
    eFightingLV1_Max = 9,
};
