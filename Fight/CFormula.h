#pragma once
// The fight formulas. The skill value formulas turn a skill's table values
// and level into what a fighter gets from it; they hold no state and draw no
// random numbers. Every step is single precision in the order written, and
// the powers are the double pow of the float values, narrowed to float:
// the server checks these numbers bit for bit.

#include <cstdint>

class CFormula {
public:
    // The attribute bonus of a skill for fight attribute nProIndex, grown
    // with the level by the attribute's growth row and raised by the star
    // scale and star value. No level guard: a level below 1 makes a negative
    // base for the power.
    static float Formular_SkillProAdd(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod,
                                      std::int32_t nProIndex, std::int32_t nAddSkillStarValue,
                                      float fSkillStarLvUpScale);
    // The extra damage of a skill; 0 for a base or a level below 1.
    static float Formular_SkillDamage(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod, float fComMod);
    static float Formular_SkillDamageNew(std::int32_t nBaseValue, std::int32_t nSkillLv, float fWeiLiMod);
    // The extra attack of a skill; 0 for a base or a level below 1.
    static float Formular_SkillAttack(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod);
};
