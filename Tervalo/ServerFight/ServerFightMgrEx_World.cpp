// The verified fight's hit formulas. M0 ... M22 below are the columns of
// row 2 of the character modulus table. Each sum is written out in the
// server's order and parenthesisation, every step single precision; int
// terms enter one by one as floats; conversions to int are the runtime's
// cast (stage::FloatToInt32).

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/CFormulaMath.h"
#include "Fight/Calculate.h"
#include "HaldenEngine/DataWeight.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "Utilites/Logging/DebugCustom.h"

#include <string>

using formulamath::Curve;
using formulamath::Limit;
using formulamath::Max;
using formulamath::Mod;
using formulamath::PerMille;

namespace {

using Fighter = ServerFightMgrEx::Fighter;
using Mods = ServerFightMgrEx::Mods;

// M9 = 9 restarts the count, so the number in each name is also its index; indexes 6 to 8 have no
// name here. The enum is unscoped, so a name can be used directly as a std::size_t.
enum Coefficient : std::size_t {
    M0 = 0, M1, M2, M3, M4, M5, M9 = 9, M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20, M21, M22,
};

// The constants of the server's formulas, all single precision (a captured
// server fight confirms them here, in one place).
constexpr float kHitBase = 0.98f;
// With the upper bound of 1.0 in HitRate, this keeps the hit chance of Ready fighters at 40 to 100
// percent, whatever the gap in attributes.
constexpr float kHitFloor = 0.4f;
// Bounds two things: the parry and critical chances, held to 0 to 0.8, and their signed twins that
// feed the damage, held to -0.8 to 0.8.
constexpr float kRateCap = 0.8f;
constexpr float kStrikeHigh = 1.05f;
constexpr float kStrikeLow = 0.95f;
// RegularHitDamage multiplies by scale + 1, so this floor leaves about a tenth of the damage and
// keeps the factor from reaching zero or turning negative.
constexpr float kScaleFloor = -0.9f;
constexpr float kHundred = 100.0f;
// The offset is the value that gives half: p / (p + 1000) is 0.5 at p = 1000 and 0.75 at p = 3000.
// kShenFaOffset works the same way, with its half at 2500.
constexpr float kPierceOffset = 1000.0f;
constexpr float kShenFaOffset = 2500.0f;

constexpr std::int32_t kCharModulusRow = 2;
// An inclusive index: targets 0 to 8 are handled, so nine at most in one hit.
constexpr int kLastTarget = 8;

// Gives a borrowed pointer that the fighter's data still owns. It is null when either link is
// missing, so callers test it or have a check before them that covers it. It is not const even for
// a const fighter, which lets the hit code write attack types through it.
CCharOtherData* Other(const Fighter& f) {
    return f.formulardata != nullptr ? f.formulardata->m_charother.get() : nullptr;
}

// attr(F, X): the fighter's own fight set.
float Attr(const Fighter& f, int attr) {
    // A fighter without formula data counts as 0 here, and likewise in Buff, Fetter and Secret, so
    // the formulas can add the term without a test of their own.
    return f.formulardata != nullptr ? formulamath::Attr(*f.formulardata, attr) : 0.0f;
}

float Buff(const Fighter& f, int attr) {
    return f.formulardata != nullptr ? formulamath::Buff(*f.formulardata, attr) : 0.0f;
}
float Fetter(const Fighter& f, int attr) {
    return f.formulardata != nullptr ? formulamath::Fetter(*f.formulardata, attr) : 0.0f;
}
// secret(F, G, n): F's skill-secret bonus for attribute n against G.
float Secret(const Fighter& f, const Fighter& g, int attr) {
    // The order of the fighters matters: the bonus is read from f's data, with g's data handed
    // over as the opponent. Swapping them reads the other side's bonus.
    return f.formulardata != nullptr ? f.formulardata->GetCurSkillSecretFightProPer(g.formulardata.get(), attr, 0)
                                     : 0.0f;
}

// a + b + (float)extra + buff + fetter, in that order.
float Sum(float a, float b, std::int32_t extra, const Fighter& f, int attr) {
    // One addition per statement fixes the rounding. In single precision 16777216 + 1 + 1 taken
    // from the left stays 16777216, while adding the two ones first gives 16777218, so regrouping
    // the terms can change a result.
    float v = a + b;
    v = v + static_cast<float>(extra);
    v = v + Buff(f, attr);
    return v + Fetter(f, attr);
}

// Both fighters, a row, both current skills and their sets.
bool Ready(const Fighter* a, const Fighter* t, const Mods* mods) {
    // The empty test belongs here because a table without columns counts as no row at all. The
    // formula data of the fighters is not checked; formulas that need it test it themselves or go
    // through helpers that give 0.
    if (a == nullptr || t == nullptr || mods == nullptr || mods->empty()) return false;
    const std::shared_ptr<CSkillData>& s = a->GetCurSkill();
    const std::shared_ptr<CSkillData>& ts = t->GetCurSkill();
    return s != nullptr && ts != nullptr && s->m_lv2 != nullptr && ts->m_lv2 != nullptr;
}

// Directional: it asks about the attacker's current id against the target's, not the reverse. A
// fighter without other data takes part with id 0.
bool IsYaZhi(const Fighter& a, const Fighter& t) {
    const CCharOtherData* x = Other(a);
    const CCharOtherData* y = Other(t);
    return Calculate::Instance().IsGongFaYaZhi(x != nullptr ? x->GetCurAttackGongFa() : 0,
                                               y != nullptr ? y->GetCurAttackGongFa() : 0);
}

// A rate as the whole percent a draw is compared with.
std::int32_t Percent(float rate) { return stage::FloatToInt32(rate * kHundred); }

// For a number of 0 or more the remainder is 0 to 10, so the factor runs from 0.95 to 1.05. A draw
// of 37 leaves 4, which gives 99 and a factor of 0.99.
float Spread(std::int32_t number) { return static_cast<float>(number % 11 + 95) / kHundred; }

std::uint64_t OnlyID(const Fighter& f) { return static_cast<std::uint64_t>(f.lOnlyID); }

void Trace(const std::string& text) { DebugCustom::LogWarning(text); }

}  // namespace

