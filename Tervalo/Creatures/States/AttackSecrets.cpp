// The secrets and statuses of an attack: what fires as a locally computed
// hit starts, on each target hit and after the skill's last act, the
// statuses a hit adds, and a fighter's secret bonuses from its statuses.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFormula.h"
#include "Fight/CFormularData.h"
#include "Fight/CPhalanx.h"
#include "Fight/CSecretStatusData.h"
#include "HaldenEngine/DataWeight.h"
#include "Fight/Fight.h"
#include "Fight/FightShares.h"
#include "Fight/SResult.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/runtime/Spares.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Skills/SecretStatusRules.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/UnManagedHelper.h"

namespace {

using Active = eSkillSecret_ActiveType;
using Double = eSkillSecret_ActDoubleType;
using Clear = eSkillSecret_ClearType;
using Special = eStatus_SpecialType;

// Null means the id is below 1, the table is not there, or the lookup gave nothing, so callers
// test the row before using it.
std::shared_ptr<const CStatusPair> StatusRow(std::int32_t id) {
    const auto& table = CStatusTable::Instance();
    return id >= 1 && table ? table->GetStatusPair(id) : nullptr;
}

Special SpecialOf(const CStatusPair& row) { return CStatusTable::GetSpecialType(row.m_strSpecialType); }

// Null counts as not alive, so a caller that has passed this test may dereference the pointer.
bool Alive(CBiology* c) { return c && !c->IsDied(); }

// A secret of a fighter: an id and a level of at least 1, its row and a
// status id of at least 1; the status row may be missing.
struct Secret {
    // FindSecret gives out no Secret without a row, which is why the type getters below
    // dereference it untested.
    std::shared_ptr<const CSkillSecretPair> row;
    std::int32_t nLevel = 0;
    std::int32_t nStatusId = 0;
    std::shared_ptr<const CStatusPair> status;

