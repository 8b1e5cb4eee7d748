// The numbers of a skill that the hero screens, the tooltips, the fight
// checks and the attack state share, the texts of its damage, special
// attribute and action chain, a few number mappings, and whether a skill
// secret can be raised.
//
// Several of these values feed fights that the server recomputes, so every
// step stays in single precision in the order written here: the formulas
// are CFormula's own, never restated.

#include "Tervalo/Logic/LogicCommon.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "Fight/CFormula.h"
#include "Stage/runtime/Narrowing.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CSkillLvUpTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillSpeAttrTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The char-modulus row whose damage modifier the skill damage divides by.
constexpr std::int32_t kSkillAttackModulus = 2;
// The runtime's double power, with the double exponent 0.8.
constexpr double kSpeedPower = 0.8;
// The value of a at which the speed term a / (a + 3000) in GetHeroSpeed reaches one half.
constexpr float kSpeedHalf = 3000.0f;

// The runtime's unchecked int arithmetic.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    // Signed overflow is undefined in C++, so the sum is formed in unsigned arithmetic and cast
    // back. 2147483647 + 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    // Keeps the low 32 bits of the product, so 65536 * 65536 gives 0.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::shared_ptr<const CSkillSecretPair> SkillSecretRow(std::int32_t nSecretID) {
    const auto& secrets = CSkillSecretTable::Instance();
    return secrets ? secrets->GetSkillSecretPair(nSecretID) : nullptr;
}

// A secret row, only for a secret number and level above 0.
std::shared_ptr<const CSkillSecretPair> ActiveSecretRow(std::int32_t nSecretID, std::int32_t nSecretLv) {
    // Callers need to test only the returned pointer: null covers an unset secret, a missing table
    // and a missing row.
    return nSecretID > 0 && nSecretLv > 0 ? SkillSecretRow(nSecretID) : nullptr;
}

std::int32_t TableValue(std::int32_t nKey, const LogicCommon::ProValueTable* pTable) {
    // A missing table and a missing key both give 0, so callers can add the result without
    // checking.
    if (pTable == nullptr) return 0;
    const std::int32_t* value = pTable->Find(nKey);
    return value != nullptr ? *value : 0;
}

// A mapping of small kinds: the entry at the kind, 0 (none) outside.
template <class T, std::size_t N>
T MapKind(const std::array<T, N>& table, std::int32_t nKind) {
    // The sign is tested before the cast, since a negative kind would otherwise become a large
    // index.
    return nKind >= 0 && static_cast<std::size_t>(nKind) < N ? table[static_cast<std::size_t>(nKind)] : T{};
}

// An outer skill's text of its action words; "" for another kind or a
// missing word.
template <class... Words>
std::string ActText(const CSkillPair* pSkill, int nTextID, Words... acts) {
    if (pSkill == nullptr || pSkill->m_eSkillType != eSkill_Type::eType_WaiGong) return {};
    // Each function passed in picks one action ID from the skill, and the words keep the order of
    // the arguments, which is the order in which the text receives them.
    const std::array<std::string, sizeof...(Words)> words{LogicCommon::GetNumberString(acts(*pSkill))...};
    for (const std::string& word : words) {
        // One missing word drops the whole text, so a chain is never shown with a gap.
        if (word.empty()) return {};
    }
    // Unpacks the array into separate arguments, because the number of words differs between the
    // callers.
    return std::apply(
        [nTextID](const auto&... w) { return TableText::Format(nTextID, LogicCommon::TableString(nTextID), w...); },
        words);
}

std::int32_t FirstAct(const CSkillPair& skill) { return skill.GetFirstActID(); }
std::int32_t NextAct(const CSkillPair& skill) { return skill.m_nNextActID; }

}  // namespace

// Computes the attack at nLv + nNext and then applies the strengthening factor for that level.
// Passing nNext as 1 gives the value one level ahead.
std::int32_t LogicCommon::GetExtraAtt(std::int32_t nLv, std::int32_t nExtraAtt, float fMod, std::int32_t nNext,
                                      const StrengthenTable* pStrengthen) {
    const std::int32_t lv = WrapAdd(nLv, nNext);
    const float fAtt = CFormula::Formular_SkillAttack(nExtraAtt, lv, fMod);
    float fFactor = 0.0f;
    if (pStrengthen != nullptr) {
        for (const auto& [level, factor] : *pStrengthen) {
            // Relies on the table running in ascending level order, where the last entry not above
            // lv wins. With factor 1.5 from level 5 and 2.0 from level 10, level 7 gets 1.5.
            if (level > lv) break;
            fFactor = factor;
        }
    }
    // A factor of 0, as when lv is below the first entry or there is no table, means no
    // strengthening rather than no attack.
    return stage::FloatToInt32(fFactor > 0.0f ? fAtt * fFactor : fAtt);
}