// Returns a pointer into the table's row, not a copy, so it must not be used after that row is
// gone. Null means no table or no row; the hit code accepts that and treats it as a hit without
// rates.
const ServerFightMgrEx::Mods* ServerFightMgrEx::GetWorldMods() {
    const auto& table = CCharModulusTable::Instance();
    if (table == nullptr) return nullptr;
    const auto row = table->GetCharModulusPair(kCharModulusRow);
    return row != nullptr ? &row->GetModsList() : nullptr;
}

// Without a draw source each draw is 0. A miss test then passes as a hit, a critical rate of one
// percent or more succeeds, and the spread factor is 0.95.
std::int32_t ServerFightMgrEx::Draw(eFightDraw site, bool b100) {
    return m_pDraws != nullptr ? m_pDraws->GetFightRandMod(b100, 0, site) : 0;
}

// ---- what a fighter brings to a hit ---------------------------------------------------
// A hit reads the attacker's attributes again for every target, and several
// formulas read the same ones; each is read here once a hit, as the very
// float the formula's own read gave (the same terms summed in the same
// order), so every hit stays the same bit for bit. They are read at the hit
// and never kept past it: a buff, a status or a skill changed between two
// hits shows in the next.

struct ServerFightMgrEx::WorldAttacker {
    // Compared with the target's dodge in HitRate; the size of the gap goes through the curve, and
    // its sign decides whether that is added or taken away.
    float hit = 0.0f;  // skill + own, the skill's extra, buff, fetter
    float hitPer = 0.0f;  // own + skill
    float att = 0.0f;
    // Set against the target's guard in ParryRate, where it lowers the parry chance and raises the
    // signed figure that feeds the damage.
    float pierce = 0.0f;
    float piercePer = 0.0f;
    float crit = 0.0f;
    float critPer = 0.0f;
    // Kept apart from critPer because CritRate adds it as a separate step; folding it in here
    // would be harmless only as long as the order of the additions stays the same.
    float critBuffPer = 0.0f;
    // The life-absorb share, of an attacker whose current skill has its set.
    bool skillSet = false;
    float absorb = 0.0f;
};

// The target's counterpart of WorldAttacker. OnceCalcByServerFight reads a new one for each
// target, while the attacker's is shared by the whole hit.
struct ServerFightMgrEx::WorldTarget {
    float dodge = 0.0f;  // own + skill, the skill's extra, buff, fetter
    float dodgePer = 0.0f;
    float def = 0.0f;
    float guard = 0.0f;
    float guardPer = 0.0f;
    float critDef = 0.0f;
    float critDefPer = 0.0f;
    // The reflected share, of a target whose current skill has its set.
    bool skillSet = false;
    float reflect = 0.0f;
};

