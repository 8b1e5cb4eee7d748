// The verified fight's skill secrets and statuses: the statuses a secret
// adds at its trigger, the secret data rebuilt from a fighter's statuses,
// and the statuses cleared after a skill use. Nothing here draws.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CSecretStatusData.h"
#include "Fight/FightShares.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/DataWeight.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/Skills/SecretStatusRules.h"
#include "TervaloUtil/Tables/CSkillSecretPair.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CStatusPair.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Config/GlobleConfig.h"

#include <algorithm>
#include <array>

// What has happened so far in the current skill use, gathered over all its acts and targets.
// ProcessHitPoint_AllTargets_ByServerFight lowers the three flags at act index 0 and reads them
// after the last act. They are static, so the acts of two uses must not be interleaved.
bool ServerFightMgrEx::bHaveCrit = false;
bool ServerFightMgrEx::bHaveWard = false;
bool ServerFightMgrEx::bHaveMiss = false;

namespace {

using Fighter = ServerFightMgrEx::Fighter;
using Fighters = ServerFightMgrEx::Fighters;

// Kinds of the secret table and the status table, by their numbers.
enum Active : std::int32_t { kUseSkill = 1, kHeroHP = 2, kKill = 3, kBeCrit = 4, kTargetDie = 5, kTeamBeAttack = 6,
                             kStartFight = 7, kBeAttack = 8, kTeamDie = 9 };
// When a secret's status is added twice. The crit kind cannot be known before the hit, so it is
// settled in CheckSecretAddState; the other three are decided before it.
enum DoubleKind : std::int32_t { kDoubleCrit = 1, kDoubleState = 2, kDoubleTargetState = 3, kDoubleSkillAct = 4 };
// The event that counts towards clearing a status; these are the values passed to
// CheckStatusClearByType.
enum ClearKind : std::int32_t { kClearAttack = 1, kClearCrit = 2, kClearGeDang = 3, kClearMiss = 4, kClearBeAttack = 5 };
enum Special : std::int32_t { kAllAttr2 = 15, kXiuWei = 16, kDaoQi = 21, kJianQi = 22, kGunHen = 23, kQuanYin = 24,
                              kDamagePer = 25, kTargetStateAttack = 26, kHeroPro = 27, kZhongDu = 28,
                              kMyStateAttack = 30 };
constexpr std::int32_t kSpeedPer = eFightingLV2_SpeedPer;
// The class numbers a speed bonus is spread over when its status names no class.
constexpr int kFirstClass = 1, kLastClass = 4;

std::shared_ptr<const CStatusPair> StatusRow(std::int32_t id) {
    const auto& table = CStatusTable::Instance();
    // An id below 1, a table that is not loaded and an unknown id all give null, so callers need
    // one test.
    return id >= 1 && table != nullptr ? table->GetStatusPair(id) : nullptr;
}
std::int32_t SpecialOf(const CStatusPair& row) {
    return static_cast<std::int32_t>(CStatusTable::GetSpecialType(row.m_strSpecialType));
}

// A secret at one level. FindSecret hands it out with a row, so the methods read the row without a
// test. nEffect is the status id for that level and may be below 1, which callers have to check.
struct Secret {
    std::shared_ptr<const CSkillSecretPair> row;
    std::int32_t nLevel = 0;
    std::int32_t nEffect = 0;
    std::int32_t Active() const { return static_cast<std::int32_t>(CSkillSecretTable::GetActiveType(row->m_strActiveType)); }
    std::int32_t Double() const {
        return static_cast<std::int32_t>(CSkillSecretTable::GetActDoubleType(row->m_strActDoubleType));
    }
    std::int32_t ClearType() const { return static_cast<std::int32_t>(CSkillSecretTable::GetClearType(row->m_strClearType)); }
};

// A secret with an id and a level of 1 or more and its row.
std::optional<Secret> FindSecret(std::int32_t id, std::int32_t level) {
    if (id < 1 || level < 1) return std::nullopt;
    const auto& table = CSkillSecretTable::Instance();
    Secret s;
    s.row = table != nullptr ? table->GetSkillSecretPair(id) : nullptr;
    if (s.row == nullptr) return std::nullopt;
    s.nLevel = level;
    s.nEffect = s.row->GetSecretEffectID(level);
    return s;
}

CCharOtherData* Other(const Fighter* f) {
    // Null when any link is missing, which lets the triggers skip fighters without formula data.
    return f != nullptr && f->formulardata != nullptr ? f->formulardata->m_charother.get() : nullptr;
}
CCharSkillOther* Slot(const Fighter* f) {
    // A slot that is not null also proves that the fighter and its formula data exist; later code
    // depends on that.
    CCharOtherData* o = Other(f);
    return o != nullptr ? o->GetCurAttackSkill() : nullptr;
}
bool Alive(const Fighter* f) { return f != nullptr && !f->IsDied(); }
std::uint64_t Uid(const Fighter& f) { return static_cast<std::uint64_t>(f.GetUid()); }

std::array<std::optional<Secret>, 2> GuardSecrets(const Fighter* f) {
    const CCharOtherData* o = Other(f);
    // Two empty entries, so callers can loop or index without asking whether the data was there.
    if (o == nullptr) return {};
    // The order matters: the kill trigger reads entry 0 alone, and CheckSecretAddState treats
    // entry 0 differently from entry 1.
    return {FindSecret(o->m_nDefSkillSecretID, o->m_nDefSkillSecretLv),
            FindSecret(o->m_nDogSkillSecretID, o->m_nDogSkillSecretLv)};
}

bool IsBuff(std::int32_t statusId) {
    const auto row = StatusRow(statusId);
    // An unknown status does not count as advantageous, so the triggers that ask here leave it
    // out.
    return row != nullptr && row->m_bIfStatusAdvantageous;
}

// A secret's status with the secret row's own clear count and flags.
void AddBySecret(Fighter& to, const Secret& s, std::int32_t statusId, const Fighter& master, const Fighter& attacker,
                 const Fighter* pBiology, const Fighter* pAttack, std::int32_t nAdd) {
    ServerFightMgrEx::AddStatus_ByServerFight(to, statusId, Uid(master), Uid(attacker), pBiology, pAttack, true, nAdd,
                                              s.row->m_nCancleCount, s.row->m_bIsTargetState, s.row->m_bIsRepeat);
}

using secretrules::CountHit;

void MoveShown(std::vector<std::int32_t>& from, std::vector<std::int32_t>& to) {
    // An empty source leaves the target's list alone; otherwise the target's old content is
    // replaced, not extended. Clearing the source keeps an id from being reported twice.
    if (from.empty()) return;
    to = from;
    from.clear();
}

CCharaFightStatus* Store(const Fighter* f) {
    return f != nullptr && f->formulardata != nullptr ? f->formulardata->m_status.get() : nullptr;
}

// The collected statuses go; one that may not come again is finished.
void RemoveStatuses(Fighter& f, const std::vector<std::int32_t>& ids) {
    if (f.formulardata == nullptr) return;
    // The ids were collected beforehand, so removing a status does not disturb a walk over the
    // store.
    for (std::int32_t id : ids) secretrules::RemoveFinished(*f.formulardata, id);
}

}  // namespace

