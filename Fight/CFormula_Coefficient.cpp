// The coefficient path: the rates and amounts of a hit from one row of the
// character modulus table (M0 ... M22 below are its columns).

#include "Fight/CFormula.h"

#include "Fight/CFormulaMath.h"
#include "Fight/Calculate.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Logging/DebugCustom.h"

using formulamath::Attr;
using formulamath::Buff;
using formulamath::Fetter;
using formulamath::Max;
using formulamath::Mod;
using formulamath::PerMille;

namespace {

// The values are row indexes handed straight to Mod. M9 is set to 9 by hand because indexes 6 to 8
// have no name here, and the names after it count on from there.
enum Coefficient : std::size_t {
    M0 = 0, M1, M2, M3, M4, M5, M9 = 9, M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20, M21, M22,
};

// Bounds the returned block and critical rates from above and, with its sign flipped, the signed
// values that go with them from below.
constexpr float kRateCap = 0.8f;
constexpr float kHitFloor = 0.4f;
// The hit rate when the hit and dodge totals are equal and the percentages cancel out.
constexpr float kHitBase = 0.98f;
// Lowest sum of damage bonuses and penalties, so the factor k in DamageOfHit stays at about 0.1 or
// more.
constexpr float kSumFloor = -0.9f;

// Fixes the last argument at 0. DamageOfHit calls the getter itself because it passes its
// attribute in that last place.
float Secret(const CFormularData& x, const CFormularData* y, int attr) {
    return x.GetCurSkillSecretFightProPer(y, attr, 0);
}

// x + y + (float)extra + (float)buff + (float)fetter, in that order.
float Total(float skillValue, float fighterValue, std::int32_t extra, const CFormularData& fighter, int buffAttr) {
    // Float addition depends on its order, so the terms must not be regrouped: 16777216 + 1 + 1
    // stays 16777216 in single precision, while 1 + 1 added first gives 16777218.
    float v = skillValue + fighterValue;
    v = v + static_cast<float>(extra);
    v = v + Buff(fighter, buffAttr);
    return v + Fetter(fighter, buffAttr);
}

// The three-way cap of the block and critical rates.
float CappedRate(float r) { return r > kRateCap ? kRateCap : (r <= 0.0f ? 0.0f : r); }

void LogValue(const char* label, float value, bool error) {
    const std::string text = std::string(label) + " = " + stage::FloatToString(value);
    if (error) {
        DebugCustom::LogError(text);
    } else {
        DebugCustom::Log(text);
    }
}

// Turns a drawn card into a percentage from 95 to 105 for cards of 0 and up: card 47 leaves 3 and
// gives 98.
std::int32_t Spread(std::int32_t card) { return card % 11 + 95; }

}  // namespace

// The guard of the Ex formulas, which read the attacker, both skills and their attribute sets
// without further checks once it passes. It does not cover m_charother, so each use of that
// pointer needs its own test.
bool CFormula::HasBothSides(const CFormularData& target) const {
    return m_pAttacker != nullptr && m_pAttacker->m_lv2 != nullptr && target.m_lv2 != nullptr &&
           m_pSkill != nullptr && m_pTagSkill != nullptr && m_pSkill->m_lv2 != nullptr &&
           m_pTagSkill->m_lv2 != nullptr;
}

