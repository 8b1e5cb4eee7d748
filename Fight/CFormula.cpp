/*
 * Carries one attack from its fighters to finished results. OnceCalcByLocalVersion takes over
 * targets, attacker and skills, BalanceAttack fills a target-side and an attacker-side result per
 * target, and ApplyToAttTargetResult turns each pair into a record and writes the new life values.
 * Targets and both result arrays share one index, and m_iTotalTarget always has to equal the size
 * of m_pTarget. CalcSkillSpeAttr reads the same results, so it belongs after the balancing and
 * before the next reset.
 */
#include "Fight/CFormula.h"

#include "Fight/CFormulaMath.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/runtime/NumberText.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <string>

namespace {

std::int32_t DeckSize() { return static_cast<std::int32_t>(GlobleConfig::RatePer_100()); }

constexpr std::int32_t kDamBuffDeckSize = 1000;

// The results in use, both sides, back to their start.
void ClearResults(std::array<SResult, CFormula::kMaxTarget>& target, std::array<SResult, CFormula::kMaxTarget>& src,
                  std::int32_t& used) {
    // Clears only the leading entries counted in used. This relies on writers obtaining their
    // entry through TargetResult or SrcResult, which raise the count; an entry written past it
    // would keep its old values into the next attack.
    for (std::size_t i = 0; i < static_cast<std::size_t>(used); ++i) {
        target[i].Reset();
        src[i].Reset();
    }
    used = 0;
}

}  // namespace

CFormula::CFormula(std::shared_ptr<IFormulaCards> cards)
    : randMiss(DeckSize()),
      randDamage(DeckSize()),
      randGedang(DeckSize()),
      randStrick(DeckSize()),
      randDoubleHit(DeckSize()),
      randDamAddHP(DeckSize()),
      m_pCards(std::move(cards)),
      m_pSkill(std::make_shared<CSkillData>()),
      m_pTagSkill(std::make_shared<CSkillData>()) {
    // AddTarget stops at kMaxTarget, so with this capacity the list never reallocates during a
    // fight.
    m_pTarget.reserve(kMaxTarget);
    ResetTarget();
    BuildVocabulary();
}

CFormulaSettings& CFormula::Settings() {
    static CFormulaSettings settings;
    return settings;
}

std::int32_t CFormula::Draw(eFormulaDeck deck) {
    // A scripted source answers for every deck, DamBuff included, and the engine's own decks then
    // stay untouched.
    if (m_pCards != nullptr) return m_pCards->Deal(deck);
    switch (deck) {
        case eFormulaDeck::Miss: return randMiss.GetRandom();
        case eFormulaDeck::Damage: return randDamage.GetRandom();
        case eFormulaDeck::Gedang: return randGedang.GetRandom();
        case eFormulaDeck::Strick: return randStrick.GetRandom();
        case eFormulaDeck::DoubleHit: return randDoubleHit.GetRandom();
        case eFormulaDeck::DamAddHP: return randDamAddHP.GetRandom();
        case eFormulaDeck::DamBuff: break;
    }
    // DamBuff has no member deck: each draw builds a new one, so no deck state carries over
    // between draws as it can with the six members.
    CRandom once(kDamBuffDeckSize);
    return once.GetRandom();
}

// ---- one attack ---------------------------------------------------------------