    Active ActiveType() const { return CSkillSecretTable::GetActiveType(row->m_strActiveType); }
    Double DoubleType() const { return CSkillSecretTable::GetActDoubleType(row->m_strActDoubleType); }
    Clear ClearType() const { return CSkillSecretTable::GetClearType(row->m_strClearType); }
    // A missing status row also answers false, so false alone does not prove a debuff. Code that
    // treats the other case as a debuff has to test status first, as SlotSecretAtStart and
    // CheckSecretAddState do.
    bool IsBuff() const { return status && status->m_bIfStatusAdvantageous; }
};

// The level picks the status id within the secret's row, so the same secret can carry a different
// status at another level. An id or level below 1, a missing row or a status id below 1 gives an
// empty result. A missing status row does not, and is left to the caller.
std::optional<Secret> FindSecret(std::int32_t nId, std::int32_t nLevel) {
    if (nId < 1 || nLevel < 1) return std::nullopt;
    const auto& table = CSkillSecretTable::Instance();
    Secret s;
    s.row = table ? table->GetSkillSecretPair(nId) : nullptr;
    if (!s.row) return std::nullopt;
    s.nLevel = nLevel;
    s.nStatusId = s.row->GetSecretEffectID(nLevel);
    if (s.nStatusId < 1) return std::nullopt;
    s.status = StatusRow(s.nStatusId);
    return s;
}

// The defence secret, then the dodge secret, of a fighter's data.
std::array<std::optional<Secret>, 2> GuardSecrets(const CCharOtherData& other) {
    // The order matters: ProcessSecretState_AllTargets uses the same index, 0 for defence and 1
    // for dodge, to pick its log label.
    return {FindSecret(other.m_nDefSkillSecretID, other.m_nDefSkillSecretLv),
            FindSecret(other.m_nDogSkillSecretID, other.m_nDogSkillSecretLv)};
}

CCharOtherData* OtherOf(CFormularData* data) { return data ? data->m_charother.get() : nullptr; }

// The slot belongs to the fighter's data, not to the caller. The shared pointer taken here is
// released on return, so the result is valid only while the fighter itself keeps that data.
CCharSkillOther* SlotOf(CBiology& c) {
    const std::shared_ptr<CFormularData> data = c.GetFormularData();
    CCharOtherData* other = OtherOf(data.get());
    return other ? other->GetCurAttackSkill() : nullptr;
}

// With a maximum of 2, an index of 0 or 1 is not the last act, while 2 or above is. Clear counts
// and the target's guard secrets wait for this, so the earlier acts of a skill do not trigger
// them.
bool AtLastAct(const CCharSkillOther& slot) { return slot.m_nCurActIndex >= slot.m_nMaxActIndex; }

// HP ÷ max HP × 100 in single precision, in this order, against the
// threshold: 30 of 100 is 30.0000019 and so above a threshold of 30.
bool HpShareAtMost(CBiology& c, std::int32_t nThreshold) {
    return fightshares::HpShareAtMost(c.GetHp(), c.GetMaxHp(), nThreshold);
}

void RefreshIcons(CBiology& c) {
    const std::shared_ptr<CFormularData> data = c.GetFormularData();
    if (data && data->m_status) c.UpdateStatusIcon(data->m_status->GetStatusList(), 0);
}

// How a secret's status is added; the defaults are the secret row's.
struct AddArgs {
    std::uint64_t uMaster = 0;
    std::uint64_t uAttacker = 0;
    std::int32_t nAddCount = 1;
    // Unset takes the row's m_nCancleCount, while an explicit 0 is passed on as 0. The optional
    // keeps these two cases apart, and the two flags below work the same way.
    std::optional<std::int32_t> nMaxClear = std::nullopt;
    std::optional<bool> bIsTarget = std::nullopt;
    std::optional<bool> bCanRepeat = std::nullopt;
    bool bIcons = false;
    // The id goes to the store as an unsigned 16-bit value, as the store files it.
    bool bLow16 = true;
};

// The status id is separate from the secret so that a second status can be added under the same
// secret's row settings, as SlotSecretAtStart does. With bLow16 an id of 70000 is passed as 4464
// (70000 - 65536); ids up to 65535 are unchanged.
void AddSecretStatus(CBiology& to, const Secret& s, std::int32_t nStatusId, const AddArgs& a) {
    const std::int32_t nId = a.bLow16 ? static_cast<std::int32_t>(static_cast<std::uint16_t>(nStatusId)) : nStatusId;
    to.AddStatus(nId, a.uMaster, a.uAttacker, true, a.nAddCount, a.nMaxClear.value_or(s.row->m_nCancleCount),
                 a.bIsTarget.value_or(s.row->m_bIsTargetState), a.bCanRepeat.value_or(s.row->m_bIsRepeat));
    // Icons are drawn from the status list, so the refresh has to follow the add.
    if (a.bIcons) RefreshIcons(to);
}

void AddSecretStatus(CBiology& to, const Secret& s, const AddArgs& a) { AddSecretStatus(to, s, s.nStatusId, a); }

using secretrules::CountHit;

// Finished statuses go (the rules the verified fight shares), and the icons
// follow each removal.
void Finish(CBiology& c, CFormularData& data, const std::vector<std::int32_t>& ids) {
    // The ids are a list of their own, so removing statuses from the data does not disturb this
    // loop.
    for (const std::int32_t id : ids) {
        if (id < 1) continue;
        secretrules::RemoveFinished(data, id);
        RefreshIcons(c);
    }
}

// Deletes the status from the store directly, without the shared rules Finish goes through. A null
// or dead creature, or an id below 1, is ignored, so callers can pass slot fields that were never
// filled.
void LoseStatus(CBiology* c, std::int32_t nStatusId) {
    if (!Alive(c) || nStatusId < 1) return;
    const std::shared_ptr<CFormularData> data = c->GetFormularData();
    if (!data || !data->m_status) return;
    data->m_status->DelStatus(nStatusId);
    RefreshIcons(*c);
}

// A fighter with its data and at least one status.
CFormularData* WithStatuses(CBiology* c) {
    // A non-null result promises that m_charother and m_status are both present, and callers
    // dereference them without a test. The pointer does not keep the data alive; the creature
    // does.
    if (!Alive(c)) return nullptr;
    const std::shared_ptr<CFormularData> data = c->GetFormularData();
    if (!data || !data->m_charother || !data->m_status || data->m_status->GetEanbleStatusNum() < 1) return nullptr;
    return data.get();
}

}  // namespace

// ---- the start of a hit