// Works out the attacker's half of one formula, which does not depend on the target, and stores it
// in m_totals. With m_bKeepTotals set, the part's bit marks it as done and later calls return it
// unchanged, so the bits must be cleared before the attacker, its buffs or its skill change. The
// reference points at the shared member, and only the fields of the requested part are sure to be
// current.
inline const CFormula::AttackerTotals& CFormula::SideTotals(TotalsPart part) {
    AttackerTotals& t = m_totals;
    if ((m_totalsKept & part) != 0) return t;
    const CFormularData& A = *m_pAttacker;
    const CSkillData& S = *m_pSkill;
    switch (part) {
        case kHitPart:
            t.hit = Total(Attr(S, eFightingLV2_Hit), Attr(A, eFightingLV2_Hit), S.m_nExtraHit, A, eFightingLV2_Hit);
            t.hitPer = Attr(A, eFightingLV2_HitPer) + Attr(S, eFightingLV2_HitPer);
            break;
        case kAttackPart:
            t.skillAttack = Attr(S, eFightingLV2_Attack);
            t.attack = Total(t.skillAttack, Attr(A, eFightingLV2_Attack), S.m_nExtraAtt, A, eFightingLV2_Attack);
            break;
        case kDeepenPart:
            t.skillDeepen = Attr(S, eFightingLV2_DamDeepen);
            t.deepen = Total(t.skillDeepen, Attr(A, eFightingLV2_DamDeepen), S.m_nExtraDamDeepen, A,
                             eFightingLV2_DamDeepen);
            t.deepenPer = Attr(A, eFightingLV2_DamDeepenPer) + Attr(S, eFightingLV2_DamDeepenPer);
            break;
        case kCritPart: {
            t.skillCrit = Attr(S, eFightingLV2_Crit);
            t.crit = Total(t.skillCrit, Attr(A, eFightingLV2_Crit), S.m_nExtraCrit, A, eFightingLV2_Crit);
            // The two percentages are added first and the buff percentage after them, since
            // another grouping could round differently.
            const float own = Attr(A, eFightingLV2_CritPer) + Attr(S, eFightingLV2_CritPer);
            t.critPer = own + (A.m_charother != nullptr ? A.m_charother->GetBuffAttrPer(eFightingLV2_CritPer) : 0.0f);
            break;
        }
    }
    // Without m_bKeepTotals no bit is set, so each call works its part out afresh.
    if (m_bKeepTotals) m_totalsKept = static_cast<std::uint8_t>(m_totalsKept | part);
    return t;
}

// Needs a non-null attacker, which callers check beforehand. A fighter without m_charother takes
// part as 0.
bool CFormula::IsYaZhi(const CFormularData& target) const {
    const std::int32_t a = m_pAttacker->m_charother != nullptr ? m_pAttacker->m_charother->GetCurAttackGongFa() : 0;
    const std::int32_t t = target.m_charother != nullptr ? target.m_charother->GetCurAttackGongFa() : 0;
    return Calculate::Instance().IsGongFaYaZhi(a, t);
}

// Hit rate from 0.4 to 1, or 0 when a side is incomplete. The gap between the hit and dodge totals
// goes through a curve that raises or lowers the base of 0.98. With the percentages at zero, a
// curve value of 0.3 against the attacker gives 0.68, and one of 0.7 gives 0.28, which is lifted
// to 0.4.
float CFormula::FormularHitEx(const CFormularData& target, const Mods& fMods) {
    if (!HasBothSides(target)) return 0.0f;
    const CFormularData& A = *m_pAttacker;
    const CSkillData& TS = *m_pTagSkill;
    const AttackerTotals& side = SideTotals(kHitPart);
    const float H = side.hit;
    const float D = Total(Attr(target, eFightingLV2_Dodge), Attr(TS, eFightingLV2_Dodge), TS.m_nExtraDodge, target,
                          eFightingLV2_Dodge);
    float p = Secret(A, &target, eFightingLV2_HitPer) + side.hitPer;
    // The smaller total is taken from the larger so that the curve gets a difference of zero or
    // more; a negative number raised to a fractional power would be NaN. The sign is applied
    // outside the curve instead.
    if (H >= D) {
        p = p + m_pow.Curve(H - D, Mod(fMods, M10), Mod(fMods, M11));
    } else {
        p = p - m_pow.Curve(D - H, Mod(fMods, M10), Mod(fMods, M11));
    }
    float dodge = Secret(target, &target, eFightingLV2_DodgePer) + Attr(target, eFightingLV2_DodgePer);
    dodge = dodge + Attr(TS, eFightingLV2_DodgePer);
    p = p - dodge;
    p = p + kHitBase;
    // A NaN fails the first comparison and then passes through Max, so it reaches the caller
    // rather than turning into the floor.
    return p > 1.0f ? 1.0f : Max(p, kHitFloor);
}