namespace {

using WorldAttacker = ServerFightMgrEx::WorldAttacker;
using WorldTarget = ServerFightMgrEx::WorldTarget;

// Without a current skill no formula runs (Ready) and the figures stay 0.
// Without `rates` (a hit without a coefficient row, whose rates are all 0)
// only the shares such a hit still reads.
WorldAttacker ReadAttacker(const Fighter& A, bool rates = true) {
    // All figures start at 0 and skillSet at false, so the early return for a missing skill gives
    // a struct that callers can use without a further test.
    WorldAttacker x;
    const CSkillData* S = A.GetCurSkill().get();
    if (S == nullptr) return x;
    const auto skill = [S](int attr) { return formulamath::Attr(*S, attr); };
    // The absorb share is filled in whether or not the skill has its set, so callers must look at
    // this flag before using it.
    x.skillSet = S->m_lv2 != nullptr;
    x.absorb = Attr(A, eFightingLV2_AbsorbHp) + skill(eFightingLV2_AbsorbHp);
    // The absorb share has to be read above this line, since a hit without a row still restores
    // health from it.
    if (!rates) return x;
    x.hit = Sum(skill(eFightingLV2_Hit), Attr(A, eFightingLV2_Hit), S->m_nExtraHit, A, eFightingLV2_Hit);
    x.hitPer = Attr(A, eFightingLV2_HitPer) + skill(eFightingLV2_HitPer);
    x.att = Sum(skill(eFightingLV2_Attack), Attr(A, eFightingLV2_Attack), S->m_nExtraAtt, A, eFightingLV2_Attack);
    x.pierce = Sum(skill(eFightingLV2_DamDeepen), Attr(A, eFightingLV2_DamDeepen), S->m_nExtraDamDeepen, A,
                   eFightingLV2_DamDeepen);
    x.piercePer = Attr(A, eFightingLV2_DamDeepenPer) + skill(eFightingLV2_DamDeepenPer);
    x.crit = Sum(skill(eFightingLV2_Crit), Attr(A, eFightingLV2_Crit), S->m_nExtraCrit, A, eFightingLV2_Crit);
    x.critPer = Attr(A, eFightingLV2_CritPer) + skill(eFightingLV2_CritPer);
    const CCharOtherData* a = Other(A);
    x.critBuffPer = a != nullptr ? a->GetBuffAttrPer(eFightingLV2_CritPer) : 0.0f;
    return x;
}

// Same pattern as ReadAttacker: the reflected share and its flag come first, then the figures that
// only matter when there are coefficients.
WorldTarget ReadTarget(const Fighter& T, bool rates = true) {
    WorldTarget x;
    const CSkillData* S = T.GetCurSkill().get();
    if (S == nullptr) return x;
    const auto skill = [S](int attr) { return formulamath::Attr(*S, attr); };
    x.skillSet = S->m_lv2 != nullptr;
    // The target's current skill adds its damage-cut share (kept for server
    // compatibility).
    const float skillCutPer = skill(eFightingLV2_DamCutPer);
    x.reflect = Attr(T, eFightingLV2_DamReflectPer) + skillCutPer;
    if (!rates) return x;
    // Here the fighter's own value comes first and in the other sums the skill's does. The first
    // addition gives the same float either way; the places of the extra, the buff and the fetter
    // are what must not move.
    x.dodge = Sum(Attr(T, eFightingLV2_Dodge), skill(eFightingLV2_Dodge), S->m_nExtraDodge, T, eFightingLV2_Dodge);
    x.dodgePer = Attr(T, eFightingLV2_DodgePer) + skill(eFightingLV2_DodgePer);
    x.def = Sum(skill(eFightingLV2_Def), Attr(T, eFightingLV2_Def), S->m_nExtraDef, T, eFightingLV2_Def);
    x.guard = Sum(skill(eFightingLV2_DamCut), Attr(T, eFightingLV2_DamCut), S->m_nExtraWard, T, eFightingLV2_DamCut);
    // Uses the skill share already read for reflect, so that one attribute of the skill counts
    // towards both guarding and reflecting.
    x.guardPer = Attr(T, eFightingLV2_DamCutPer) + skillCutPer;
    x.critDef = Sum(skill(eFightingLV2_CritDef), Attr(T, eFightingLV2_CritDef), S->m_nExtraCritDef, T,
                    eFightingLV2_CritDef);
    x.critDefPer = Attr(T, eFightingLV2_CritDefPer) + skill(eFightingLV2_CritDefPer);
    return x;
}

// ---- the formulas on the figures ----------------------------------------------------------

// HitRate, ParryRate and CritRate: for fighters that are Ready, each caller
// checking once for all three.
float HitRate(const Fighter& A, const Fighter& T, const WorldAttacker& a, const WorldTarget& t, const Mods* mods,
              bool bLog) {
    // The secrets depend on the pairing of fighters, so they are read here for each target and are
    // not part of the figures read beforehand.
    const float secretHit = Secret(A, T, eFightingLV2_HitPer);
    const float hitPer = a.hitPer + secretHit;
    // The target's secret is read with the target on both sides (kept for
    // server compatibility).
    const float secretDodge = Secret(T, T, eFightingLV2_DodgePer);
    const float dodgePer = t.dodgePer + secretDodge;
    if (bLog && (secretHit != 0.0f || secretDodge != 0.0f)) {
        Trace(stage::Format("SecretHitPer:{0}   TargetSecretDodgePer:{1}", secretHit, secretDodge));
    }
    // Curve is always handed a gap of 0 or more and the sign is applied outside it. With hit 500
    // and dodge 300 the curve of 200 is added; with the two swapped the same amount is taken away.
    const float x = a.hit >= t.dodge ? hitPer + Curve(a.hit - t.dodge, Mod(*mods, M10), Mod(*mods, M11))
                                     : hitPer - Curve(t.dodge - a.hit, Mod(*mods, M10), Mod(*mods, M11));
    float rate = x - dodgePer;
    rate = rate + kHitBase;
    // Worked through: x = 0.10 and dodgePer = 0.05 give 1.03, cut to 1.0; x = -0.3 and dodgePer =
    // 0.4 give 0.28, raised to 0.4.
    return rate > 1.0f ? 1.0f : Max(rate, kHitFloor);
}

float BaseDamage(const Fighter& A, const Fighter& T, const WorldAttacker& a, const WorldTarget& t, const Mods* mods) {
    // Checked here as well because StrikeDamage and RegularHitDamage call this without requiring
    // Ready first; they then get a base of 0.
    if (!Ready(&A, &T, mods)) return 0.0f;
    const CCharOtherData* o = Other(A);
    // The order of these tests matters: a non-null Other proves that formulardata is set, which is
    // what allows the m_lv2 reads after it.
    if (o == nullptr || Other(T) == nullptr || A.formulardata->m_lv2 == nullptr || T.formulardata->m_lv2 == nullptr) {
        return 0.0f;
    }
    // The floor is both a part of the sum and its lower bound. If M1 were 0.1 and M0 0.5, att 1000
    // against def 600 gives 100 + 700 = 800; against def 4000 the sum is -900 and the floor of 100
    // is returned. The flat bonuses are added before that comparison, so they can be swallowed by
    // it.
    float floor = a.att * Mod(*mods, M1);
    if (floor < 1.0f) floor = 1.0f;
    const float net = a.att - t.def * Mod(*mods, M0);
    float d = floor + net;
    d = d + static_cast<float>(o->m_nBuffDam);
    d = d + static_cast<float>(o->m_nEquipDam);
    d = d + static_cast<float>(o->m_nOtherDam);
    d = d + static_cast<float>(o->m_nJiBanDam);
    return d < floor ? floor : d;
}

float ParryRate(const Fighter& A, const Fighter& T, const WorldAttacker& a, const WorldTarget& t, const Mods* mods,
                float& fNorPoJiRate, bool bLog) {
    const float secretPierce = Secret(A, T, eFightingLV2_DamDeepenPer);
    const float piercePer = a.piercePer + secretPierce;
    // Target first: the guard bonus is the target's own, measured against the attacker, while the
    // pierce bonus above is the attacker's against the target.
    const float secretGuard = Secret(T, A, eFightingLV2_DamCutPer);
    const float guardPer = t.guardPer + secretGuard;
    if (bLog && (secretPierce != 0.0f || secretGuard != 0.0f)) {
        Trace(stage::Format("SecretPoJiPer:{0}   TargetSecretGeDangPer:{1}", secretPierce, secretGuard));
    }
    // g is seen from the target's side: positive when guard outweighs pierce.
    float g = a.pierce <= t.guard ? guardPer + Curve(t.guard - a.pierce, Mod(*mods, M14), Mod(*mods, M15))
                                  : guardPer - Curve(a.pierce - t.guard, Mod(*mods, M14), Mod(*mods, M15));
    g = g - piercePer;
    // Both results come from the same g. For g = 0.3 the parry chance is 0.3 and the signed figure
    // -0.3; for g = -0.5 the chance is 0 and the figure 0.5; for g = 1.2 they are 0.8 and -0.8.
    // The negation makes the figure positive when it favours the attacker.
    fNorPoJiRate = Limit(-g, -kRateCap, kRateCap);
    return Limit(g, 0.0f, kRateCap);
}

float CritRate(const Fighter& A, const Fighter& T, const WorldAttacker& a, const WorldTarget& t, const Mods* mods,
               float& fNorCritRate) {
    const CCharOtherData* o = Other(A);
    // Counts only while the attacker's stored state is ePreAttack_Crit, which
    // CalcSkillSpeAttr_ByServerFight sets after a critical hit by a skill of the matching kind.
    const float pre = o != nullptr && o->m_ePreAttackType == ePreAttack_Crit ? PerMille(o->m_nPreAttackAddValue) : 0.0f;
    float c = a.critPer;
    c = a.critBuffPer + c;
    c = pre + c;
    c = Secret(A, T, eFightingLV2_CritPer) + c;
    c = a.crit >= t.critDef ? c + Curve(a.crit - t.critDef, Mod(*mods, M12), Mod(*mods, M13))
                            : c - Curve(t.critDef - a.crit, Mod(*mods, M12), Mod(*mods, M13));
    // The two defence shares are summed first and subtracted in one step; subtracting them one
    // after the other could round differently.
    const float defence = Secret(T, A, eFightingLV2_CritDefPer) + t.critDefPer;
    c = c - defence;
    // Unlike the returned chance, this keeps its negative side, so a strong critical defence
    // lowers the damage of hits that are not critical too.
    fNorCritRate = Limit(c, -kRateCap, kRateCap);
    return Limit(c, 0.0f, kRateCap);
}

std::int32_t Reflected(float ratio, float fSumDamage) {
    return ratio > 0.0f ? stage::FloatToInt32(ratio * fSumDamage) : 0;
}

float StrikeDamage(const Fighter& A, const Fighter& T, const WorldAttacker& a, const WorldTarget& t, const Mods* mods,
                   std::int32_t nFuDongMod) {
    // Needed before the Mod reads below, since this formula runs without a Ready check of its own.
    // It is the one path here that returns 0 instead of at least 1.
    if (mods == nullptr || mods->empty()) return 0.0f;
    const float base = BaseDamage(A, T, a, t, mods);
    // nFuDongMod is a whole percent, 100 meaning a factor of 1. The ends 95 and 105 divide to the
    // same floats as the two constants, so they count as in range.
    float f = static_cast<float>(nFuDongMod) / kHundred;
    // Both ways out of range give the upper factor (kept for server
    // compatibility).
    if (f > kStrikeHigh || f < kStrikeLow) f = kStrikeHigh;
    const float sup = IsYaZhi(A, T) ? Mod(*mods, M4) : 1.0f;
    float r = f * base;
    r = r * sup;
    r = r * Mod(*mods, M5);
    // With a row present a strike deals at least 1, even when BaseDamage gave 0 because the
    // fighters were not ready.
    return r < 1.0f ? 1.0f : r;
}

}  // namespace

