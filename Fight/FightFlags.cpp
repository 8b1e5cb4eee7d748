/*
 * Gives a camp's enumerator name as text, or the decimal number for a value like 7.
 */
#include "Fight/FightFlags.h"

std::string EnumName(eCampFlag flag) {
    switch (flag) {
        case eCamp_None: return "eCamp_None";
        case eCamp_Red: return "eCamp_Red";
        case eCamp_Bule: return "eCamp_Bule";
        case eCamp_Max: return "eCamp_Max";
    }
    return std::to_string(static_cast<std::int32_t>(flag));
}