void CFormula::OnceCalcByLocalVersion(const std::vector<Record>& lst, const Record& pAttacker,
                                      std::shared_ptr<CSkillData> pItemskill, Results* lstResult, bool bIsNormal,
                                      const Mods* fMods, bool bMuchAtt, std::shared_ptr<CSkillData> pTagskill) {
    // A fight hits with the same fighters again and again: records already
    // held stay held, without the count changes of letting go and taking
    // them again.
    const auto same = [](const Record& a, const Record& b) {
        // Equal addresses alone are not enough, since two shared pointers can point to one object
        // yet own different things. The two owner_before tests also require the same ownership.
        return a == b && !a.owner_before(b) && !b.owner_before(a);
    };
    // The held targets are never null, so an equal list has none either.
    if (lst.size() == m_pTarget.size() && std::equal(lst.begin(), lst.end(), m_pTarget.begin(), same)) {
        ClearResults(m_TargetLastResult, m_SrcLastResult, m_iResultsUsed);
    } else {
        // The old targets must go first because FastTarget appends to the list.
        ResetTarget();
        FastTarget(lst);
    }
    if (!same(m_pAttacker, pAttacker)) {
        // SetAttacker ignores null, so the former attacker is dropped first. A null pAttacker then
        // leaves none, and BalanceAttack refuses the attack instead of using the previous fighter.
        ResetAttacker();
        SetAttacker(pAttacker);
    }
    m_pSkill = std::move(pItemskill);
    m_pTagSkill = std::move(pTagskill);
    BalanceAttack(bIsNormal, fMods, bMuchAtt);
    // Runs even when BalanceAttack returned early. With a null skill the results are still in
    // their reset state, yet each target gets its record.
    ApplyToAttTargetResult(lstResult, 0, bIsNormal);
}

void CFormula::BalanceAttack(bool bNormalAttack, const Mods* pCharModulus, bool bMuchAtt) {
    if (!IsAttackable()) {
        DebugCustom::LogWarning("BalanceAttack");
        return;
    }
    if (m_pSkill == nullptr) return;
    // The attacker's totals hold for all the targets of this attack only.
    struct KeepTotals {
        CFormula& f;
        // Keeping the sums pays only when a second target can reuse them. The destructor drops
        // them on every way out, exceptions included, so they cannot leak into a later attack with
        // other buffs or skills.
        explicit KeepTotals(CFormula& formula) : f(formula) { f.m_bKeepTotals = f.m_iTotalTarget > 1; }
        ~KeepTotals() {
            f.m_bKeepTotals = false;
            f.m_totalsKept = 0;
        }
        KeepTotals(const KeepTotals&) = delete;
        KeepTotals& operator=(const KeepTotals&) = delete;
    } const keep(*this);
    for (std::int32_t i = 0; i < m_iTotalTarget; ++i) {
        CFormularData& target = *m_pTarget[static_cast<std::size_t>(i)];
        // The hit card of a target is drawn before its damage is worked out, and without
        // coefficients this call draws nothing. Moving it would change the order of the draws.
        BalanceMissEx(i, target, pCharModulus);
        if (pCharModulus != nullptr) {
            BalanceDamageEx(i, target, *pCharModulus, bMuchAtt);
        } else {
            BalanceDamage(i, target, bNormalAttack, pCharModulus);
        }
    }
}

void CFormula::BalanceMissEx(std::int32_t i, const CFormularData& target, const Mods* fMods) {
    if (fMods == nullptr) return;
    const float h = FormularHitEx(target, *fMods);
    const std::int32_t d = Draw(eFormulaDeck::Miss);
    // The card misses when it reaches the hit chance in hundredths. With h = 0.75 the threshold is
    // 75: card 74 hits, card 75 misses.
    TargetResult(i).m_bMiss = d >= stage::FloatToInt32(h * 100.0f);
}

bool CFormula::InitBalanceDamageData(SResult& result, SResult& srcResult, std::int32_t, const CFormularData* target) {
    // The miss and trick fields are decided before this setup, so they are saved across the Reset
    // below; without that a missed target would look hit.
    const bool miss = result.m_bMiss;
    const bool trickMiss = result.m_bTrickMiss;
    const std::int16_t trickID = result.m_ustTrickID;
    result.Reset();
    srcResult.Reset();
    result.m_bMiss = miss;
    result.m_bTrickMiss = trickMiss;
    result.m_ustTrickID = trickID;
    result.m_bCriticalHit = false;
    // Only a missing skill marks the result as failed and logs. A missing fighter or missing fight
    // data just returns false.
    if (m_pSkill == nullptr) {
        result.m_bFailed = true;
        DebugCustom::LogError("初始化结算数据失败!");
        return false;
    }
    return m_pAttacker != nullptr && target != nullptr && m_pAttacker->m_charother != nullptr &&
           target->m_charother != nullptr;
}