// ---- the figures ----------------------------------------------------------------------

float ServerFightMgrEx::FormularHit_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                          bool bLog) {
    // Ready must come before the reads, because the null checks on both fighters are in it and the
    // arguments below dereference them.
    if (!Ready(attacker, target, mods)) return 0.0f;
    return HitRate(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), mods, bLog);
}

float ServerFightMgrEx::FormularDamage_World(const Fighter* attacker, const Fighter* target, const Mods* mods) {
    // Null checks are enough here: the reads cope with a missing skill, and BaseDamage runs Ready
    // itself.
    if (attacker == nullptr || target == nullptr) return 0.0f;
    return BaseDamage(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), mods);
}

float ServerFightMgrEx::FormularTargetGeDang_World(const Fighter* attacker, const Fighter* target,
                                                   const Mods* mods, float& fNorPoJiRate, bool bLog) {
    // Cleared before the early return, so the caller gets a defined figure even when the formula
    // does not run.
    fNorPoJiRate = 0.0f;
    if (!Ready(attacker, target, mods)) return 0.0f;
    return ParryRate(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), mods, fNorPoJiRate, bLog);
}

float ServerFightMgrEx::FormularCritical_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                               float& fNorCritRate, bool /*bLog*/) {
    fNorCritRate = 0.0f;
    if (!Ready(attacker, target, mods)) return 0.0f;
    return CritRate(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), mods, fNorCritRate);
}

float ServerFightMgrEx::FormularStrike_World(const Fighter* attacker, const Fighter* target, const Mods* mods,
                                             std::int32_t nFuDongMod) {
    if (attacker == nullptr || target == nullptr) return 0.0f;
    return StrikeDamage(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), mods, nFuDongMod);
}

float ServerFightMgrEx::FormularPoJi_World(const Fighter* attacker, const Fighter* target, const Mods* mods) {
    // The row must exist for this formula to run, although no coefficient is read from it; the
    // offsets are constants.
    if (!Ready(attacker, target, mods)) return 0.0f;
    const Fighter& A = *attacker;
    const Fighter& T = *target;
    const CSkillData& S = *A.GetCurSkill();
    const CSkillData& TS = *T.GetCurSkill();
    const CCharOtherData* a = Other(A);
    const CCharOtherData* t = Other(T);
    // Narrower than the pierce figure of a hit: only the fighter's own value and the skill's
    // extra, without the skill's attribute, the buff or the fetter.
    const float p = Attr(A, eFightingLV2_DamDeepen) + static_cast<float>(S.m_nExtraDamDeepen);
    const float q = Attr(T, eFightingLV2_DamCut) + static_cast<float>(TS.m_nExtraWard);
    const float x = static_cast<float>(a != nullptr ? a->m_nShenFaXiuWei : 0);
    const float y = static_cast<float>(t != nullptr ? t->m_nShenFaXiuWei : 0);
    // Each ratio levels off below 1 for positive input. With p = 1000, q = 250, x = 2500, y = 0
    // and no percent shares, mine is 0.5 + 0.5 = 1.0, theirs is 0.2, and the result is 0.8.
    float mine = S.m_nExtraDeepenPer + p / (p + kPierceOffset);
    mine = mine + x / (x + kShenFaOffset);
    mine = mine + Attr(A, eFightingLV2_DamDeepenPer);
    float theirs = TS.m_nExtraWardPer + q / (q + kPierceOffset);
    theirs = theirs + y / (y + kShenFaOffset);
    theirs = theirs + Attr(T, eFightingLV2_DamCutPer);
    return Limit(mine - theirs, -1.0f, 1.0f);
}