namespace {

// The stacks the slot's secret adds: 2 when its doubling condition holds.
std::int32_t SlotAddCount(const Secret& s, CBiology& attacker, const CCharOtherData& other, CBiology* creature) {
    const std::int32_t nValue = s.row->m_nActDoubleValue;
    switch (s.DoubleType()) {
        case Double::eActDoubleType_SkillAct:
            // The count must match exactly: with a value of 3 an act count of 3 gives 2 stacks,
            // while 2 or 4 gives 1. A value below 1 never doubles.
            return nValue >= 1 && nValue == other.GetSkillActCount() ? 2 : 1;
        case Double::eActDoubleType_TargetState:
            // Here the value is a status id. One living monster target that carries it is enough,
            // and further targets do not raise the result above 2.
            if (creature) {
                for (const std::shared_ptr<CBiology>& t : creature->Targets()) {
                    if (!Alive(t.get()) || !t->IsMonster()) continue;
                    const std::shared_ptr<CFormularData> data = t->GetFormularData();
                    if (data && data->GetStatusCount(nValue) >= 1) return 2;
                }
            }
            return 1;
        case Double::eActDoubleType_State: {
            const std::shared_ptr<CFormularData> data = attacker.GetFormularData();
            return data && data->GetStatusCount(nValue) >= 1 ? 2 : 1;
        }
        // The critical kind does not get this far, since SlotSecretAtStart returns before asking
        // for the count.
        default:
            return 1;
    }
}

// The slot's secret as the attack starts; false when it clears the slot's
// first-attack flag (a secret of the critical kind waits for a critical hit).
bool SlotSecretAtStart(CBiology& attacker, CCharOtherData& other, CCharSkillOther& slot, CBiology* creature) {
    // The result becomes bReset in ProcessSecretState_AllTargets: true lets it clear
    // m_bIsFirstAttack, false keeps the flag set. A secret that is absent, of another active type
    // or without a status row adds nothing and still returns true.
    const std::optional<Secret> found = FindSecret(slot.m_nSecretID, slot.m_nSecretlevel);
    if (!found || found->ActiveType() != Active::eActiveType_UseSkill || !found->status) return true;
    const Secret& s = *found;
    // Leaves before any status is added. The flag that stays set is what CheckSecretAddState looks
    // for when a critical hit lands, so returning true here would stop the secret from ever
    // firing.
    if (s.DoubleType() == Double::eActDoubleType_Crit) return false;
    const CStatusPair& status = *s.status;
    // Worked out before the adds below, so a doubling condition that names this secret's own
    // status sees just the stacks from earlier attacks.
    const std::int32_t nAdd = SlotAddCount(s, attacker, other, creature);
    const Special special = SpecialOf(status);
    const std::uint64_t uAttacker = attacker.GetUid();
    if (status.m_bIfStatusAdvantageous) {
        AddSecretStatus(attacker, s, AddArgs{.uMaster = uAttacker, .uAttacker = uAttacker, .nAddCount = nAdd});
        // The second status also goes to the attacker. Its count comes from the status row and is
        // not doubled by nAdd.
        if (status.m_nNeedTargetStateID >= 1 && status.m_nAddTargetStateCount >= 1) {
            AddSecretStatus(attacker, s, status.m_nNeedTargetStateID,
                            AddArgs{.uMaster = uAttacker, .uAttacker = uAttacker,
                                    .nAddCount = status.m_nAddTargetStateCount});
        }
        // 1 marks a bonus tied to a target's state and 2 one tied to the attacker's own. The
        // debuff branch further down files 3.
        std::int32_t nStateType = 0;
        switch (special) {
            case Special::eSpecialType_DaoQiAttack:
            case Special::eSpecialType_JianQiAttack:
            case Special::eSpecialType_GunHenAttack:
            case Special::eSpecialType_QuanYinAttack:
            case Special::eSpecialType_TargetStateAttack:
                nStateType = 1;
                break;
            case Special::eSpecialType_MyStateAttack:
                nStateType = 2;
                break;
            default:
                break;
        }
        // For other special types the slot keeps whatever these five fields held before.
        if (nStateType != 0) {
            slot.m_nSecretStateType = nStateType;
            slot.m_nSecretStateID = s.nStatusId;
            slot.m_nNeedTargetStateID = status.m_nNeedTargetStateID;
            slot.m_nSpeValue = status.m_nSpecialValue;
            slot.m_nSpeIndex = status.m_nSpecialIndex;
        }
        // CheckStatusClearByType reads these four fields after the last act to decide when the
        // status is lost and from whom. They are filled for a buff only; a debuff leaves them as
        // they were.
        slot.m_nClearStateID = s.row->GetClearStateID(slot.m_nSecretlevel);
        slot.m_bIsClearTarget = s.row->m_bIsTargetState;
        slot.m_nClearType = static_cast<std::int32_t>(s.ClearType());
        slot.m_nClearNeedCount = s.row->m_nCancleCount;
        return true;
    }
    if (!creature) return true;
    // A copy: adding a status may change the creature's targets.
    const std::vector<std::shared_ptr<CBiology>> targets = creature->Targets();
    for (const std::shared_ptr<CBiology>& t : targets) {
        // Tested inside the loop, because an add for an earlier target may have changed the state
        // of a later one since the copy was taken.
        if (!Alive(t.get()) || !t->IsMonster() || !dynamic_cast<CMonster*>(t.get())) continue;
        const bool bPoison = special == Special::eSpecialType_SecretZhongDu;
        // The target is the master of its own debuff and the attacker is filed as its source. For
        // poison the row's clear count is kept; other debuffs are added with 0.
        AddSecretStatus(*t, s,
                        AddArgs{.uMaster = t->GetUid(), .uAttacker = uAttacker, .nAddCount = nAdd,
                                .nMaxClear = bPoison ? s.row->m_nCancleCount : 0});
        // Filed on the slot only when at least one target received the debuff. Several targets
        // write the same values, so their order does not matter.
        if (special == Special::eSpecialType_DamagePer && status.m_nSpecialValue >= 1) {
            slot.m_nSecretStateType = 3;
            slot.m_nNeedTargetStateID = s.nStatusId;
            slot.m_nSpeValue = status.m_nSpecialValue;
        }
    }
    return true;
}

// The attacker's defence and dodge secrets as its attack starts.
void GuardSecretsAtStart(CBiology& attacker, const CCharOtherData& other) {
    const std::uint64_t uAttacker = attacker.GetUid();
    const std::shared_ptr<CFormularData> data = attacker.GetFormularData();
    for (const std::optional<Secret>& found : GuardSecrets(other)) {
        if (!found) continue;
        const Secret& s = *found;
        const Active type = s.ActiveType();
        // Two kinds fire here: use of a skill, and an HP share at or below m_nActNeedCount. The
        // remaining kinds are handled where their event happens, such as a kill or a hit taken.
        const bool bFires = type == Active::eActiveType_UseSkill ||
                            (type == Active::eActiveType_HeroHP && HpShareAtMost(attacker, s.row->m_nActNeedCount));
        if (bFires && s.IsBuff()) AddSecretStatus(attacker, s, AddArgs{.uMaster = uAttacker, .uAttacker = uAttacker});
        // Counting does not depend on bFires, so a status added by an earlier attack is counted
        // too. It comes after the add, so a status added just now is already in the store. Removal
        // waits for CheckStatusClearByType with the attack kind.
        if (s.row->m_nCancleCount >= 1 && s.ClearType() == Clear::eClearType_Attack && data && data->m_status) {
            CountHit(*data->m_status, s.nStatusId);
        }
    }
}

}  // namespace