// ---- finished results -----------------------------------------------------------

void CFormula::ApplyToAttTargetResult(Results* lstResult, std::int32_t, bool bIsNormalSkill) {
    // A null lstResult also skips the life changes, since those are written while the records are
    // built.
    if (lstResult == nullptr || m_iTotalTarget == 0 || m_pAttacker == nullptr) return;
    for (std::int32_t i = 0; i < m_iTotalTarget; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ApplySingleTargetResult(*lstResult, m_SrcLastResult[k], m_TargetLastResult[k], *m_pTarget[k], bIsNormalSkill);
    }
}

void CFormula::ApplySingleTargetResult(Results& lstResult, const SResult& srcResult, const SResult& tagResult,
                                       CFormularData& target, bool) {
    CAttTargetResult r;
    r.stTargetWho = static_cast<std::uint64_t>(target.GetCharAttr(eCharAttr_OnlyID));
    r.stAttackerWho = static_cast<std::uint64_t>(m_pAttacker->GetCharAttr(eCharAttr_OnlyID));
    const std::int32_t dmg = DataWeight::WrapAdd(tagResult.m_iPhysicalDamage, tagResult.m_iMagicDamage);
    r.stTagNum = dmg;
    r.stSrcNum = srcResult.m_iPhysicalDamage;
    r.stSrcHPRestore = srcResult.m_iHPRestore;
    const std::int64_t tagLife = target.GetCharAttr(eCharAttr_HP);
    // Life stops at 0: with 100 life, 30 damage leaves 70 and 120 damage leaves 0.
    r.nTagHp = dmg < tagLife ? static_cast<std::int32_t>(tagLife - dmg) : 0;
    // Read anew for each target, after the previous target's write, so absorbed life and reflected
    // damage add up over the whole attack.
    const std::int64_t srcLife = m_pAttacker->GetCharAttr(eCharAttr_HP);
    // Life 500 with 40 restored and 15 taken gives 525. srcLife makes the sum 64-bit; it is
    // narrowed only at the end.
    r.nSrcHp = static_cast<std::int32_t>(srcResult.m_iHPRestore + srcLife - srcResult.m_iPhysicalDamage);
    // Both life values were read before either write. If attacker and target are the same record,
    // the target's value is written last and stands.
    m_pAttacker->SetCharAttr(eCharAttr_HP, r.nSrcHp);
    target.SetCharAttr(eCharAttr_HP, r.nTagHp);
    // Only one outcome is reported, in this order of precedence. A critical hit that was also
    // blocked shows as critical here, while bWard below still reports the block.
    if (tagResult.m_bMiss) {
        r.ucStatus = CAttTargetResult::kMiss;
    } else if (tagResult.m_bCriticalHit) {
        r.ucStatus = CAttTargetResult::kCritical;
    } else if (tagResult.m_bWard) {
        r.ucStatus = CAttTargetResult::kWard;
    } else if (tagResult.m_shImmunity == 1) {
        r.ucStatus = CAttTargetResult::kImmunity1;
    } else if (tagResult.m_shImmunity == 0) {
        r.ucStatus = CAttTargetResult::kImmunity0;
    }
    // Added as an extra bit, so it combines with whichever outcome was chosen, a miss included.
    if (m_pSkill != nullptr && m_pSkill->m_bStatus) r.ucStatus |= CAttTargetResult::kAddsStatus;
    r.bTrickMiss = tagResult.m_bTrickMiss;
    r.bTrickWard = tagResult.m_bTrickWard;
    r.m_ustTrickID = tagResult.m_ustTrickID;
    r.bIsStrike = tagResult.m_bStrike;
    r.m_nFuDongMod = tagResult.m_nFuDongMod;
    r.m_nCritRandMod = tagResult.m_nCritRandMod;
    r.m_nGeDangRandMod = tagResult.m_nGeDangRandMod;
    r.m_nTargetSkillIndex = tagResult.m_nTargetSkillIndex;
    r.bWard = tagResult.m_bWard;
    r.m_nTargetStatusID = tagResult.m_ustDstAddStatusID;
    lstResult.push_back(r);
}