// Base damage before spread, skill and critical factors; it draws no card. With att 1000, def 600,
// M0 0.5 and M1 0.1, floor is 100, net is 700 and the result 800. With def 3000, net is -500 and
// the sum -400, so the floor of 100 is returned.
float CFormula::FormularDamageEx(const CFormularData& target, const Mods& fMods) {
    if (!HasBothSides(target)) return 0.0f;
    const CFormularData& A = *m_pAttacker;
    const CSkillData& TS = *m_pTagSkill;
    const AttackerTotals& side = SideTotals(kAttackPart);
    const float skillAttack = side.skillAttack;
    const float tagSkillDef = Attr(TS, eFightingLV2_Def);
    if (skillAttack > 0.0f) LogValue("FormularDamageEx.m_pSkill.LV2.GetFloatDataEx(enumFightingLV2.eFightingLV2_Attack)", skillAttack, false);
    if (tagSkillDef > 0.0f) LogValue("FormularDamageEx.m_pTagSkill.LV2.GetFloatDataEx(enumFightingLV2.eFightingLV2_Def)", tagSkillDef, false);
    const float att = side.attack;
    const float def = Total(tagSkillDef, Attr(target, eFightingLV2_Def), TS.m_nExtraDef, target, eFightingLV2_Def);
    // The floor has two uses: it is added to the net damage below and is also the least value
    // returned. It is at least 1, even for an attacker with no attack.
    const float floor = Max(att * Mod(fMods, M1), 1.0f);
    const float net = att - def * Mod(fMods, M0);
    float base = floor + net;
    // The flat bonuses are added one at a time, each with its own rounding, and before the floor
    // is applied, so negative ones cannot push the result under it.
    if (A.m_charother != nullptr) {
        const CCharOtherData& a = *A.m_charother;
        base = base + static_cast<float>(a.m_nBuffDam);
        base = base + static_cast<float>(a.m_nEquipDam);
        base = base + static_cast<float>(a.m_nOtherDam);
        base = base + static_cast<float>(a.m_nJiBanDam);
    }
    return Max(base, floor);
}

// Sets the target's damage cut against the attacker's deepening in one signed number r. A positive
// r is returned as block rate, while fPoJi gets -r limited to -0.8 ... 0.8. So r = 0.3 gives block
// 0.3 and fPoJi -0.3, and r = -0.5 gives block 0 and fPoJi 0.5.
float CFormula::FormularTargetGeDangEx(const CFormularData& target, const Mods& fMods, float& fPoJi) {
    // Cleared before the guard so that the caller gets a defined value on the early return too.
    fPoJi = 0.0f;
    if (!HasBothSides(target)) return 0.0f;
    const CFormularData& A = *m_pAttacker;
    const CSkillData& TS = *m_pTagSkill;
    const AttackerTotals& side = SideTotals(kDeepenPart);
    const float skillDeepen = side.skillDeepen;
    const float tagSkillCut = Attr(TS, eFightingLV2_DamCut);
    const float dp = side.deepen;
    const float e = Secret(A, &target, eFightingLV2_DamDeepenPer);
    const float cut = Total(tagSkillCut, Attr(target, eFightingLV2_DamCut), TS.m_nExtraWard, target, eFightingLV2_DamCut);
    const float targetSecret = Secret(target, &A, eFightingLV2_DamCutPer);
    float r = targetSecret + Attr(target, eFightingLV2_DamCutPer);
    r = r + Attr(TS, eFightingLV2_DamCutPer);
    if (dp <= cut) {
        r = r + m_pow.Curve(cut - dp, Mod(fMods, M14), Mod(fMods, M15));
    } else {
        r = r - m_pow.Curve(dp - cut, Mod(fMods, M14), Mod(fMods, M15));
    }
    // The attacker's percentages are summed on their own and subtracted once; taking them from r
    // one by one would round differently.
    float deepen = side.deepenPer;
    deepen = deepen + e;
    r = r - deepen;
    if (e != 0.0f) LogValue("FormularTargetGeDangEx.fSecretPoJiPer", e, true);
    if (targetSecret != 0.0f) LogValue("FormularTargetGeDangEx.fTargetSecretGeDangPer", targetSecret, true);
    if (skillDeepen > 0.0f) LogValue("FormularTargetGeDangEx.m_pSkill.LV2.GetFloatDataEx(enumFightingLV2.eFightingLV2_DamDeepen)", skillDeepen, false);
    if (tagSkillCut > 0.0f) LogValue("FormularTargetGeDangEx.m_pTagSkill.LV2.GetFloatDataEx(enumFightingLV2.eFightingLV2_DamDeepen)", tagSkillCut, false);
    fPoJi = r < -kRateCap ? kRateCap : (r > kRateCap ? -kRateCap : -r);
    return CappedRate(r);
}