std::int32_t ServerFightMgrEx::CalcAbsorbRestoreHP_World(const Fighter* attacker, float fDamage, bool bLog) {
    if (attacker == nullptr) return 0;
    // Passing false skips the rate attributes, which this calculation does not use.
    const WorldAttacker a = ReadAttacker(*attacker, false);
    return a.skillSet ? AbsorbRestore(*attacker, a.absorb, fDamage, bLog) : 0;
}

// ratio is a copy, so a bonus added below applies to this hit alone. A share of 0.25 on 1000
// damage restores 250.
std::int32_t ServerFightMgrEx::AbsorbRestore(const Fighter& A, float ratio, float fDamage, bool bLog) {
    const CCharOtherData* a = Other(A);
    const CCharSkillOther* slot = a != nullptr ? a->GetCurAttackSkill() : nullptr;
    if (slot != nullptr && slot->m_eCurSpeAttrType == eSpeAttr_DamAddHP) {
        if (bLog) DebugCustom::LogError("CalcAbsorbRestoreHP_World");
        // The draw depends on the skill's kind alone and is taken even at a rate of 0. Testing the
        // rate first would change how many draws a hit makes.
        if (Draw(eFightDraw::Absorb, true) < slot->m_nSpeAttrRate) ratio = ratio + PerMille(slot->m_nSpeAttrValue);
    }
    return ratio > 0.0f ? stage::FloatToInt32(ratio * fDamage) : 0;
}

std::int32_t ServerFightMgrEx::CalcDamageReflectedRatio_World(const Fighter* target, float fSumDamage) {
    if (target == nullptr) return 0;
    const WorldTarget t = ReadTarget(*target, false);
    return t.skillSet ? Reflected(t.reflect, fSumDamage) : 0;
}

// ---- one hit ----------------------------------------------------------------------------

bool ServerFightMgrEx::BalanceMiss_World(const Fighter* attacker, const Fighter* target, SVersifyFightResult* result,
                                         const Mods* mods, bool bLog) {
    if (attacker == nullptr || target == nullptr || result == nullptr) return false;
    return BalanceMiss(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), *result, mods, bLog);
}

bool ServerFightMgrEx::BalanceMiss(const Fighter& attacker, const Fighter& target, const WorldAttacker& a,
                                   const WorldTarget& t, SVersifyFightResult& result, const Mods* mods, bool bLog) {
    // Fighters that are not ready get a rate of 0, not the 0.4 floor of HitRate.
    const float rate = Ready(&attacker, &target, mods) ? HitRate(attacker, target, a, t, mods, bLog) : 0.0f;
    // Equality is a hit: at a rate of 0.75 a draw of 75 lands and 76 misses.
    if (Percent(rate) >= Draw(eFightDraw::Miss, true)) return false;
    // The flag is only ever raised here. A landed hit leaves it as it was, so an earlier mark
    // carries through to BalanceDamage.
    result.bMiss = 1;
    return true;
}

void ServerFightMgrEx::OnceCalcByServerFight(Fighter* attacker, const Fighters& targets, SVersifyFightDetail* detail,
                                             const Mods* mods, bool bMuchAtt, bool bJiaXue, bool bLog) {
    if (attacker == nullptr || detail == nullptr || targets.empty()) return;
    // The attacker's figures serve every target of the hit.
    const bool rates = mods != nullptr && !mods->empty();
    // Read before the loop, so nothing done to one target changes the attacker's figures for the
    // next target of the same hit.
    const WorldAttacker a = ReadAttacker(*attacker, rates);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        // Targets and results are paired by index. A null target is skipped without closing the
        // gap, and the loop ends at whichever limit comes first.
        if (i > static_cast<std::size_t>(kLastTarget) || i >= detail->lstResult.size()) break;
        Fighter* target = targets[i].get();
        SVersifyFightResult* result = detail->lstResult[i].get();
        if (target == nullptr || result == nullptr) continue;
        const WorldTarget t = ReadTarget(*target, rates);
        // Must run before BalanceDamage, which reads the mark to decide whether damage is worked
        // out at all. A bJiaXue hit takes no miss draw.
        if (!bJiaXue) BalanceMiss(*attacker, *target, a, t, *result, mods, bLog);
        // The two flags go over in the opposite order to this method's own parameters. Both are
        // bool, so the compiler would not notice a swap.
        BalanceDamage(*attacker, *target, a, t, *detail, *result, mods, bJiaXue, bMuchAtt, bLog);
    }
}

void ServerFightMgrEx::BalanceDamage_World(Fighter* attacker, Fighter* target, SVersifyFightDetail* detail,
                                           SVersifyFightResult* result, const Mods* mods, bool bJiaXue,
                                           bool bIsMutAtt, bool bLog) {
    // This entry makes no miss test; it acts on the bMiss already in the result, so
    // BalanceMiss_World has to be called first where a miss is possible.
    if (attacker == nullptr || target == nullptr || detail == nullptr || result == nullptr) return;
    BalanceDamage(*attacker, *target, ReadAttacker(*attacker), ReadTarget(*target), *detail, *result, mods, bJiaXue,
                  bIsMutAtt, bLog);
}