// ---- next-skill bonuses -----------------------------------------------------------

void CFormula::CalcSkillSpeAttr() {
    for (std::int32_t i = 0; i < m_iTotalTarget; ++i) {
        // SetSpeAttrFollowUp dereferences all three without checks. The bonus belongs to the
        // attacker, so with several targets a later one can replace what an earlier one set.
        if (m_pAttacker == nullptr || m_pAttacker->m_charother == nullptr ||
            m_pAttacker->m_charother->GetCurAttackSkill() == nullptr) {
            return;
        }
        SetSpeAttrFollowUp(m_TargetLastResult[static_cast<std::size_t>(i)], *m_pTarget[static_cast<std::size_t>(i)]);
    }
}

void CFormula::SetSpeAttrFollowUp(const SResult& result, CFormularData& target) {
    CCharOtherData& a = *m_pAttacker->m_charother;
    const CCharSkillOther& slot = *a.GetCurAttackSkill();
    const std::int32_t v = slot.m_nSpeAttrValue;
    const auto set = [&a](ePreSkillAttackType type, std::int32_t value) {
        a.m_ePreAttackType = type;
        a.m_nPreAttackAddValue = value;
    };
    // Without physical damage, a miss can arm the dodge bonus and a hit clears a pending one in
    // the tested range. A miss with another slot type or a value below 1 leaves the pending bonus
    // alone. The target's own bonus is not updated on this path.
    if (result.m_iPhysicalDamage < 1) {
        if (!result.m_bMiss) {
            if (a.m_ePreAttackType >= ePreAttack_Miss && a.m_ePreAttackType <= ePreAttack_BeAttack) {
                set(ePreAttack_Normal, 0);
            }
        } else if (slot.m_eCurSpeAttrType == eSpeAttr_DodgeDam && v >= 1) {
            set(ePreAttack_Miss, v);
        }
        return;
    }
    // A critical or blocked hit whose slot type does not match keeps the pending bonus; only a
    // plain damaging hit clears it.
    if (result.m_bCriticalHit) {
        if (slot.m_eCurSpeAttrType == eSpeAttr_CriteRate && v > 0) set(ePreAttack_Crit, v);
    } else if (result.m_bWard) {
        if (slot.m_eCurSpeAttrType == eSpeAttr_WardDam && v > 0) set(ePreAttack_Dodge, v);
    } else if (a.m_ePreAttackType >= ePreAttack_Miss && a.m_ePreAttackType <= ePreAttack_Dodge) {
        set(ePreAttack_Normal, 0);
    }
    FormularBeAttackDamPerEx(target);
}

void CFormula::FormularBeAttackDamPerEx(CFormularData& target) {
    if (target.m_charother == nullptr) return;
    CCharOtherData& t = *target.m_charother;
    // Being hit may replace only an empty bonus or an earlier one of the same kind, so a bonus the
    // target earned by its own attack is kept.
    if (t.m_ePreAttackType != ePreAttack_Normal && t.m_ePreAttackType != ePreAttack_BeAttack) return;
    const std::int32_t a = t.FormularBeAttackDamPer();
    // A value of 0 or less clears the bonus to Normal with 0; a value of 12 stores BeAttack with
    // 12.
    t.m_ePreAttackType = a < 1 ? ePreAttack_Normal : ePreAttack_BeAttack;
    t.m_nPreAttackAddValue = a < 1 ? 0 : a;
}