// Critical rate, with the signed strength in fCrit. The return value is cut to 0 ... 0.8 and
// decides whether the hit is critical, while fCrit keeps negative values down to -0.8 and feeds
// the damage sum even for a hit that is not critical. A g of -0.2 therefore gives rate 0 and fCrit
// -0.2.
float CFormula::FormularCriticalEx(const CFormularData& target, const Mods& fMods, float& fCrit) {
    fCrit = 0.0f;
    if (!HasBothSides(target)) return 0.0f;
    const CFormularData& A = *m_pAttacker;
    const CSkillData& TS = *m_pTagSkill;
    const AttackerTotals& side = SideTotals(kCritPart);
    const float skillCrit = side.skillCrit;
    if (skillCrit > 0.0f) LogValue("FormularCriticalEx.m_pSkill.LV2.GetFloatDataEx(enumFightingLV2.eFightingLV2_Crit)", skillCrit, false);
    const float c = side.crit;
    const CCharOtherData* a = A.m_charother.get();
    // Counts only if the previous attack was recorded as a critical one.
    const float pre = a != nullptr && a->m_ePreAttackType == ePreAttack_Crit ? PerMille(a->m_nPreAttackAddValue) : 0.0f;
    float g = Secret(A, &target, eFightingLV2_CritPer) + pre;
    g = g + side.critPer;
    const float res = Total(Attr(TS, eFightingLV2_CritDef), Attr(target, eFightingLV2_CritDef), TS.m_nExtraCritDef,
                            target, eFightingLV2_CritDef);
    if (c >= res) {
        g = g + m_pow.Curve(c - res, Mod(fMods, M12), Mod(fMods, M13));
    } else {
        g = g - m_pow.Curve(res - c, Mod(fMods, M12), Mod(fMods, M13));
    }
    const float critDef = Attr(target, eFightingLV2_CritDefPer) + Attr(TS, eFightingLV2_CritDefPer);
    const float defence = Secret(target, &A, eFightingLV2_CritDefPer) + critDef;
    g = g - defence;
    fCrit = g > kRateCap ? kRateCap : (g < -kRateCap ? -kRateCap : g);
    return CappedRate(g);
}

// Damage of a strike: base, spread, suppression factor and M5, with no block, critical or skill
// bonus, and at least 1. A base of 800 with spread 98, factor 1 and M5 0.5 gives 784 and then 392.
// It takes exactly one card from the Damage deck and hands the spread back in nFuDong.
float CFormula::FormularStrikeEx(const CFormularData& target, const Mods& fMods, std::int32_t& nFuDong) {
    const float base = FormularDamageEx(target, fMods);
    nFuDong = Spread(Draw(eFormulaDeck::Damage));
    // The attacker is tested first because IsYaZhi dereferences it.
    const float g = m_pAttacker != nullptr && IsYaZhi(target) ? Mod(fMods, M4) : 1.0f;
    float amount = base * (static_cast<float>(nFuDong) / 100.0f);
    amount = amount * g;
    amount = amount * Mod(fMods, M5);
    return Max(amount, 1.0f);
}

