/*
 * Numbers the character values from 1 to 21, with 0 for none and 22 as the upper bound. The
 * numbers are shared with the server, so existing ones must keep their meaning.
 */
#pragma once
// The character values the server's value-change push names.

enum enumCharAttr_Server : int {
    eSCharAttr_None = 0,
    eSCharAttr_Money = 1,
    eSCharAttr_Sliver = 2,
    eSCharAttr_Exp = 3,
    eSCharAttr_CurMapID = 4,
    eSCharAttr_Prestige = 5,
    eSCharAttr_Points = 6,
    eSCharAttr_SumPoints = 7,
    eSCharAttr_GoodEvil = 8,
    eSCharAttr_AddMoveSpeed = 9,
    eSCharAttr_AddMoveSpeedPer = 10,
    eSCharAttr_BagCount = 11,
    eSCharAttr_TP = 12,
    eSCharAttr_Luck = 13,
    eSCharAttr_Charm = 14,
    eSCharAttr_Spirit = 15,
    eSCharAttr_Knowledge = 16,
    eSCharAttr_Wisdom = 17,
    eSCharAttr_Wine = 18,
    eSCharAttr_Water = 19,
    eSCharAttr_CartMoney = 20,
    eSCharAttr_SecretMoney = 21,
    // Stays one above the last value.
    eSCharAttr_Max = 22,
};