// Runs in a fixed order: the slot's secret, the attacker's guard secrets, the targets' HP secrets,
// the flag reset, then the attacker's bonuses. Without an attacker or a master player nothing
// happens at all, not even the bonus rebuild.
void AttackState::ProcessSecretState_AllTargets(const std::shared_ptr<CBiology>& attacker, bool bLogTargetHeroHP) {
    if (!attacker || !GamePlayerMgr::GetInstance().GetMaster()) return;
    CBiology& a = *attacker;
    CBiology* creature = m_obj.get();
    const std::shared_ptr<CFormularData> data = a.GetFormularData();
    CCharOtherData* other = OtherOf(data.get());
    CCharSkillOther* slot = other ? other->GetCurAttackSkill() : nullptr;
    const bool bCast = a.m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID;
    // An attacker that is no monster, or has no cast, skips the block below and still has its
    // slot's flag cleared.
    bool bReset = true;
    if (dynamic_cast<CMonster*>(&a) && bCast && slot) {
        // From here only SlotSecretAtStart can ask for the reset. A slot without a secret keeps
        // its flag.
        bReset = false;
        if (slot->m_nSecretlevel > 0 && slot->m_nSecretID > 0 && slot->m_bIsFirstAttack) {
            bReset = SlotSecretAtStart(a, *other, *slot, creature);
        }
        // The flag is still set at this point even when the slot's secret has fired, because the
        // reset is put off to the end. Clearing it earlier would skip this step and the targets'
        // secrets below.
        if (slot->m_bIsFirstAttack) GuardSecretsAtStart(a, *other);
        if (slot->m_bIsFirstAttack && creature) {
            // A copy, for the same reason as in SlotSecretAtStart: the adds in the loop may change
            // the creature's targets.
            const std::vector<std::shared_ptr<CBiology>> targets = creature->Targets();
            for (const std::shared_ptr<CBiology>& t : targets) {
                if (!t) continue;
                const std::shared_ptr<CFormularData> tData = t->GetFormularData();
                if (!tData || !tData->m_charother) continue;
                const char* kinds[] = {"XinFa", "ShenFa"};
                const auto secrets = GuardSecrets(*tData->m_charother);
                for (std::size_t i = 0; i < secrets.size(); ++i) {
                    const std::optional<Secret>& s = secrets[i];
                    // The empty test must stay first, as the tests after it read the secret. Of a
                    // target's secrets only the HP kind fires at the start of a hit; being hit or
                    // critically hit is handled in CheckSecretAddState.
                    if (!s || s->ActiveType() != Active::eActiveType_HeroHP || !HpShareAtMost(*t, s->row->m_nActNeedCount) ||
                        !s->IsBuff() || !Alive(t.get())) {
                        continue;
                    }
                    if (bLogTargetHeroHP) {
                        DebugCustom::LogError(stage::Format("ProcessSecretState_AllTargets HeroHP Target {0} AddStatus StateID = {1}",
                                                            kinds[i], s->nStatusId));
                    }
                    // The attacker is filed as master as well as source, although the status is
                    // the target's own buff.
                    AddSecretStatus(*t, *s, AddArgs{.uMaster = a.GetUid(), .uAttacker = a.GetUid(), .bIcons = true});
                    // Rebuilt straight after the add, so the target's bonuses include the new
                    // status before the rest of the hit goes on.
                    CheckSecretData(t.get());
                }
            }
        }
    }
    if (bReset && slot) slot->m_bIsFirstAttack = false;
    // Comes last so that the attacker's bonuses are rebuilt from the statuses added above. It also
    // runs when there was no cast.
    CheckSecretData(&a);
}