void ServerFightMgrEx::BalanceDamage(Fighter& attacker, Fighter& target, const WorldAttacker& af,
                                     const WorldTarget& tf, SVersifyFightDetail& detail, SVersifyFightResult& result,
                                     const Mods* mods, bool bJiaXue, bool bIsMutAtt, bool bLog) {
    const std::shared_ptr<CSkillData>& skill = attacker.GetCurSkill();
    // Also protects RegularHitDamage, which dereferences the current skill without a test. Nothing
    // is written to the result in this case.
    if (skill == nullptr) return;
    CCharOtherData* a = Other(attacker);
    CCharOtherData* t = Other(target);
    // The branches are tried in a fixed order: strike, bJiaXue, miss, regular hit. A striking
    // attacker therefore deals its damage even with bJiaXue set or a miss marked.
    if (a != nullptr && a->m_bStrike) {
        // A counter-strike; a miss marked before stays marked.
        result.bStrike = true;
        const std::int32_t number = Draw(eFightDraw::Spread, true);
        // The same 95 to 105 mapping as Spread, but passed as a whole percent because StrikeDamage
        // does the division.
        const float damage = StrikeDamage(attacker, target, af, tf, mods, number % 11 + 95);
        const std::int32_t dealt = stage::FloatToInt32(damage);
        // The strike total grows over all targets of the hit, while nTargetValue below holds this
        // target's share alone.
        detail.nStrikeDamage = DataWeight::WrapAdd(detail.nStrikeDamage, dealt);
        result.nTargetValue = dealt;
        if (t != nullptr) t->m_eCurAttackType = eJueJiAct_Strick;
        return;
    }
    if (bJiaXue) {
        result.bMiss = 0;
        // The amount is stored as a negative value: from 0, an extra of 300 leaves -300. It is
        // taken off what is already there, so a second call on the same result adds to it. No
        // number is drawn on this path.
        result.nTargetValue = formulamath::WrapSub(result.nTargetValue, skill->m_nExtraAtt);
        return;
    }
    if (result.bMiss != 0) {
        if (t != nullptr) t->m_eCurAttackType = eJueJiAct_Miss;
        // Leaves nTargetValue untouched and takes no further draws.
        return;
    }
    // Without a row every figure is 0, and the hit still draws as the
    // server's does.
    static const Mods kNoMods;
    const float damage =
        RegularHitDamage(attacker, target, af, tf, result, mods != nullptr ? *mods : kNoMods, bIsMutAtt, bLog);
    const std::int32_t dealt = stage::FloatToInt32(damage);
    // CalcSkillSpeAttr_ByServerFight treats a value below 1 as a hit that did not land, so a
    // landed one must store at least 1.
    result.nTargetValue = dealt < 1 ? 1 : dealt;
    // Each regular hit overwrites these, so with several targets the last
    // one's stand (kept for server compatibility).
    detail.nSrcHPRestore = af.skillSet ? AbsorbRestore(attacker, af.absorb, damage, bLog) : 0;
    // Both shares are taken from the float damage, not from the whole number stored for the
    // target.
    detail.nSrcValue = tf.skillSet ? Reflected(tf.reflect, damage) : 0;
}

