#pragma once
// The character attribute numbers. Common.xml keys its base attributes by
// them, and the player's attribute store uses the same numbers.

#include <cstdint>
#include <string>

enum enumCharAttr : int32_t {
    eCharAttr_None = 0,
    eCharAttr_Money = 1,
    eCharAttr_Sliver = 2,
    eCharAttr_Exp = 3,
    eCharAttr_HP = 4,
    eCharAttr_HPMax = 5,
    eCharAttr_OnlyID = 6,
    eCharAttr_HeroMaxCount = 7,
    eCharAttr_View = 8,
    eCharAttr_BoomRate = 9,
    eCharAttr_RandEventRate = 10,
    eCharAttr_CloseBGSound = 11,
    eCharAttr_CloseSoundEffect = 12,
    eCharAttr_CurBoom = 13,
    eCharAttr_CurMapID = 14,
    eCharAttr_DoubleSpeed = 15,
    eCharAttr_AutoUseSkill = 16,
    eCharAttr_CurLayer = 17,
    eCharAttr_LastMapID = 18,
    eCharAttr_UnLockMutDamage = 19,
    eCharAttr_StartBoom = 20,
    eCharAttr_Prestige = 21,
    eCharAttr_Points = 22,
    eCharAttr_SumPoints = 23,
    eCharAttr_GoodEvil = 24,
    eCharAttr_AddMoveSpeed = 25,
    eCharAttr_AddMoveSpeedPer = 26,
    eCharAttr_BagCount = 27,
    eCharAttr_TP = 28,
    eCharAttr_Luck = 29,
    eCharAttr_Charm = 30,
    eCharAttr_Spirit = 31,
    eCharAttr_Knowledge = 32,
    eCharAttr_Wisdom = 33,
    eCharAttr_Wine = 34,
    eCharAttr_Water = 35,
    eCharAttr_CartMoney = 36,
    eCharAttr_SecretMoney = 37,
    eCharAttr_Max = 38,
};

// The member's name as the runtime writes an enumeration value
// ("eCharAttr_View"), or the decimal number for a value without a name.
std::string enumCharAttrToString(int32_t value);