// ---- secret bonuses

void AttackState::CheckSecretData(CBiology* creature) {
    // Creatures that are not monsters, and monsters without fight data, are passed over silently,
    // so callers need no test of their own.
    if (!creature || !dynamic_cast<CMonster*>(creature)) return;
    if (const std::shared_ptr<CFormularData> data = creature->GetFormularData()) secretrules::RebuildSecretData(*data);
}

// Poison is the one type that qualifies. The parameter is a plain integer, hence the cast of the
// enum value.
bool AttackState::IsAttackStateType(std::int32_t nSpecialType) {
    return nSpecialType == static_cast<std::int32_t>(Special::eSpecialType_SecretZhongDu);
}

// ---- after a target is hit

namespace {

// A dead target: the attacker's kill secret, and the target-died secrets of
// the red side's members.
void SecretsOnTargetDeath(CBiology& attacker) {
    const std::uint64_t uAttacker = attacker.GetUid();
    const std::shared_ptr<CFormularData> data = attacker.GetFormularData();
    if (const CCharOtherData* other = OtherOf(data.get())) {
        // Only the defence secret can be a kill secret; the dodge secret is not looked at here.
        const std::optional<Secret> s = FindSecret(other->m_nDefSkillSecretID, other->m_nDefSkillSecretLv);
        if (s && s->ActiveType() == Active::eActiveType_KillMonseter && s->IsBuff() && Alive(&attacker)) {
            AddSecretStatus(attacker, *s, AddArgs{.uMaster = uAttacker, .uAttacker = uAttacker, .bIcons = true});
        }
    }
    // Without a phalanx the attacker's own kill secret has still been handled above.
    const CPhalanx* phalanx = GameState::GetInstance().FightPhalanx();
    if (!phalanx) return;
    for (const CPhalanx::Member& m : phalanx->Red()) {
        if (!m) continue;
        const std::shared_ptr<CBiology> member = CreatureWorld::FindBiology(m->m_nOnlyID);
        const std::shared_ptr<CFormularData> mData = member ? member->GetFormularData() : nullptr;
        if (!mData || !mData->m_charother) continue;
        // Both guard secrets of a member can fire on the same death. The attacker is filed as
        // master and source even when the status lands on another member, and the status id goes
        // on at full width.
        for (const std::optional<Secret>& s : GuardSecrets(*mData->m_charother)) {
            if (!s || s->ActiveType() != Active::eActiveType_TargetDie) continue;
            AddSecretStatus(*member, *s, AddArgs{.uMaster = uAttacker, .uAttacker = uAttacker, .bIcons = true,
                                                 .bLow16 = false});
        }
    }
}

}  // namespace