// ---- adding a status ------------------------------------------------------------------------

bool ServerFightMgrEx::AddStatus_ByServerFight(Fighter& F, std::int32_t nStatusID, std::uint64_t uMasterID,
                                               std::uint64_t uAttackID, const Fighter* pBiology,
                                               const Fighter* pAttackBiology, bool bWaiGong, std::int32_t nAddCount,
                                               std::int32_t nMaxClear, bool bIsTarget, bool bCanRepeatAdd) {
    // A fighter with less than 1 HP takes no status. Several triggers leave out their own test for
    // life because this one catches it.
    if (F.nHP < 1 || F.formulardata == nullptr || F.formulardata->m_secretData == nullptr) return false;
    CFormularData& data = *F.formulardata;
    if (!data.m_secretData->IsCanAddSecretStatu(nStatusID)) return false;
    const auto row = StatusRow(nStatusID);
    if (row == nullptr || pBiology == nullptr || pAttackBiology == nullptr) return false;
    // An advantageous status meant for the target is refused when F and pBiology are different
    // fighters on opposite sides. The choice of pBiology therefore matters: passing F itself gets
    // past this test.
    if (row->m_bIfStatusAdvantageous && bIsTarget && &F != pBiology && F.IsRed() != pBiology->IsRed()) return false;
    if (data.m_status == nullptr) return false;
    CCharaFightStatus::LV2DataMap bonuses;
    // Each attribute bonus of the row is wrapped as a single weighted value, the form ApplyStatus
    // takes.
    for (const auto& [attr, value] : row->GetLV2()) bonuses.Set(std::int32_t{attr}, DataWeight::SingleUnion(value));
    const std::int32_t special = SpecialOf(*row);
    // The table holds milliseconds and the store takes seconds: 2500 becomes 2.5.
    const float seconds = static_cast<float>(row->m_nKeepTimeOfStatus) / 1000.0f;
    if (!data.m_status->ApplyStatus(nStatusID, 1, uMasterID, false, static_cast<std::uint32_t>(uAttackID), &bonuses, 0,
                                    seconds, bWaiGong, row->m_nMaxCount, nAddCount, row->m_nSpecialValue, special,
                                    nMaxClear, bCanRepeatAdd, row->m_nSpecialIndex)) {
        // A status the store did not take is neither shown nor allowed to change the attack
        // interval.
        return false;
    }
    // The id waits here until a trigger's end moves it to the start list, to the detail or to a
    // target's result.
    data.m_status->m_lstShowSecretStateID.push_back(nStatusID);
    // The interval is worked out again when the status reports a change to the attributes.
    if (data.m_lv2 != nullptr && data.m_status->ApplyStatusAttr(data.m_lv2.get(), special != kAllAttr2)) {
        CheckFightCDTimeChange(F, false);
    }
    return true;
}