// Settles one hit in a fixed order: strike, aura, miss, then ordinary damage. R receives what
// happens to the target, Q what comes back to the attacker. Both m_charother pointers are used
// unchecked from here on, so a successful InitBalanceDamageData has to guarantee them.
void CFormula::BalanceDamageEx(std::int32_t i, CFormularData& target, const Mods& fMods, bool bMuchAtt) {
    SResult& R = TargetResult(i);
    SResult& Q = SrcResult(i);
    if (!InitBalanceDamageData(R, Q, i, &target)) return;
    CCharOtherData& a = *m_pAttacker->m_charother;
    CCharOtherData& t = *target.m_charother;
    R.m_nTargetSkillIndex = t.m_eAttackSkillType;
    // Tested before the miss flag, so a strike deals damage whatever that flag says.
    if (a.m_bStrike) {
        R.m_bStrike = true;
        R.m_iPhysicalDamage = stage::FloatToInt32(FormularStrikeEx(target, fMods, R.m_nFuDongMod));
        t.m_eCurAttackType = eJueJiAct_Strick;
        return;
    }
    // Any non-zero aura replaces the attack: the amount is stored with its sign turned, 50
    // becoming -50, and the miss flag is cleared. No damage card is drawn on this path.
    const std::int32_t aura = formulamath::Layer(*m_pAttacker, eFightingLV2_HP, &DataWeight::SStoreIntData::auras_extra);
    if (aura != 0) {
        R.m_bMiss = false;
        R.m_iPhysicalDamage = stage::FloatToInt32(-static_cast<float>(aura));
        return;
    }
    if (R.m_bMiss) {
        t.m_eCurAttackType = eJueJiAct_Miss;
        return;
    }
    const float f = DamageOfHit(i, target, fMods, bMuchAtt);
    const std::int32_t dealt = stage::FloatToInt32(f);
    R.m_iPhysicalDamage = dealt < 2 ? 1 : dealt;
    // Absorption works from the whole-number damage and reflection from the unrounded float. This
    // call may draw a card, so it has to stay after the draws of DamageOfHit.
    Q.m_iHPRestore = CalcAbsorbRestoreHP(dealt);
    Q.m_iPhysicalDamage = CalcDamageReflectedRatio(f, &target);
}