float ServerFightMgrEx::RegularHitDamage(Fighter& A, Fighter& T, const WorldAttacker& af, const WorldTarget& tf,
                                         SVersifyFightResult& R, const Mods& mods, bool bIsMutAtt, bool bLog) {
    const CSkillData& S = *A.GetCurSkill();
    CCharOtherData* a = Other(A);
    CCharOtherData* t = Other(T);
    // Drawn first although it is used much later. The order in this method is spread, critical,
    // parry if not critical, then possibly the DamBuff draw; AbsorbRestore may draw after it
    // returns. Moving a draw changes the sequence the server follows.
    const std::int32_t r1 = Draw(eFightDraw::Spread, true);
    const float kouXue = Mod(mods, M5);
    // Used as a divisor below, so a count of 0 or less is taken as a single hit.
    const std::int32_t count = S.m_nCount < 1 ? 1 : S.m_nCount;
    const float base = BaseDamage(A, T, af, tf, &mods);
    // Without both skills or a row every rate is 0, as the server's.
    const bool ready = Ready(&A, &T, &mods);
    float poJi = 0.0f;
    const float parry = ready ? ParryRate(A, T, af, tf, &mods, poJi, bLog) : 0.0f;
    const std::int32_t r2 = Draw(eFightDraw::Crit, true);
    float critFig = 0.0f;
    const float critRate = ready ? CritRate(A, T, af, tf, &mods, critFig) : 0.0f;
    // Strictly less, so a rate of 0 cannot succeed on a draw of 0 or more. At the cap of 0.8 a
    // draw of 79 is critical and 80 is not.
    const bool critical = r2 < Percent(critRate);
    bool parried = false;
    if (critical) {
        if (a != nullptr) a->m_eCurAttackType = eJueJiAct_Crit;
    } else {
        // A critical hit is never tested for a parry.
        parried = Draw(eFightDraw::Parry, true) < Percent(parry);
        if (parried && t != nullptr) t->m_eCurAttackType = eJueJiAct_Dodge;
    }
    const float yaZhi = IsYaZhi(A, T) ? Mod(mods, M4) : 1.0f;

    // The attacker's current slot, read once for all its fields below.
    const CCharSkillOther* slot = a != nullptr ? a->GetCurAttackSkill() : nullptr;
    std::int32_t cult = slot != nullptr ? slot->m_nSkillXiuWei : 0;
    const CSecretStatusData* secretData = A.formulardata != nullptr ? A.formulardata->m_secretData.get() : nullptr;
    // Only a positive bonus counts; a negative one is ignored, not subtracted.
    if (secretData != nullptr && secretData->m_nAddSkillXiuWei > 0) {
        cult = DataWeight::WrapAdd(cult, secretData->m_nAddSkillXiuWei);
        if (bLog) DebugCustom::LogError("BalanceDamageEx Secret Status AddXiuWei = " + std::to_string(secretData->m_nAddSkillXiuWei));
    }
    const float nei = static_cast<float>(t != nullptr ? t->m_nNeiGongXiuWei : 0);
    const float shen = static_cast<float>(t != nullptr ? t->m_nShenFaXiuWei : 0);
    // Both of the target's values weigh against the attacker's with the same coefficient. If M18
    // were 0.5 and M19 1000, then 900 against 400 and 600 gives 900 - 200 - 300 = 400, a share of
    // 0.4. A stronger target makes the share negative.
    float xiuWei = static_cast<float>(cult) - Mod(mods, M18) * nei;
    xiuWei = xiuWei - Mod(mods, M18) * shen;
    xiuWei = xiuWei / Mod(mods, M19);

    const float spread = Spread(r1);
    std::int32_t addDam = S.m_nExtraDam;
    const std::int32_t starDam = slot != nullptr ? slot->m_nSkillLvUpStarAddDam : 0;
    if (starDam >= 1) addDam = DataWeight::WrapAdd(addDam, starDam);
    // The rate is raised to 1 before the star bonus is added: 0.8 with a bonus of 0.2 becomes 1.2,
    // not 1.0.
    float skillRate = S.m_fSkillDamPer < 1.0f ? 1.0f : S.m_fSkillDamPer;
    const float starPer = slot != nullptr ? slot->m_fSkillLvUpStarDamPer : 0.0f;
    if (starPer > 0.0f) skillRate = skillRate + starPer;

    const float buffDamPer = a != nullptr ? a->m_fBuffDamPer : 0.0f;
    const float equipDamPer = a != nullptr ? a->m_fEquipDamPer : 0.0f;
    const float otherDamPer = a != nullptr ? a->m_fOtherDamPer : 0.0f;
    // Uses the signed figures, not the chances, so pierce and critical strength shift the damage
    // of each regular hit whether or not it turns out critical or parried.
    const float breakPart = poJi * Mod(mods, M2);
    const float critPart = critFig * Mod(mods, M3);
    float scale = breakPart + critPart;
    scale = S.m_nExtraDamPer + scale;
    scale = buffDamPer + scale;
    scale = equipDamPer + scale;
    scale = otherDamPer + scale;
    scale = xiuWei + scale;
    // The shares are added to one another, not multiplied, and the floor applies to their sum:
    // -1.4 in all becomes -0.9.
    if (scale < kScaleFloor) scale = kScaleFloor;
    if (bLog) {
        Trace(stage::Format("fFinalDamage:{0}  fSkillDamRate:{1}  fDamageFuDongMod:{2}  fNorPoJiRate:{3}   "
                            "fNorCritRate:{4}   fSkillDamPer:{5}  fBuffDamPer:{6}   fEquipDamPer:{7}   "
                            "fOtherDamPer:{8}",
                            base, skillRate, spread, poJi, critFig, S.m_nExtraDamPer, buffDamPer, equipDamPer,
                            otherDamPer));
        Trace(stage::Format("fXiuWeiDam:{0}   fGongFaYaZhi:{1}   fKouXueRate:{2}  fSkillAddDam:{3}   fScaleMod:{4}",
                            xiuWei, yaZhi, kouXue, addDam, scale));
    }

    // An example for the steps below: base 800, rate 1.5 and spread 1.0 give 1200; a scale of 0.25
    // makes 1500; with both factors at 1 and 50 of flat damage it is 1550; without a secret bonus
    // and over 5 counts each deals 310.
    float damage = spread * (base * skillRate);
    damage = damage * (scale + 1.0f);
    damage = yaZhi * damage;
    damage = kouXue * damage;
    // Added after the multipliers, so spread, scale and the two factors do not touch the flat
    // damage. The secret bonus, the count and the critical or parry step still do.
    damage = static_cast<float>(addDam) + damage;
    if (bLog) Trace(stage::Format("PreBalance fDamage----{0}", damage));
    // Not the Secret helper: here the attribute argument is 0 and the last argument names
    // eFightingLV2_DamCutPer, the reverse of how the helper fills them.
    const float secret = A.formulardata != nullptr
                             ? A.formulardata->GetCurSkillSecretFightProPer(T.formulardata.get(), 0,
                                                                            eFightingLV2_DamCutPer)
                             : 0.0f;
    if (bLog) Trace(stage::Format("SecretDamPer fSecretDamPer----  {0}", secret));
    damage = (secret + 1.0f) * damage;
    damage = damage / static_cast<float>(count);
    if (bLog) Trace(stage::Format("fDamage----{0}, nSkillCount-----{1}", damage, count));
    if (!S.m_bHaveSkillWeapon) damage = damage * Mod(mods, M20);
    if (critical) {
        const float mult = Curve(Attr(A, eFightingLV2_CritMut), Mod(mods, M21), Mod(mods, M22)) * Mod(mods, M16);
        // The curve adds to a base factor of 2. With mult = 0.5 a damage of 310 becomes 775.
        damage = damage * (mult + 2.0f);
        R.bCriticalHit = true;
    } else if (parried) {
        // Uses the parry chance itself, so a higher chance also softens the hit more. With parry
        // 0.4 and M17 at 0.5 the divisor is 2.2, and 330 becomes 150.
        const float divisor = parry * Mod(mods, M17);
        damage = damage / (divisor + 2.0f);
        R.bWard = 1;
    }
    if (bIsMutAtt) {
        damage = damage * Mod(mods, M9);
        // A further cut by the skill itself, on top of the table's factor: 0.25 leaves three
        // quarters.
        if (S.m_fMutDamDec > 0.0f) damage = damage * (1.0f - S.m_fMutDamDec);
    }
    if (damage > 0.0f) {
        if (a != nullptr && (a->m_eCurAttackType < eJueJiAct_BeAttacked || a->m_eCurAttackType > eJueJiAct_Attack)) {
            a->m_eCurAttackType = eJueJiAct_Attack;
        }
        // Set only when the target has no type yet, so the mark a parry left above is kept.
        if (t != nullptr && t->m_eCurAttackType == eJueJiAct_None) t->m_eCurAttackType = eJueJiAct_BeAttacked;
    }
    // A non-null slot also proves that a is set, which the cases below rely on. The value must be
    // at least 1 even for the kind that takes its amount from another field.
    if (damage > 0.0f && slot != nullptr && slot->m_nSpeAttrValue >= 1) {
        std::int32_t v = slot->m_nSpeAttrValue;
        bool scaled = false;
        switch (slot->m_eCurSpeAttrType) {
            case eSpeAttr_Dam: scaled = true; break;
            case eSpeAttr_BeAttackedDam:
                scaled = a->m_ePreAttackType == ePreAttack_BeAttack;
                // This kind replaces the amount with the slot's own be-attacked figure;
                // m_nSpeAttrValue served only to pass the test above.
                v = slot->m_nBeAttackedAddDamPer;
                break;
            // Pays out on the state that an earlier missed attack stored through
            // CalcSkillSpeAttr_ByServerFight.
            case eSpeAttr_DodgeDam: scaled = a->m_ePreAttackType == ePreAttack_Miss; break;
            case eSpeAttr_DamBuff:
                // The server draws here and drops the number.
                if (slot->m_nSpeAttrRate >= 1) Draw(eFightDraw::DamBuff, false);
                break;
            default: break;
        }
        const float q = PerMille(v);
        // Applied last, after the critical, parry and multi-target steps, so it multiplies the
        // finished damage. Kinds that do not set scaled leave it unchanged.
        if (scaled && q > 0.0f) damage = damage * (1.0f + q);
    }
    return damage < 1.0f ? 1.0f : damage;
}