void ServerFightMgrEx::CheckFightCDTimeChange(Fighter& F, bool bClear) {
    if (F.formulardata == nullptr || F.formulardata->m_lv2 == nullptr) return;
    const std::int32_t s = F.formulardata->m_lv2->GetData(kSpeedPer, DataWeight::DataFlag_status);
    const float b = F.formulardata->GetCurSkillSecretFightProPer(nullptr, kSpeedPer, 0);
    // With no speed change from statuses or secrets the interval stays as it is. bClear forces the
    // calculation, for the case where a bonus has just gone.
    if (s == 0 && !bClear && b == 0.0f) return;
    // Starts from the initial interval, not the current one, so repeated calls do not pile up.
    const float t = static_cast<float>(F.nInitCDTime) / 1000.0f;
    // With an initial interval of 2000 and a share of -0.25 this is (2 - 0.5) * 1000 = 1500.
    const float v = (t + t * fightshares::CDTimeShare(s, b)) * 1000.0f;
    F.nCDTime = stage::FloatToInt32(stage::Round(v));
}

// ---- the start of the fight ---------------------------------------------------------------------

void ServerFightMgrEx::ProcessSecretState_StartFight(Fighter* H) {
    if (H == nullptr) return;
    for (const std::optional<Secret>& s : GuardSecrets(H)) {
        // At the start only the guard secrets count, and of those only the ones with an
        // advantageous status.
        if (!s || s->Active() != kStartFight || s->nEffect < 1 || !IsBuff(s->nEffect)) continue;
        AddBySecret(*H, *s, s->nEffect, *H, *H, H, H, 1);
        const auto row = StatusRow(s->nEffect);
        CCharaFightStatus* store = Store(H);
        // Looked up after the add, because the status may have been refused; without a body there
        // is no bonus to enter.
        const auto body = store != nullptr ? store->GetStateDataByID(s->nEffect) : nullptr;
        if (row != nullptr && row->m_nSpecialIndex == kSpeedPer && body != nullptr && SpecialOf(*row) == kHeroPro &&
            H->formulardata->m_secretData != nullptr) {
            // The stacks are capped at the maximum: a value of 5 with 4 stacks and a maximum of 3
            // gives 15.
            const std::int32_t v = body->nSpeValue * std::min(body->nMaxCount, body->nCount);
            // In this kind of status the field is used as a class number. Below 1 it names none,
            // and the bonus goes to all four classes.
            if (row->m_nNeedTargetStateID < 1) {
                for (int k = kFirstClass; k <= kLastClass; ++k) H->formulardata->m_secretData->AddProByType(k, kSpeedPer, v);
            } else {
                H->formulardata->m_secretData->AddProByType(row->m_nNeedTargetStateID, kSpeedPer, v);
            }
        }
    }
    CCharaFightStatus* store = Store(H);
    if (store != nullptr && !store->m_lstShowSecretStateID.empty()) {
        // A copy is stored under the fighter's id and the store's list is emptied, so the first
        // skill use does not show these statuses again.
        m_dicStartFightState.Set(Uid(*H), std::vector<std::int32_t>(store->m_lstShowSecretStateID));
        store->m_lstShowSecretStateID.clear();
    }
}