// The damage of a hit that lands, max(L, 1), from the spread draw on.
float CFormula::DamageOfHit(std::int32_t i, CFormularData& target, const Mods& fMods, bool bMuchAtt) {
    // The order of the draws is part of the result: spread, critical, block if not critical, the
    // upkeep draws, then any draw of SpecialAttrDamage. Moving, adding or skipping one shifts the
    // cards that later steps and hits receive.
    SResult& R = TargetResult(i);
    CFormularData& A = *m_pAttacker;
    CCharOtherData& a = *A.m_charother;
    const CSkillData& S = *m_pSkill;
    R.m_nFuDongMod = Spread(Draw(eFormulaDeck::Damage));
    // At least 1, because the damage is divided by n further down.
    const std::int32_t n = S.m_nCount < 1 ? 1 : S.m_nCount;
    const float base = FormularDamageEx(target, fMods);
    float brk = 0.0f;
    const float block = FormularTargetGeDangEx(target, fMods, brk);
    R.m_nCritRandMod = Draw(eFormulaDeck::Damage);
    float crit = 0.0f;
    const float rate = FormularCriticalEx(target, fMods, crit);
    // A rate of 0.25 makes the hit critical for cards below 25. The comparison is strict, so a
    // rate of 0 never succeeds with a card of 0 or more.
    const bool critical = rate * 100.0f > static_cast<float>(R.m_nCritRandMod);
    bool blocked = false;
    if (critical) {
        a.m_eCurAttackType = eJueJiAct_Crit;
    } else {
        // A critical hit takes no card from this deck and cannot be blocked.
        R.m_nGeDangRandMod = Draw(eFormulaDeck::Gedang);
        blocked = R.m_nGeDangRandMod < stage::FloatToInt32(block * 100.0f);
        if (blocked) target.m_charother->m_eCurAttackType = eJueJiAct_Dodge;
    }
    StreamUpkeep();
    const float g = IsYaZhi(target) ? Mod(fMods, M4) : 1.0f;

    std::int32_t xiuWei = a.GetCurSkillXiuWei();
    if (A.m_secretData != nullptr && A.m_secretData->m_nAddSkillXiuWei > 0) {
        xiuWei = DataWeight::WrapAdd(xiuWei, A.m_secretData->m_nAddSkillXiuWei);
        DebugCustom::LogError("BalanceDamageEx Secret Status AddXiuWei = " +
                              std::to_string(A.m_secretData->m_nAddSkillXiuWei));
    }
    const CCharOtherData& t = *target.m_charother;
    // The attacker's skill value is weighed against two of the target's, each scaled by M18: 500 -
    // 0.5 * 300 - 0.5 * 200 leaves 250, and M19 = 1000 makes that 0.25. M19 must not be zero.
    float x = static_cast<float>(xiuWei) - Mod(fMods, M18) * static_cast<float>(t.m_nNeiGongXiuWei);
    x = x - Mod(fMods, M18) * static_cast<float>(t.m_nShenFaXiuWei);
    x = x / Mod(fMods, M19);

    // These bonuses add up instead of multiplying, and brk, crit and x may be negative. A sum of
    // 0.25 gives k = 1.25, while -2 is lifted to -0.9 and gives about 0.1.
    float sum = brk * Mod(fMods, M2) + crit * Mod(fMods, M3);
    sum = sum + S.m_nExtraDamPer;
    sum = sum + a.m_fBuffDamPer;
    sum = sum + a.m_fEquipDamPer;
    sum = sum + a.m_fOtherDamPer;
    sum = sum + x;
    const float k = sum < kSumFloor ? kSumFloor + 1.0f : sum + 1.0f;

    // A skill percentage below 1 counts as 1; the star bonus is added on top, so 1.2 and 0.1 give
    // 1.3.
    float p = Max(S.m_fSkillDamPer, 1.0f);
    const float starPer = a.GetCurSkillLvUpStarDamPer();
    if (starPer > 0.0f) p = p + starPer;
    std::int32_t flat = S.m_nExtraDam;
    const std::int32_t starDam = a.GetCurSkillLvUpStarAddDam();
    if (starDam >= 1) flat = DataWeight::WrapAdd(flat, starDam);

    const float secret = A.GetCurSkillSecretFightProPer(&target, 0, eFightingLV2_DamCutPer);
    // With spread 100, base 800 and p 1.5 this is 1200; k 1.25 makes it 1500, g 1 leaves it, M5
    // 0.5 gives 750, flat 50 gives 800, and a count of 2 with no secret bonus gives 400. The flat
    // part joins after M5, so spread, k and g do not scale it.
    float l = (static_cast<float>(R.m_nFuDongMod) / 100.0f) * (base * p);
    l = l * k;
    l = g * l;
    l = Mod(fMods, M5) * l;
    l = static_cast<float>(flat) + l;
    l = l * (secret + 1.0f);
    l = l / static_cast<float>(n);
    if (!S.m_bHaveSkillWeapon) l = l * Mod(fMods, M20);
    if (critical) {
        R.m_bCriticalHit = true;
        // The critical multiplier starts at 2 and grows with diminishing returns: m = 100 and M22
        // = 300 give 0.25, M16 = 2 makes it 0.5, and the damage is multiplied by 2.5.
        const float m = m_pow.Pow(Attr(A, eFightingLV2_CritMut), Mod(fMods, M21));
        float factor = m / (Mod(fMods, M22) + m);
        factor = factor * Mod(fMods, M16);
        l = l * (factor + 2.0f);
    } else if (blocked) {
        R.m_bWard = true;
        // A block at least halves the damage when M17 is not negative: block 0.4 and M17 0.5 give
        // a divisor of 2.2, turning 440 into 200.
        float divisor = block * Mod(fMods, M17);
        l = l / (divisor + 2.0f);
    }
    if (l < 0.0f) DebugCustom::LogError("fDamage < 0");
    if (bMuchAtt) {
        // For an attack flagged bMuchAtt, M9 scales the damage first and the skill's own reduction
        // follows; a reduction of 0.2 keeps 0.8 of it.
        l = l * Mod(fMods, M9);
        if (S.m_fMutDamDec > 0.0f) l = l * (1.0f - S.m_fMutDamDec);
    }
    if (l > 0.0f) {
        // A type already inside this range is kept; only one outside it becomes a plain attack.
        if (a.m_eCurAttackType < eJueJiAct_BeAttacked || a.m_eCurAttackType > eJueJiAct_Attack) {
            a.m_eCurAttackType = eJueJiAct_Attack;
        }
        // Only an empty state is filled, so the mark set by a block above survives.
        if (target.m_charother->m_eCurAttackType == eJueJiAct_None) {
            target.m_charother->m_eCurAttackType = eJueJiAct_BeAttacked;
        }
        l = SpecialAttrDamage(l, R);
    }
    return Max(l, 1.0f);
}