// ---- status damage records ----------------------------------------------------------

void CFormula::SetStatusInfo(std::uint16_t ustStatusID, std::uint16_t ustStatusLevel) {
    m_ustTargetStatusID = ustStatusID;
    m_ustTargetStatusLevel = ustStatusLevel;
}

void CFormula::BalanceStatusDamage(std::int32_t nDamage) {
    // Both records are cleared so that nothing of the previous status tick remains. The damage is
    // only recorded here; no fighter's life changes.
    m_TargetStatusResult.Reset();
    m_SrcStatusResult.Reset();
    m_TargetStatusResult.m_iPhysicalDamage = nDamage;
}

// ---- targets and setters --------------------------------------------------------------

CFormularData* CFormula::GetTarget(std::int32_t i) const {
    // Bounded by the targets present, because m_pTarget holds no more entries than that; the
    // result getters can go up to kMaxTarget since their arrays have a fixed size.
    return i >= 0 && i < m_iTotalTarget ? m_pTarget[static_cast<std::size_t>(i)].get() : nullptr;
}

SResult* CFormula::GetTargetLastResult(std::int32_t i) {
    // Asking for a result counts it as used, because the caller can write through the pointer.
    // Asking for index 5 raises the count to at least 6, so the next reset covers entries 0 to 5
    // on both sides.
    return i >= 0 && i < kMaxTarget ? &TargetResult(i) : nullptr;
}

SResult* CFormula::GetSrcLastResult(std::int32_t i) {
    return i >= 0 && i < kMaxTarget ? &SrcResult(i) : nullptr;
}

SResult& CFormula::TargetResult(std::int32_t i) {
    // One count serves both sides, so it has to cover the highest index touched on either. The
    // index is not checked here; callers must pass 0 to kMaxTarget - 1.
    if (i >= m_iResultsUsed) m_iResultsUsed = i + 1;
    return m_TargetLastResult[static_cast<std::size_t>(i)];
}

SResult& CFormula::SrcResult(std::int32_t i) {
    if (i >= m_iResultsUsed) m_iResultsUsed = i + 1;
    return m_SrcLastResult[static_cast<std::size_t>(i)];
}

void CFormula::SetAttacker(const Record& pAttacker) {
    // Null leaves the current attacker in place; ResetAttacker is the way to remove it.
    if (pAttacker != nullptr) m_pAttacker = pAttacker;
}

void CFormula::SetSkill(std::shared_ptr<CSkillData> pSkill, std::shared_ptr<CSkillData> pTagSkill) {
    m_pSkill = std::move(pSkill);
    m_pTagSkill = std::move(pTagSkill);
}

void CFormula::ResetTarget() {
    m_pTarget.clear();
    ClearResults(m_TargetLastResult, m_SrcLastResult, m_iResultsUsed);
    m_iTotalTarget = 0;
}

void CFormula::Reset() {
    // The skills stay set; only fighters and results are dropped.
    ResetAttacker();
    ResetTarget();
}

void CFormula::FastTarget(const std::vector<Record>& lst) {
    for (const Record& target : lst) {
        // Skipped nulls close the gap: a list of A, null, B gives A index 0 and B index 1, so
        // results follow the held targets and not the positions in lst. A fighter listed twice is
        // added twice.
        if (target != nullptr) AddTarget(target);
    }
}

void CFormula::AddTarget(const Record& target) {
    if (target == nullptr) return;
    // The result arrays have kMaxTarget entries, so a 33rd target would have no place for its
    // results. Each surplus target is dropped with a warning and the attack goes on with the first
    // 32.
    if (m_iTotalTarget >= kMaxTarget) {
        DebugCustom::LogWarning("警告，受攻击的数目过大,不能再增加了");
        return;
    }
    m_pTarget.push_back(target);
    ++m_iTotalTarget;
}