std::optional<std::vector<std::int32_t>> ServerFightMgrEx::GetStartFightStateID(std::uint64_t uOnlyID) const {
    // Three answers: an empty list for id 0 or when nothing was recorded for anyone, nullopt when
    // others have entries but this fighter does not, and otherwise a copy of the ids.
    if (uOnlyID == 0 || m_dicStartFightState.Empty()) return std::vector<std::int32_t>{};
    const auto* found = m_dicStartFightState.Find(uOnlyID);
    if (found == nullptr) return std::nullopt;
    return *found;
}

// ---- the secret data -----------------------------------------------------------------------------

void ServerFightMgrEx::CheckSecretData_ByServerFight(Fighter* F) {
    // Has to follow a change to the statuses, because the secret data is derived from them.
    if (F != nullptr && F->formulardata != nullptr) secretrules::RebuildSecretData(*F->formulardata);
}

// ---- before a hit ---------------------------------------------------------------------------------

void ServerFightMgrEx::ProcessSecretState_AllTargets_ByServerFight(Fighter* A, const Fighters& targets,
                                                                    SVersifyFightDetail* detail, bool bMainRole) {
    if (A == nullptr) return;
    CCharSkillOther* slot = Slot(A);
    CCharOtherData* o = Other(A);
    // The triggers belong to the main role's skill use. For others this method merely hands on the
    // statuses waiting to be shown.
    if (bMainRole && slot != nullptr && o != nullptr) {
        // All triggers below, those of the guard secrets included, run while the first-attack flag
        // is up, so once per use and not once per act.
        const bool f = slot->m_bIsFirstAttack;
        bool bKeepFirst = false;
        if (f) {
            if (const std::optional<Secret> s = FindSecret(slot->m_nSecretID, slot->m_nSecretlevel);
                s && s->Active() == kUseSkill && s->nEffect >= 1) {
                if (const auto E = StatusRow(s->nEffect)) {
                    std::int32_t nAdd = 1;
                    // Its meaning depends on the kind: a status id for the two state kinds, a
                    // number of uses for the act kind.
                    const std::int32_t dv = s->row->m_nActDoubleValue;
                    switch (s->Double()) {
                        case kDoubleState:
                            // One stack of the named status on the attacker is enough to double
                            // the add.
                            nAdd = A->formulardata->GetStatusCount(dv) >= 1 ? 2 : 1;
                            break;
                        case kDoubleTargetState:
                            // One living target with the status is enough; the count is the same
                            // for every target afterwards.
                            for (const auto& T : targets) {
                                if (Alive(T.get()) && T->formulardata != nullptr && T->formulardata->GetStatusCount(dv) >= 1) {
                                    nAdd = 2;
                                    break;
                                }
                            }
                            break;
                        // An exact match, not a minimum: with a value of 3 the third count adds 2,
                        // the fourth adds 1 again.
                        case kDoubleSkillAct: nAdd = dv >= 1 && o->GetSkillActCount() == dv ? 2 : 1; break;
                        default: break;
                    }
                    // For the crit kind one add is made here and another may follow on a critical
                    // hit. The flag has to stay up until then, because CheckSecretAddState asks
                    // for it.
                    bKeepFirst = s->Double() == kDoubleCrit;
                    const std::int32_t special = SpecialOf(*E);
                    if (E->m_bIfStatusAdvantageous) {
                        AddBySecret(*A, *s, s->nEffect, *A, *A, A, A, nAdd);
                        // The row may name a second status, with its own count, that goes to the
                        // attacker along with the first.
                        if (E->m_nNeedTargetStateID >= 1 && E->m_nAddTargetStateCount >= 1) {
                            AddBySecret(*A, *s, E->m_nNeedTargetStateID, *A, *A, A, A, E->m_nAddTargetStateCount);
                        }
                        // Tells the slot whose statuses the extra value depends on. 0 leaves the
                        // slot's state fields as they were.
                        std::int32_t stateType = 0;
                        if (special == kDaoQi || special == kJianQi || special == kGunHen || special == kQuanYin ||
                            special == kTargetStateAttack) {
                            stateType = 1;
                        } else if (special == kMyStateAttack) {
                            stateType = 2;
                        }
                        if (stateType != 0) {
                            slot->m_nSecretStateID = s->nEffect;
                            slot->m_nSecretStateType = stateType;
                            slot->m_nNeedTargetStateID = E->m_nNeedTargetStateID;
                            slot->m_nSpeValue = E->m_nSpecialValue;
                            slot->m_nSpeIndex = E->m_nSpecialIndex;
                        }
                        // Written for every advantageous status, whatever its state type.
                        // CheckStatusClearByType reads these four fields at the end of the use.
                        slot->m_nClearStateID = s->row->GetClearStateID(s->nLevel);
                        slot->m_bIsClearTarget = s->row->m_bIsTargetState;
                        slot->m_nClearType = s->ClearType();
                        slot->m_nClearNeedCount = s->row->m_nCancleCount;
                    } else {
                        // A status that is not advantageous goes to each living target instead of
                        // the attacker.
                        for (const auto& T : targets) {
                            if (!Alive(T.get())) continue;
                            // The target stands as master and as pBiology, so the side test
                            // compares it with itself and passes. The attacker is kept as the
                            // source. The clear count is passed for one special kind and is 0 for
                            // the rest.
                            AddStatus_ByServerFight(*T, s->nEffect, Uid(*T), Uid(*A), T.get(), A, true, nAdd,
                                                    special == kZhongDu ? s->row->m_nCancleCount : 0,
                                                    s->row->m_bIsTargetState, s->row->m_bIsRepeat);
                            if (special == kDamagePer && E->m_nSpecialValue >= 1) {
                                // Type 3 makes the slot look for the status just added, so the
                                // needed state is the effect itself and not the row's own field.
                                slot->m_nSecretStateType = 3;
                                slot->m_nNeedTargetStateID = s->nEffect;
                                slot->m_nSpeValue = E->m_nSpecialValue;
                            }
                        }
                    }
                }
            }
            // Guard secrets of the attacker fire on a skill use, or when its HP share is at or
            // below the row's limit.
            for (const std::optional<Secret>& s : GuardSecrets(A)) {
                if (!s) continue;
                const std::int32_t E = s->nEffect;
                const bool fires = s->Active() == kUseSkill ||
                                   (s->Active() == kHeroHP &&
                                    fightshares::HpShareAtMost(A->nHP, A->nMaxHP, s->row->m_nActNeedCount));
                if (fires && E >= 1 && IsBuff(E)) AddBySecret(*A, *s, E, *A, *A, A, A, 1);
                // Counting does not depend on whether the secret fired just now: it needs an
                // effect, a clear count and the attack clear type. This is the place where attacks
                // are counted; CheckStatusClearByType later just collects for that type.
                if (E >= 1 && s->row->m_nCancleCount >= 1 && s->ClearType() == kClearAttack) {
                    if (CCharaFightStatus* store = Store(A)) CountHit(*store, E);
                }
            }
            for (const auto& T : targets) {
                if (T == nullptr) continue;
                // For the targets only the HP trigger is asked here, before the hit. Being hit,
                // hit critically or killed is handled in CheckSecretAddState once the result is
                // known.
                for (const std::optional<Secret>& s : GuardSecrets(T.get())) {
                    if (!s || s->Active() != kHeroHP || s->nEffect < 1 || !IsBuff(s->nEffect) || !Alive(T.get())) continue;
                    if (!fightshares::HpShareAtMost(T->nHP, T->nMaxHP, s->row->m_nActNeedCount)) continue;
                    // The attacker is passed as pBiology, so the side test in
                    // AddStatus_ByServerFight does apply to these adds.
                    AddBySecret(*T, *s, s->nEffect, *A, *A, A, A, 1);
                    // The target's data is rebuilt right away, since the rebuild after this block
                    // covers the attacker alone.
                    CheckSecretData_ByServerFight(T.get());
                }
            }
        }
        // From the next act on the triggers above are skipped. After a hit the flag is lowered in
        // any case.
        if (!bKeepFirst) slot->m_bIsFirstAttack = false;
    }
    // The secret data follows the statuses held whether or not a skill slot
    // is current (without one it is only cleared).
    if (bMainRole) CheckSecretData_ByServerFight(A);
    if (detail == nullptr) return;
    if (CCharaFightStatus* store = Store(A)) MoveShown(store->m_lstShowSecretStateID, detail->m_lstShowEffSecretStateID);
    // Result i belongs to target i. Both lengths are tested, because the detail may hold fewer
    // results than there are targets.
    for (std::size_t i = 0; i < targets.size() && i < detail->lstResult.size(); ++i) {
        CCharaFightStatus* store = Store(targets[i].get());
        if (store != nullptr && detail->lstResult[i] != nullptr) {
            MoveShown(store->m_lstShowSecretStateID, detail->lstResult[i]->m_lstSecretStateID);
        }
    }
}