std::int32_t LogicCommon::GetExtraDam(std::int32_t nLv, std::int32_t nExtraDam, float fMod, std::int32_t nNext) {
    const auto& moduli = CCharModulusTable::Instance();
    const auto row = moduli ? moduli->GetCharModulusPair(kSkillAttackModulus) : nullptr;
    // Without the modulus row there is no modifier to pass to the formula, so the base damage is
    // returned without any level growth.
    if (!row) return nExtraDam;
    return stage::FloatToInt32(
        CFormula::Formular_SkillDamage(nExtraDam, WrapAdd(nLv, nNext), fMod, row->m_fSkillDamageMod));
}

std::int32_t LogicCommon::GetExtraDam_New(std::int32_t nLv, std::int32_t nBaseDam, float fMod) {
    // Written as a negated comparison so that a NaN modifier also returns the base damage, which
    // fMod <= 0 would let through.
    if (nLv <= 1 || !(fMod > 0.0f)) return nBaseDam;
    return stage::FloatToInt32(CFormula::Formular_SkillDamageNew(nBaseDam, nLv, fMod));
}

float LogicCommon::GetSkillDamPer(std::int32_t nLv, float fBaseMod, float fLvUpMod, std::int32_t nSecretID,
                                  std::int32_t nSecretLv) {
    // (nLv - 1) / 10 as the runtime computes it: the difference wraps, the
    // quotient goes toward zero.
    const std::int32_t steps = WrapAdd(nLv, -1) / 10;
    // The bonus grows once every ten levels: levels 1 to 10 give 0 steps, 11 gives 1 and 25 gives
    // 2. With a base of 1.0 and 0.5 per step, level 25 gives 2.0.
    float fPer = static_cast<float>(steps) * fLvUpMod + fBaseMod;
    if (const auto secret = ActiveSecretRow(nSecretID, nSecretLv)) {
        const float fAdd = secret->GetSecretAddWeiLi(nSecretLv);
        if (fAdd > 0.0f) fPer += fAdd;
    }
    return fPer;
}

std::int32_t LogicCommon::GetExtraValue(std::int32_t nLv, std::int32_t nValue, std::int32_t nNext) {
    // Linear in the level: a value of 3 at level 4 with nNext 1 gives 3 * 5 = 15.
    return WrapMul(nValue, WrapAdd(nLv, nNext));
}

// Sums three parts: the formula's value for the skill level with its star bonus, the trick bonus
// and the special-attribute bonus. A null skill gives 0, even when the tables hold values.
std::int32_t LogicCommon::GetExtraAddPro(const CCharSkill* pSkill, std::int32_t nProIndex, std::int32_t nProValue,
                                         std::int32_t nNext, const ProValueTable* pTricks,
                                         const ProValueTable* pSpeAttrs, std::int32_t nQuality, float fMod,
                                         std::int32_t nStar) {
    if (pSkill == nullptr) return 0;
    std::int32_t nStarValue = 0;
    float fStarPer = 0.0f;
    // The star bonus needs both a quality and a star of at least 1. Otherwise, or without a
    // matching row, both star values go into the formula as 0.
    if (nQuality >= 1 && nStar >= 1) {
        const auto& lvUps = CSkillLvUpTable::Instance();
        // The level-up table keys skills by an int: the id's low 32 bits.
        const std::int32_t tableID = stage::LowI32(pSkill->GetSkillID());
        if (const auto row = lvUps ? lvUps->GetSkillLvUpByStar(tableID, nQuality, nStar) : nullptr) {
            nStarValue = row->GetLvUpValue(nProIndex);
            fStarPer = row->m_fBaseValuePer;
        }
    }
    const std::int32_t lv = WrapAdd(pSkill->GetSkillLv(), nNext);
    std::int32_t v =
        stage::FloatToInt32(CFormula::Formular_SkillProAdd(nProValue, lv, fMod, nProIndex, nStarValue, fStarPer));
    // The formula's result is already an integer at this point. Adding the bonuses before the
    // conversion could change the rounding.
    v = WrapAdd(v, TableValue(nProIndex, pTricks));
    return WrapAdd(v, TableValue(nProIndex, pSpeAttrs));
}

std::int32_t LogicCommon::GetTrickValueByType(std::int32_t nType, const ProValueTable* pTricks) {
    return TableValue(nType, pTricks);
}

float LogicCommon::GetTrickPerValueByType(std::int32_t nType, const ProValueTable* pTricks) {
    // Converted to float before the division, so the fraction is kept.
    return static_cast<float>(TableValue(nType, pTricks)) / GlobleConfig::RatePer_1000();
}

