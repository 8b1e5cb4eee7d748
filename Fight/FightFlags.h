#pragma once
// The side a fighter stands on, the sides' tactics and the outcome of a
// fight from the red (player's) side's view.

#include <cstdint>
#include <string>

enum eCampFlag : std::int32_t { eCamp_None = 0, eCamp_Red = 1, eCamp_Bule = 2, eCamp_Max = 3 };

enum eTacticsFlag : std::int32_t { eTactics_None = 0, eTactics_Max = 1 };

enum eWinOrLosFlag : std::int32_t {
    eWinOrLos_None = 0,
    eWinOrLos_Win = 1,
    eWinOrLos_Tied = 2,
    eWinOrLos_Los = 3,
    eWinOrLos_Max = 4,
};

// The enumeration's own name, its number for a value it does not declare.
std::string EnumName(eCampFlag flag);
