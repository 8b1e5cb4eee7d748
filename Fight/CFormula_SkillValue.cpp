/*
 * Turns a skill's base value and level into an attribute bonus, a damage value or an attack value.
 * The functions share one pattern, a part linear in the level plus a power of the levels above the
 * first, and differ in exponents, scaling and how the base value enters. They use only their
 * arguments and the constants here, so they may be called in any order. Each step is kept as a
 * separate float operation because regrouping could change the last digits.
 */
#include "Fight/CFormula.h"

#include "HaldenEngine/DataWeight.h"
#include "Fight/enumFightingLV2.h"

#include <array>
#include <cmath>

namespace {

// The damage exponents are float constants, as the growth table's are.
constexpr float kSkillDamageExponent = 1.7f;
constexpr float kSkillDamageNewExponent = 1.75f;

// The scale multiplies the whole sum, base value included: at level 1 an HPMax base of 10 becomes
// 150. The exponent bends only the power term.
struct Growth {
    float scale;
    float exponent;
};

// By fight attribute number 0..14; any other attribute grows linearly.
constexpr std::array<Growth, eFightingLV2_Speed + 1> kGrowth{{
    {1.0f, 1.0f},    // none
    {15.0f, 1.43f},  // HPMax
    {1.0f, 1.0f},    // MPMax
    {1.0f, 1.43f},   // Attack
    {1.0f, 1.43f},   // Def
    {0.25f, 1.53f},  // Dodge
    {0.25f, 1.53f},  // Hit
    {0.33f, 1.53f},  // Crit
    {0.33f, 1.53f},  // CritDef
    {0.5f, 1.53f},   // DamDeepen
    {0.5f, 1.53f},   // DamCut
    {1.0f, 1.0f},    // AddExpEx
    {1.0f, 1.0f},    // AddMoneyEx
    {1.0f, 1.0f},    // RestoreHPAfterBattle
    {1.0f, 1.31f},   // Speed
}};

// The range is checked on the signed number before the cast, so a negative index gets linear
// growth instead of a huge table position.
Growth GrowthOf(std::int32_t nProIndex) {
    return nProIndex >= 0 && nProIndex < static_cast<std::int32_t>(kGrowth.size())
               ? kGrowth[static_cast<std::size_t>(nProIndex)]
               : Growth{1.0f, 1.0f};
}

// The power is worked out in double and rounded to float once.
float Pow(float x, float e) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(e))); }

// l = L - 1, exact before its one rounding to float.
float LevelSteps(std::int32_t nSkillLv) { return static_cast<float>(static_cast<std::int64_t>(nSkillLv) - 1); }

// nBaseValue x L is an int32 product.
float BaseTimesLevel(std::int32_t nBaseValue, std::int32_t nSkillLv) {
    return static_cast<float>(DataWeight::WrapMul(nBaseValue, nSkillLv));
}

}  // namespace

// With scale and exponent 1, base 100, level 11 and fMod 2, the linear and power terms are 20 each
// and the sum is 140. A star scale of 0.5 makes it 210 and a star value of 5 makes it 215, so the
// star value itself is not scaled. Levels start at 1, where both level terms are 0.
float CFormula::Formular_SkillProAdd(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod, std::int32_t nProIndex,
                                     std::int32_t nAddSkillStarValue, float fSkillStarLvUpScale) {
    const Growth growth = GrowthOf(nProIndex);
    const float l = LevelSteps(nSkillLv);
    const float linear = l * fMod;
    const float withBase = linear + static_cast<float>(nBaseValue);
    const float curved = Pow(l, growth.exponent) * fMod;
    const float inner = withBase + curved;
    float v = growth.scale * inner;
    const float starFactor = fSkillStarLvUpScale > 0.0f ? 1.0f + fSkillStarLvUpScale : 1.0f;
    v = v * starFactor;
    return nAddSkillStarValue >= 1 ? v + static_cast<float>(nAddSkillStarValue) : v;
}

float CFormula::Formular_SkillDamage(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod, float fComMod) {
    // Besides rejecting empty skills, this keeps the level steps at zero or more; a negative
    // number to a fractional power would be NaN.
    if (nBaseValue < 1 || nSkillLv < 1) return 0.0f;
    const float curved = Pow(LevelSteps(nSkillLv), kSkillDamageExponent) * fMod;
    const float sum = curved + BaseTimesLevel(nBaseValue, nSkillLv);
    // With base 100, level 2, fMod 6 and fComMod 2 this is (6 + 200) / 2 = 103. fComMod must not
    // be zero.
    return sum / fComMod;
}

// Here the base value counts once instead of once per level: base 100, level 2 and a factor of 6
// give 6 + 100 + 6 = 112.
float CFormula::Formular_SkillDamageNew(std::int32_t nBaseValue, std::int32_t nSkillLv, float fWeiLiMod) {
    if (nBaseValue < 1 || nSkillLv < 1) return 0.0f;
    const float l = LevelSteps(nSkillLv);
    const float linear = l * fWeiLiMod;
    const float withBase = linear + static_cast<float>(nBaseValue);
    const float curved = Pow(l, kSkillDamageNewExponent) * fWeiLiMod;
    return withBase + curved;
}

// Same sum as Formular_SkillDamage without the final division, so base 100, level 2 and fMod 6
// give 206.
float CFormula::Formular_SkillAttack(std::int32_t nBaseValue, std::int32_t nSkillLv, float fMod) {
    if (nBaseValue < 1 || nSkillLv < 1) return 0.0f;
    const float curved = Pow(LevelSteps(nSkillLv), kSkillDamageExponent) * fMod;
    return curved + BaseTimesLevel(nBaseValue, nSkillLv);
}