// ---- after a hit ------------------------------------------------------------------------------------

void ServerFightMgrEx::ProcessHitPoint_AllTargets_ByServerFight(Fighter* A, Fighter* M, const Fighters& targets,
                                                                 const Fighters& lstRedHero,
                                                                 SVersifyFightDetail* detail) {
    // Called once per act, after the damage is known. It handles each target's triggers, then
    // those of the team, then the display lists, and after the last act the clearing.
    if (A == nullptr || targets.empty()) return;
    CCharSkillOther* slot = Slot(A);
    // A new use begins at act index 0. The flags then collect over all later acts of it.
    if (slot != nullptr && slot->m_nCurActIndex == 0) bHaveCrit = bHaveWard = bHaveMiss = false;
    std::vector<const Fighter*> hit;
    bool bDied = false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Fighter* T = targets[i].get();
        if (T == nullptr) continue;
        // Every target goes through its own triggers before the team's, because the team triggers
        // need to know who was hit and who died.
        CheckSecretAddState(i, A, T, targets, lstRedHero, detail);
        if (T->IsRed()) {
            hit.push_back(T);
            if (T->IsDied()) bDied = true;
        }
    }
    if (!hit.empty()) {
        for (const auto& H : lstRedHero) {
            if (H == nullptr) continue;
            // A hero answers to an attack on somebody else. If it was the one fighter hit this is
            // false; if it was hit together with another, it is true for both.
            const bool other = std::any_of(hit.begin(), hit.end(), [&](const Fighter* h) { return h != H.get(); });
            // Each of the two triggers is answered by at most one guard secret per act; when both
            // entries have the same trigger, the first one counts.
            bool served = false;
            bool servedDeath = false;
            for (const std::optional<Secret>& s : GuardSecrets(H.get())) {
                if (!s || s->nEffect < 1) continue;
                if (other && !served && s->Active() == kTeamBeAttack) {
                    served = true;
                    AddBySecret(*H, *s, s->nEffect, *A, *A, A, A, 1);
                }
                // The fallen hero itself is in the list too, but AddStatus_ByServerFight refuses
                // it for its HP.
                if (bDied && !servedDeath && s->Active() == kTeamDie) {
                    servedDeath = true;
                    AddBySecret(*H, *s, s->nEffect, *A, *A, A, A, 1);
                }
            }
        }
    }
    if (slot == nullptr) return;
    slot->m_bIsFirstAttack = false;
    if (detail != nullptr) {
        for (const auto& H : lstRedHero) {
            CCharaFightStatus* store = Store(H.get());
            if (store == nullptr || store->m_lstShowSecretStateID.empty()) continue;
            // Statuses gained through this act are stored in the detail per hero, by its own id,
            // and then taken off the waiting list.
            detail->m_dicHitPointEffSecretStateID.Set(static_cast<std::uint64_t>(H->lOnlyID),
                                                      std::vector<std::int32_t>(store->m_lstShowSecretStateID));
            store->m_lstShowSecretStateID.clear();
        }
    }
    // Raised after the per-act work, since the reset of the flags depends on the old index.
    ++slot->m_nCurActIndex;
    // With a maximum of 3 the first two acts leave here at 1 and 2; the third reaches 3 and goes
    // on to the clearing.
    if (slot->m_nCurActIndex < slot->m_nMaxActIndex) return;
    // The crit, parry and miss clears run if that happened anywhere in the use, at most once each
    // however many hits had it. The attack clears run after every use.
    if (bHaveCrit) CheckStatusClearByType(kClearCrit, A, M);
    if (bHaveWard) CheckStatusClearByType(kClearGeDang, A, M);
    if (bHaveMiss) CheckStatusClearByType(kClearMiss, A, M);
    CheckStatusClearByType(kClearAttack, A, M);
    CheckStatusClearByType(kClearBeAttack, A, M);
}