// nIndex is the target's place in the formula. The three flags are only ever raised, never
// lowered, so the caller sets their starting values and calls that share the variables add up.
void AttackState::CheckSecretAddState(std::int32_t nIndex, const std::shared_ptr<CBiology>& attacker,
                                      const std::shared_ptr<CBiology>& target, bool& bCrit, bool& bWard,
                                      bool& bMiss) {
    if (!attacker || !target) return;
    // A dead target takes the death secrets and nothing else; the flags stay untouched.
    if (target->IsDied()) {
        SecretsOnTargetDeath(*attacker);
        return;
    }
    Fight* fight = GameState::GetInstance().RunningFight();
    if (!fight) return;
    CFormula& formula = fight->Formula();
    // The range test must come before GetTarget, and both before the result is read.
    if (nIndex < 0 || nIndex >= formula.TotalTarget() || !formula.GetTarget(nIndex)) return;
    const SResult* result = formula.GetTargetLastResult(nIndex);
    // A missing result or negative damage ends the call before any flag is raised. Damage of 0
    // passes, so a ward or a miss is still reported.
    if (!result || result->m_iPhysicalDamage < 0) return;
    // One result raises one flag at most: critical comes before ward, and ward before miss.
    if (result->m_bCriticalHit) {
        bCrit = true;
    } else if (result->m_bWard) {
        bWard = true;
    } else if (result->m_bMiss) {
        bMiss = true;
    }
    CCharSkillOther* slot = SlotOf(*attacker);
    if (!slot) return;
    const std::uint64_t uAttacker = attacker->GetUid();
    // The other half of the critical kind: SlotSecretAtStart left the flag set for this moment.
    if (result->m_bCriticalHit && slot->m_bIsFirstAttack) {
        const std::optional<Secret> s = FindSecret(slot->m_nSecretID, slot->m_nSecretlevel);
        if (s && s->status && s->DoubleType() == Double::eActDoubleType_Crit) {
            // These three replace the row's own settings: no clear count, a target state, and
            // repeatable.
            const AddArgs once{.nMaxClear = 0, .bIsTarget = true, .bCanRepeat = true};
            if (s->IsBuff()) {
                if (Alive(attacker.get())) {
                    AddArgs a = once;
                    a.uMaster = a.uAttacker = uAttacker;
                    AddSecretStatus(*attacker, *s, a);
                    // Cleared only when the buff was really added, so a skill that hits several
                    // targets critically gives it once. The debuff branch leaves the flag set, and
                    // a critical hit on the next target adds the debuff there too.
                    slot->m_bIsFirstAttack = false;
                }
            } else if (Alive(target.get())) {
                AddArgs a = once;
                a.uMaster = target->GetUid();
                a.uAttacker = uAttacker;
                AddSecretStatus(*target, *s, a);
            }
        }
    }
    const std::shared_ptr<CFormularData> tData = target->GetFormularData();
    // From here on the secrets are the target's own, and they wait for the skill's last act.
    if (!dynamic_cast<CMonster*>(target.get()) || !tData || !tData->m_charother || !AtLastAct(*slot)) return;
    for (const std::optional<Secret>& s : GuardSecrets(*tData->m_charother)) {
        if (!s) continue;
        const Active type = s->ActiveType();
        // Being attacked needs real damage: 1 qualifies, 0 does not. Being critically hit goes by
        // bCrit and sets no minimum damage.
        const bool bFires = (type == Active::eActiveType_BeAttack && result->m_iPhysicalDamage >= 1) ||
                            (type == Active::eActiveType_BeCrit && bCrit);
        if (bFires && s->IsBuff() && Alive(target.get())) {
            AddSecretStatus(*target, *s, AddArgs{.uMaster = uAttacker, .uAttacker = uAttacker, .bIcons = true});
        }
    }
}