float LogicCommon::GetHeroSpeed(float fBaseSpeed, std::int32_t nSpeedValue, float fSpeedPer, std::int32_t nSecretID,
                                std::int32_t nSecretLv) {
    // Returns before the secret is applied, so the secret's slowdown and minimum have no effect
    // here. It also keeps negative values out of the power below, where a fractional exponent
    // would give NaN.
    if (nSpeedValue < 1) return fBaseSpeed;
    if (const auto secret = ActiveSecretRow(nSecretID, nSecretLv)) {
        const float fDec = secret->GetDecSpeed(nSecretLv);
        if (fDec > 0.0f) fBaseSpeed -= fDec;
        const float fMin = secret->GetMinSpeed();
        // The minimum is applied after the reduction: a base of 5 less 2 with a minimum of 4 gives
        // 4. It also applies when the secret reduces nothing.
        if (fMin > fBaseSpeed) fBaseSpeed = fMin;
    }
    // The power is taken in double and narrowed at once, so the steps after it run in float.
    const float a = static_cast<float>(std::pow(static_cast<double>(nSpeedValue), kSpeedPower));
    const float fPer = fSpeedPer > 0.0f ? fSpeedPer : 0.0f;
    // The divisor is at least 1, so this only lowers a positive base speed. With a at 3000 and
    // fPer at 0.5 it is 0.5 + 0.5 + 1 = 2, turning 6 into 3. Without fPer it approaches 2 however
    // large nSpeedValue gets.
    const float fDiv = fPer + a / (a + kSpeedHalf) + 1.0f;
    return fBaseSpeed / fDiv;
}

std::int32_t LogicCommon::GetProIndexByPerIndex(std::int32_t nPerIndex) {
    // Percent properties 19 to 26 to their flat properties.
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kFlat{
        {{19, 5}, {20, 16}, {21, 4}, {22, 3}, {23, 6}, {24, 7}, {25, 14}, {26, 1}}};
    for (const auto& [per, flat] : kFlat) {
        if (per == nPerIndex) return flat;
    }
    // An index outside the table is returned unchanged, so 19 becomes 5 but 40 stays 40.
    return nPerIndex;
}

eJueJiActType LogicCommon::GetJueJiActType(std::int32_t nTableType) {
    // The position in the array is the table's number, so the order is part of the mapping: 4
    // gives eJueJiAct_Crit. A new kind must go at its own number.
    static constexpr std::array<eJueJiActType, 7> kActs{eJueJiAct_None,  eJueJiAct_BeAttacked, eJueJiAct_Dodge,
                                                        eJueJiAct_Miss,  eJueJiAct_Crit,       eJueJiAct_Strick,
                                                        eJueJiAct_Attack};
    return MapKind(kActs, nTableType);
}

eSkillSpeAttrType LogicCommon::GetSpeAttrType(std::int32_t nTableType) {
    static constexpr std::array<eSkillSpeAttrType, 9> kAttrs{
        eSpeAttr_None,          eSpeAttr_DamAddHP, eSpeAttr_Dam,     eSpeAttr_CriteRate, eSpeAttr_BeAttackedDam,
        eSpeAttr_DodgeDam,      eSpeAttr_WardDam,  eSpeAttr_DamBuff, eSpeAttr_AttrLv1};
    return MapKind(kAttrs, nTableType);
}

std::int32_t LogicCommon::GetSkillToolType(std::int32_t nKind) {
    // Kinds 1 and 3 swap, as do 4 and 5, while 2 stays. For example, 1 gives 3 and 5 gives 4.
    static constexpr std::array<std::int32_t, 6> kTools{0, 3, 2, 1, 5, 4};
    return MapKind(kTools, nKind);
}

std::int32_t LogicCommon::GetLiveSkillType(std::int32_t nKind) {
    // Kind 1 gives 7 and kind 5 gives 15. Any kind outside 0 to 5 gives 0, the same as kind 0.
    static constexpr std::array<std::int32_t, 6> kLiveSkills{0, 7, 6, 9, 4, 15};
    return MapKind(kLiveSkills, nKind);
}

std::string LogicCommon::GetSkillActString(const CSkillPair* pSkill) {
    // Needs both words, so a skill whose first or next action has no text yields an empty string
    // here, while the start and end texts below each depend on one word only.
    return ActText(pSkill, eEnumType_SkillActInfo, FirstAct, NextAct);
}

std::string LogicCommon::GetSkillActStartString(const CSkillPair* pSkill) {
    return ActText(pSkill, eEnumType_SkillActStartInfo, FirstAct);
}

std::string LogicCommon::GetSkillActEndString(const CSkillPair* pSkill) {
    return ActText(pSkill, eEnumType_SkillActEndInfo, NextAct);
}