void ServerFightMgrEx::CheckSecretAddState(std::size_t i, Fighter* A, Fighter* T, const Fighters& targets,
                                           const Fighters& lstRedHero, SVersifyFightDetail* detail) {
    if (A != nullptr && T != nullptr && T->IsDied()) {
        // A kill is answered by the attacker's first guard secret alone; the second entry is not
        // asked.
        for (const std::optional<Secret>& s : {GuardSecrets(A)[0]}) {
            // The attacker must still be alive itself and the status advantageous.
            if (s && s->Active() == kKill && s->nEffect >= 1 && IsBuff(s->nEffect) && Alive(A)) {
                AddBySecret(*A, *s, s->nEffect, *A, *A, A, A, 1);
            }
        }
        // The stacks and flags of this trigger are those of its siblings
        // (not yet confirmed by a captured fight).
        for (const auto& H : lstRedHero) {
            if (H == nullptr) continue;
            for (const std::optional<Secret>& s : GuardSecrets(H.get())) {
                // Every hero of the list may answer to the death, with both of its secrets. No
                // test for life is needed, since the add refuses the dead.
                if (s && s->Active() == kTargetDie && s->nEffect >= 1) AddBySecret(*H, *s, s->nEffect, *A, *A, A, A, 1);
            }
        }
    }
    // A killing hit still counts as critical, parried or missed for the
    // clearing at the end of the use; only the triggers on the target wait
    // for a living one.
    const bool bKilled = A != nullptr && T != nullptr && T->IsDied();
    // The index i serves both the targets and the results, so it is tested against both before
    // use.
    if (detail == nullptr || i >= targets.size() || T == nullptr || i >= detail->lstResult.size()) return;
    const SVersifyFightResult* R = detail->lstResult[i].get();
    // A negative value is not counted as a hit and sets none of the flags.
    if (R == nullptr || R->nTargetValue < 0) return;
    // One result raises one flag at most, with critical before parry before miss. Over several
    // targets more than one flag can be up.
    if (R->bCriticalHit) {
        bHaveCrit = true;
    } else if (R->bWard == 1) {
        bHaveWard = true;
    } else if (R->bMiss == 1) {
        bHaveMiss = true;
    }
    CCharSkillOther* slot = Slot(A);
    if (slot == nullptr || bKilled) return;
    // The second half of the crit kind: the flag is still up because the step before the hit left
    // it so.
    if (R->bCriticalHit && slot->m_bIsFirstAttack) {
        const std::optional<Secret> s = FindSecret(slot->m_nSecretID, slot->m_nSecretlevel);
        if (s && s->nEffect >= 1 && s->Double() == kDoubleCrit) {
            if (const auto E = StatusRow(s->nEffect)) {
                if (E->m_bIfStatusAdvantageous) {
                    if (Alive(A)) {
                        // The attacker is F and pBiology at once, so the target flag passed as
                        // true cannot lead to a refusal.
                        AddStatus_ByServerFight(*A, s->nEffect, Uid(*A), Uid(*A), A, A, true, 1, 0, true, true);
                        // Lowered so that a second target hit critically in the same act does not
                        // add the status to the attacker again.
                        slot->m_bIsFirstAttack = false;
                    }
                } else if (Alive(T)) {
                    // Here the flag stays up, so every living target hit critically gets its own
                    // add. The caller lowers it after the act.
                    AddStatus_ByServerFight(*T, s->nEffect, Uid(*T), Uid(*A), T, A, true, 1, 0, true, true);
                }
            }
        }
    }
    const auto guards = GuardSecrets(T);
    for (std::size_t k = 0; k < guards.size(); ++k) {
        const std::optional<Secret>& s = guards[k];
        if (!s || slot->m_nCurActIndex < slot->m_nMaxActIndex || s->nEffect < 1 || StatusRow(s->nEffect) == nullptr) {
            continue;
        }
        const bool fires = (s->Active() == kBeAttack && R->nTargetValue > 0) || (s->Active() == kBeCrit && bHaveCrit);
        if (!fires || !IsBuff(s->nEffect) || !Alive(T)) continue;
        // Entry 0 passes the attacker as pBiology and entry 1 the target itself, so the side test
        // can refuse the first but not the second.
        AddBySecret(*T, *s, s->nEffect, *A, *A, k == 0 ? A : T, A, 1);
    }
}