// ---- after the last act

void AttackState::CheckStatusClearByType(std::int32_t nClearType, const std::shared_ptr<CBiology>& attacker,
                                         const std::shared_ptr<CBiology>& mainTarget) {
    // Works in two parts: first the attacker's slot, through the clear fields SlotSecretAtStart
    // filed, then the statuses counted in the fighters' stores. The first part does not stop the
    // second.
    const auto type = static_cast<Clear>(nClearType);
    if (CCharSkillOther* slot = attacker ? SlotOf(*attacker) : nullptr) {
        if (AtLastAct(*slot) && slot->m_nClearStateID >= 1 && nClearType == slot->m_nClearType) {
            ++slot->m_nCurCount;
            // With a needed count of 2 the first matching call leaves 1, and the second reaches 2,
            // resets the count and removes the status. A needed count of 0 or 1 removes it at the
            // first call.
            if (slot->m_nCurCount >= slot->m_nClearNeedCount) {
                slot->m_nCurCount = 0;
                if (slot->m_bIsClearTarget) {
                    // The target loses the status to be cleared and the attacker loses the secret
                    // status that went with it. Either id may be below 1, which LoseStatus
                    // ignores.
                    LoseStatus(mainTarget.get(), slot->m_nClearStateID);
                    LoseStatus(attacker.get(), slot->m_nSecretStateID);
                } else {
                    LoseStatus(attacker.get(), slot->m_nClearStateID);
                }
            }
        }
    }
    // Block, miss and being attacked are events of the target, so they count on its statuses;
    // attack and critical belong to the attacker.
    const bool bTargetKind =
        type == Clear::eClearType_GeDang || type == Clear::eClearType_Miss || type == Clear::eClearType_BeAttack;
    if (bTargetKind) {
        if (CFormularData* tData = WithStatuses(mainTarget.get())) {
            CCharaFightStatus& store = *tData->m_status;
            // The creature is looked up again by the id in its own fight attributes. Its guard
            // secrets add to the counts only if it is a monster of the red side.
            const std::int64_t uid = tData->GetCharAttr(eCharAttr_OnlyID);
            const std::shared_ptr<CBiology> found = CreatureWorld::FindBiology(static_cast<std::uint64_t>(uid));
            auto* monster = dynamic_cast<CMonster*>(found.get());
            const std::shared_ptr<CFormularData> fData = monster ? monster->GetFormularData() : nullptr;
            if (monster && monster->IsRed() && fData && fData->m_charother) {
                for (const std::optional<Secret>& s : GuardSecrets(*fData->m_charother)) {
                    if (s && s->ClearType() == type && s->IsBuff()) CountHit(store, s->nStatusId);
                }
            }
            // Runs whether or not anything was counted above, so a target that is not red also
            // loses its finished statuses. Counting has to come first for this hit to be included.
            Finish(*mainTarget, *tData, secretrules::AtClearCount(store, true));
        }
        if (!attacker) return;
    }
    // A null attacker gives null here, so the attack and critical kinds need no separate test.
    CFormularData* aData = WithStatuses(attacker.get());
    if (!aData) return;
    CCharaFightStatus& store = *aData->m_status;
    if (type == Clear::eClearType_Attack) {
        // Nothing is counted here: GuardSecretsAtStart did that when the attack started.
        Finish(*attacker, *aData, secretrules::AtClearCount(store, false));
    } else if (type == Clear::eClearType_Crit) {
        const std::optional<Secret> s = FindSecret(aData->m_charother->m_nDefSkillSecretID,
                                                   aData->m_charother->m_nDefSkillSecretLv);
        // The defence secret is examined twice: a critical use counts 2.
        bool bQualified = false;
        for (int pass = 0; pass < 2; ++pass) {
            if (s && s->row->m_nCancleCount >= 1 && s->ClearType() == Clear::eClearType_Crit) {
                CountHit(store, s->nStatusId);
                bQualified = true;
            }
        }
        // Without a qualifying secret nothing is removed, unlike the attack kind, which always
        // looks for finished statuses.
        if (bQualified) Finish(*attacker, *aData, secretrules::AtClearCount(store, false));
    }
}

