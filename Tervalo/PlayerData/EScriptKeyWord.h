#pragma once
// How a main-role setter applies its value: set it, add it (with the gain
// tip where the setter has one) or subtract it.

enum EScriptKeyWord : int {
    SKW_SET = 0,
    SKW_SETADD = 1,
    SKW_SETSUB = 2,
};