// ---- clearing ------------------------------------------------------------------------------------------

void ServerFightMgrEx::CheckStatusClearByType(std::int32_t c, Fighter* A, Fighter* T) {
    CCharSkillOther* slot = Slot(A);
    // First the status tied to the skill slot: it is dealt with after the last act, and just for
    // the event its secret names.
    if (slot != nullptr && slot->m_nCurActIndex >= slot->m_nMaxActIndex && slot->m_nClearStateID >= 1 &&
        c == slot->m_nClearType) {
        // The count runs over uses, not hits. With a need of 2 the first use leaves it at 1 and
        // the second clears the status and starts again from 0.
        ++slot->m_nCurCount;
        if (slot->m_nCurCount >= slot->m_nClearNeedCount) {
            slot->m_nCurCount = 0;
            // When the status to clear sits on the target, the attacker's own secret status goes
            // with it. Otherwise the attacker's store alone is touched.
            if (slot->m_bIsClearTarget) {
                if (Alive(T) && Store(T) != nullptr) Store(T)->DelStatus(slot->m_nClearStateID);
                if (Alive(A) && slot->m_nSecretStateID >= 1 && Store(A) != nullptr) {
                    Store(A)->DelStatus(slot->m_nSecretStateID);
                }
            } else if (Alive(A) && Store(A) != nullptr) {
                Store(A)->DelStatus(slot->m_nClearStateID);
            }
            // The slot's secret data is dropped together with the statuses it described.
            slot->ClearSecretStatusData();
        }
    }
    // Parry, miss and being attacked are events of the target, so these kinds work on its
    // statuses. Crit and attack concern the attacker and are handled below.
    if ((c == kClearGeDang || c == kClearMiss || c == kClearBeAttack) && Alive(T) && Store(T) != nullptr &&
        Other(T) != nullptr && Store(T)->GetEanbleStatusNum() >= 1) {
        CCharaFightStatus& store = *Store(T);
        // Guard secrets are counted for red fighters alone; statuses that have reached their count
        // are removed on either side.
        if (T->IsRed()) {
            for (const std::optional<Secret>& s : GuardSecrets(T)) {
                // The status must be held at this moment, so a secret that never fired is not
                // counted.
                if (s && s->ClearType() == c && s->nEffect >= 1 && IsBuff(s->nEffect) &&
                    store.GetStateDataByID(s->nEffect) != nullptr) {
                    CountHit(store, s->nEffect);
                }
            }
        }
        // Collected after the counting, so a status that reaches its count through this event goes
        // now and not one event later.
        RemoveStatuses(*T, secretrules::AtClearCount(store, true));
    }
    if (Alive(A) && Store(A) != nullptr && Other(A) != nullptr && Store(A)->GetEanbleStatusNum() >= 1) {
        CCharaFightStatus& store = *Store(A);
        if (c == kClearAttack) {
            // No counting here, because the attack was already counted before the hit in
            // ProcessSecretState_AllTargets_ByServerFight.
            RemoveStatuses(*A, secretrules::AtClearCount(store, false));
        } else if (c == kClearCrit) {
            // A secret of this clear type lets the statuses at their count go
            // even when it has no effect or no clear count to add to them.
            bool any = false;
            for (const std::optional<Secret>& s : GuardSecrets(A)) {
                if (!s || s->ClearType() != kClearCrit) continue;
                any = true;
                if (s->nEffect >= 1 && s->row->m_nCancleCount >= 1) CountHit(store, s->nEffect);
            }
            // Without a secret of the crit clear type a critical hit removes nothing from the
            // attacker in this step.
            if (any) RemoveStatuses(*A, secretrules::AtClearCount(store, false));
        }
    }
}