// ---- after a hit ------------------------------------------------------------------------

void ServerFightMgrEx::ProcessSkillSpeAttr_ByServerFight(Fighter* attacker, const Fighters& side,
                                                         const SVersifyFightDetail* detail) {
    // A fighter that died in the exchange stores no state for a next attack, and the struck side
    // is not refreshed either.
    if (attacker == nullptr || attacker->IsDied()) return;
    CalcSkillSpeAttr_ByServerFight(attacker, side, detail);
}

void ServerFightMgrEx::CalcSkillSpeAttr_ByServerFight(Fighter* attacker, const Fighters& side,
                                                      const SVersifyFightDetail* detail) {
    if (attacker == nullptr || detail == nullptr) return;
    for (std::size_t i = 0; i < side.size(); ++i) {
        Fighter* F = side[i].get();
        // The position in side selects the result, so side must be in the same order as the
        // targets the hit was worked out for.
        const std::shared_ptr<SVersifyFightResult> R = detail->GetTargetLastResult(static_cast<int>(i));
        if (F == nullptr || R == nullptr || attacker->formulardata == nullptr || F->formulardata == nullptr) continue;
        CCharOtherData* a = Other(*attacker);
        const CCharSkillOther* slot = a != nullptr ? a->GetCurAttackSkill() : nullptr;
        if (slot == nullptr) continue;
        const std::int32_t v = slot->m_nSpeAttrValue;
        const eSkillSpeAttrType kind = static_cast<eSkillSpeAttrType>(slot->m_eCurSpeAttrType);
        // Read anew for each target, because the calls below may have changed it. With several
        // targets the outcomes are applied in order, each starting from the state the one before
        // it left.
        const ePreSkillAttackType pre = a->m_ePreAttackType;
        const std::uint64_t id = OnlyID(*attacker);
        // Covers misses and the negative amounts of a bJiaXue hit. A strike that dealt damage
        // counts as landed even if its miss mark is set, since the value is tested first.
        if (R->nTargetValue < 1) {
            if (R->bMiss == 1) {
                // A miss with a skill of another kind changes nothing, so a state stored earlier
                // stays in place.
                if (kind == eSpeAttr_DodgeDam && v > 0) a->SetPreSkillInfo(ePreAttack_Miss, v, id);
            } else if (pre >= ePreAttack_Miss && pre <= ePreAttack_BeAttack) {
                // The range tested for this reset ends at ePreAttack_BeAttack, while the one for
                // landed hits below ends at ePreAttack_Dodge; the two are not interchangeable.
                a->SetPreSkillInfo(ePreAttack_Normal, 0, id);
            }
            // Skips the refresh of the struck fighter at the end of the loop, which is meant for
            // hits that landed.
            continue;
        }
        if (R->bCriticalHit) {
            // A critical hit by a skill of another kind neither stores nor clears a state. The
            // reset further down is reached only by hits that were neither critical nor parried.
            if (kind == eSpeAttr_CriteRate && v > 0) a->SetPreSkillInfo(ePreAttack_Crit, v, id);
        } else if (R->bWard == 1) {
            if (kind == eSpeAttr_WardDam && v > 0) a->SetPreSkillInfo(ePreAttack_Dodge, v, id);
        } else if (pre >= ePreAttack_Miss && pre <= ePreAttack_Dodge) {
            a->SetPreSkillInfo(ePreAttack_Normal, 0, id);
        }
        // Acts on the struck fighter, whereas everything above updates the attacker.
        FormularBeAttackDamPerEx_ByServerFight(*F);
    }
}

void ServerFightMgrEx::FormularBeAttackDamPerEx_ByServerFight(Fighter& fighter) {
    CCharOtherData* f = Other(fighter);
    if (f == nullptr) return;
    // A state stored from the fighter's own miss, critical or parried attack must survive being
    // hit, so only the normal and be-attacked states may be overwritten.
    if (f->m_ePreAttackType != ePreAttack_Normal && f->m_ePreAttackType != ePreAttack_BeAttack) return;
    const std::int32_t n = f->FormularBeAttackDamPer();
    // Worked out afresh after each landed hit: an amount of 1 or more replaces the stored one, and
    // anything less returns the fighter to normal.
    if (n >= 1) {
        f->SetPreSkillInfo(ePreAttack_BeAttack, n, OnlyID(fighter));
    } else {
        f->SetPreSkillInfo(ePreAttack_Normal, 0, OnlyID(fighter));
    }
}