// The drawn values are not used; the draws keep the decks where the server
// expects them.
void CFormula::StreamUpkeep() {
    // A double hit takes one DoubleHit card and nothing else. Otherwise a Strick card is always
    // taken, and a DoubleHit card follows only if the chance fails: s = 0.3 with card 45 draws
    // again, with card 12 it does not. The chance must therefore be worked out in full although no
    // damage depends on it here.
    CCharOtherData& a = *m_pAttacker->m_charother;
    if (a.m_bDoubleHit) {
        a.m_bStrike = false;
        Draw(eFormulaDeck::DoubleHit);
        return;
    }
    float s = Attr(*m_pAttacker, eFightingLV2_StrickBack);
    const CCharSkillOther* slot = a.GetCurAttackSkill();
    if (a.m_ePreAttackType == ePreAttack_Dodge && slot != nullptr && slot->m_eCurSpeAttrType == eSpeAttr_WardDam) {
        const float q = PerMille(slot->m_nSpeAttrValue);
        if (q > 0.0f) s = s + q;
    }
    const std::int32_t k = Draw(eFormulaDeck::Strick);
    if (s * 100.0f <= static_cast<float>(k)) Draw(eFormulaDeck::DoubleHit);
}

// Applies the current skill's special attribute to damage that is already final in all other
// respects. A missing slot or a value below 1 returns the damage unchanged and without a draw.
float CFormula::SpecialAttrDamage(float fDamage, SResult& result) {
    const CCharOtherData& a = *m_pAttacker->m_charother;
    const CCharSkillOther* slot = a.GetCurAttackSkill();
    if (slot == nullptr || slot->m_nSpeAttrValue < 1) return fDamage;
    const std::int32_t v = slot->m_nSpeAttrValue;
    switch (slot->m_eCurSpeAttrType) {
        case eSpeAttr_Dam: return fDamage * (1.0f + PerMille(v));
        case eSpeAttr_BeAttackedDam: {
            if (a.m_ePreAttackType != ePreAttack_BeAttack) return fDamage;
            const float q = PerMille(slot->m_nBeAttackedAddDamPer);
            return q > 0.0f ? fDamage * (1.0f + q) : fDamage;
        }
        case eSpeAttr_DodgeDam: return a.m_ePreAttackType == ePreAttack_Miss ? fDamage * (1.0f + PerMille(v)) : fDamage;
        case eSpeAttr_DamBuff:
            // The rate is tested before the draw, so a rate below 1 leaves the deck untouched. A
            // rate of 30 succeeds for cards below 30. The status goes into the result and the
            // damage stays as it is.
            if (slot->m_nSpeAttrRate >= 1 && Draw(eFormulaDeck::DamBuff) < slot->m_nSpeAttrRate) {
                result.m_ustDstAddStatusID = static_cast<std::int16_t>(v);
                result.m_ustDstAddStatusLevel = 1;
            }
            return fDamage;
        default: return fDamage;
    }
}

// HP returned to the attacker as a share of the damage: a total share of 0.25 of 200 gives 50, and
// a share of zero or less gives 0.
std::int32_t CFormula::CalcAbsorbRestoreHP(std::int32_t iDamage) {
    if (m_pAttacker == nullptr || m_pSkill == nullptr || m_pSkill->m_lv2 == nullptr) return 0;
    float x = Attr(*m_pAttacker, eFightingLV2_AbsorbHp) + Attr(*m_pSkill, eFightingLV2_AbsorbHp);
    const CCharSkillOther* slot =
        m_pAttacker->m_charother != nullptr ? m_pAttacker->m_charother->GetCurAttackSkill() : nullptr;
    // The slot type is checked first, so only this attribute takes a card. Here the card is drawn
    // even when the rate is 0.
    if (slot != nullptr && slot->m_eCurSpeAttrType == eSpeAttr_DamAddHP &&
        Draw(eFormulaDeck::DamAddHP) < slot->m_nSpeAttrRate) {
        x = x + PerMille(slot->m_nSpeAttrValue);
    }
    return x > 0.0f ? stage::FloatToInt32(x * static_cast<float>(iDamage)) : 0;
}

std::int32_t CFormula::CalcDamageReflectedRatio(float fSumDamage, const CFormularData* pTarget) const {
    if (pTarget == nullptr || m_pTagSkill == nullptr || m_pTagSkill->m_lv2 == nullptr) return 0;
    const float a = Attr(*pTarget, eFightingLV2_DamReflectPer) + Attr(*m_pTagSkill, eFightingLV2_DamCutPer);
    return a > 0.0f ? stage::FloatToInt32(a * fSumDamage) : 0;
}