// ---- statuses on each hit

namespace {

// A genius or result status: a buff to the attacker, a debuff to a living
// monster target.
void AddHitStatus(std::int32_t nStatusId, CBiology& attacker, CBiology* target) {
    // An id below 1 or an unknown status adds nothing, so ProcessStatus can pass genius ids
    // unchecked.
    const std::shared_ptr<const CStatusPair> row = StatusRow(nStatusId);
    if (!row) return;
    const auto nId = static_cast<std::int32_t>(static_cast<std::uint16_t>(nStatusId));
    const std::uint64_t uAttacker = attacker.GetUid();
    if (row->m_bIfStatusAdvantageous) {
        // A buff ignores the target altogether, so it is added even when the target is null or
        // dead.
        attacker.AddStatus(nId, uAttacker, uAttacker, true, 1, 0, true, true);
    } else if (Alive(target) && dynamic_cast<CMonster*>(target)) {
        target->AddStatus(nId, target->GetUid(), uAttacker, true, 1, 0, true, true);
    }
}

}  // namespace

// Adds in three steps: the skill's own statuses by chance, the hero's genius statuses, then the
// statuses filed in the cast's results. A custom skill, or no skill, skips all three.
void AttackState::ProcessStatus(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker) {
    if (!attacker || !m_skill || m_bHasCustomSkill) return;
    const CSkillPair& skill = *m_skill;
    auto* attackerMonster = dynamic_cast<CMonster*>(attacker.get());
    if (skill.m_nAddStatuID_Me >= 1) {
        // The card is drawn before the attacker's kind is tested, so a draw is used up either way;
        // moving the test ahead would shift the later random numbers. The comparison is strict: at
        // a rate of 30 a card of 29 adds the status and 30 does not.
        const int card = UnManagedHelper::rand(static_cast<int>(GlobleConfig::RatePer_100()));
        if (card < skill.m_nAddStatuRate_Me && attackerMonster) {
            attacker->AddStatus(skill.m_nID, static_cast<std::uint32_t>(skill.m_nAddStatuID_Me), 1, attacker->GetUid());
        }
    }
    // A missing or dead target is ruled out before the draw, so it uses up no random number.
    if (target && skill.m_nAddStatuID_Target >= 1 && Alive(target.get())) {
        const int card = UnManagedHelper::rand(static_cast<int>(GlobleConfig::RatePer_100()));
        if (card < skill.m_nAddStatuRate_Target && dynamic_cast<CMonster*>(target.get())) {
            target->AddStatus(skill.m_nID, static_cast<std::uint32_t>(skill.m_nAddStatuID_Target), 1, target->GetUid());
        }
    }
    if (!GamePlayerMgr::GetInstance().GetMaster() || !attackerMonster) return;
    // An id below 1 means no roster hero stands behind the monster, and so no genius statuses.
    if (attackerMonster->HeroMonsterID() >= 1) {
        if (const std::shared_ptr<CHero> hero = CMonster::RosterHero(attackerMonster->HeroMonsterID())) {
            for (const std::int32_t id : hero->GetGeniusStatus()) AddHitStatus(id, *attacker, target.get());
        }
    }
    if (attacker->m_SkillCastInfo.uSkillID == GlobleConfig::s_nInvalidSkillID || !target) return;
    // A copy: adding a status may file results of its own.
    stage::ScratchVector<SkillCastInfo::ResultPtr> results;
    results->assign(attacker->m_SkillCastInfo.m_listResult.begin(), attacker->m_SkillCastInfo.m_listResult.end());
    for (const auto& r : *results) {
        // The cast's list can hold results for other targets, so it is filtered by uid. Two
        // matching results with the same status add it twice.
        if (r && r->stTargetWho == target->GetUid() && r->m_nTargetStatusID >= 1) {
            AddHitStatus(r->m_nTargetStatusID, *attacker, target.get());
        }
    }
}
