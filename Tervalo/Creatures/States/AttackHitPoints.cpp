// The hit of an attack on its targets: the hit shown on every target, the
// targets' and the attacker's reactions, the team secrets of the red side,
// the skill effects by attack type and the bullets of projectile skills.

#include <cmath>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFormularData.h"
#include "Fight/CPhalanx.h"
#include "Fight/CSkillData.h"
#include "HaldenEngine/DataWeight.h"
#include "Fight/Fight.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "ImitatorLib/eHitType.h"
#include "Stage/core/FrameClock.h"
#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/Spares.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/SkillBullets.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Records/HitPointFeedback.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CSkillInfoPair.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/eSkillSecret_ActiveType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The clear-by-type kinds a skill's last act checks.
constexpr std::int32_t kClearAttack = 1, kClearCrit = 2, kClearGeDang = 3, kClearMiss = 4, kClearBeAttack = 5;

// Compares with the configured invalid id rather than with 0, so it holds whatever that id is set
// to.
bool HasCast(const CBiology& c) { return c.m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID; }

bool Contains(const std::vector<std::uint64_t>& lst, std::uint64_t id) {
    return std::find(lst.begin(), lst.end(), id) != lst.end();
}

// Another red fighter than this member was hit (or died) at this hit point.
bool OthersThan(const std::vector<std::uint64_t>& lst, std::uint64_t id) {
    // Answers whether the list names somebody besides this member. For member 7 the list {7} gives
    // false, while {9} and {7, 9} give true.
    return Contains(lst, id) ? lst.size() >= 2 : !lst.empty();
}

// The member's defence and dodge secrets of an active type add their
// statuses, from the attacker; true when one qualified.
bool ApplyTeamSecret(CBiology& member, CBiology& attacker, eSkillSecret_ActiveType type) {
    // Goes through the member's two secrets and applies those whose table row has the wanted
    // active type. A member without fight data has none.
    const std::shared_ptr<CFormularData> data = member.GetFormularData();
    if (!data || !data->m_charother) return false;
    const CCharOtherData& other = *data->m_charother;
    // Both pairs are id and level, so one loop can treat them alike. An id or level below 1 means
    // the slot is not used.
    const std::pair<std::int32_t, std::int32_t> secrets[] = {{other.m_nDefSkillSecretID, other.m_nDefSkillSecretLv},
                                                             {other.m_nDogSkillSecretID, other.m_nDogSkillSecretLv}};
    bool bDone = false;
    for (const auto& [id, lv] : secrets) {
        if (id < 1 || lv < 1) continue;
        const auto& table = CSkillSecretTable::Instance();
        const auto row = table ? table->GetSkillSecretPair(id) : nullptr;
        if (!row || CSkillSecretTable::GetActiveType(row->m_strActiveType) != type) continue;
        // Set before the status is looked up, so a secret of the right type counts as done even
        // when its level gives no status. The caller then does not try this member again for the
        // same hit.
        bDone = true;
        const std::int32_t statusId = row->GetSecretEffectID(lv);
        if (statusId < 1) continue;
        member.AddStatus(statusId, attacker.GetUid(), attacker.GetUid(), true, 1, row->m_nCancleCount,
                         row->m_bIsTargetState, row->m_bIsRepeat);
        // The icons are refreshed after the status was added, so that they are drawn from the list
        // that includes it.
        if (data->m_status) member.UpdateStatusIcon(data->m_status->GetStatusList(), 0);
    }
    return bDone;
}

// Runs one step that evaluates formula texts. A malformed text is a table
// fault: logged, and this hit files no results; the attack goes on.
template <class Step>
bool RunFormulaStep(std::int64_t skillId, SkillCastInfo& cast, Step&& step) {
    // Catches format errors only; any other exception passes through to the caller.
    try {
        step();
        return true;
    } catch (const stage::FormatError& e) {
        DebugCustom::LogError("the fight formula of skill " + std::to_string(skillId) + " is malformed: " + e.what());
        // Drops what was filed before the error too, so no half-finished set is shown. Callers
        // that remember a position in the list must reset it when this returns false.
        cast.ClearResults();
        return false;
    }
}

// Hands a chained bullet's arrival to the state's chained callback.
class ChainedBulletReceiver : public BulletHitReceiver {
public:
    // Holds shared ownership, so the attack state lives at least as long as a bullet still keeps
    // this receiver.
    explicit ChainedBulletReceiver(std::shared_ptr<AttackState> state) : m_state(std::move(state)) {}
    void BulletHitNotify(const HitPointFeedback& hitPoint, std::uint32_t /*uEffectHandle*/, CBiology& caster,
                         CBiology& target, std::int64_t uSkillID, std::uint32_t uSkillLevel,
                         const SkillCastInfo* /*castInfo*/) override {
        // An arrival is passed to OnHitPointEx, which fires a bullet, and not to OnHitPoint, which
        // would work out damage.
        m_state->OnHitPointEx(hitPoint, caster, target, uSkillID, uSkillLevel);
    }

private:
    std::shared_ptr<AttackState> m_state;
};

}  // namespace

// ---- the local calculation ----

namespace {

// The pieces of the hits that ended, kept for the next hits of the thread:
// a few skill data and modulus lists.
struct HitWorkSpares {
    static constexpr std::size_t kKept = 8;
    // Room for all kept lists is taken up front, so the push in the HitWork destructor does not
    // have to allocate.
    HitWorkSpares() { mods.reserve(kKept); }
    stage::SharedSpares<CSkillData> skills{kKept};
    std::vector<std::unique_ptr<AttackState::PassiveMods>> mods;
};

HitWorkSpares& Spares() {
    // One store per thread, so taking and keeping pieces needs no lock. A piece goes back to the
    // store of the thread that destroys its HitWork.
    thread_local HitWorkSpares spares;
    return spares;
}

// A copy of the row's coefficients; none for a row without any.
std::unique_ptr<AttackState::PassiveMods> CopyMods(const CCharModulusPair& row) {
    const std::vector<float>& list = row.GetModsList();
    // Null, not an empty list, tells the calculation that there are no coefficients.
    if (list.empty()) return nullptr;
    std::vector<std::unique_ptr<AttackState::PassiveMods>>& mods = Spares().mods;
    std::unique_ptr<AttackState::PassiveMods> copy;
    if (mods.empty()) {
        copy = std::make_unique<AttackState::PassiveMods>();
    } else {
        copy = std::move(mods.back());
        mods.pop_back();
    }
    // Overwrites whatever the reused list held before. Its capacity stays, so nothing is allocated
    // when the earlier room is large enough.
    copy->assign(list.begin(), list.end());
    return copy;
}

}  // namespace

// Ending a hit gives its pieces back, which is why leaving a hit early needs no clean-up of its
// own.
AttackState::HitWork::~HitWork() {
    Spares().skills.Keep(attackerSkill);
    Spares().skills.Keep(targetSkill);
    std::vector<std::unique_ptr<PassiveMods>>& kept = Spares().mods;
    // With 8 lists already kept, the ninth is simply freed with the work, so the store cannot grow
    // without bound.
    if (mods && kept.size() < HitWorkSpares::kKept) kept.push_back(std::move(mods));
}

// Fills the store ahead of time so that the first hits find their pieces ready. It may be called
// again, since the lists are only topped up to two.
void AttackState::PrepareHitWork() {
    HitWorkSpares& spares = Spares();
    // A hit takes two skill data and a modulus list.
    spares.skills.Fill(4);
    std::size_t room = 0;
    if (const auto& table = CCharModulusTable::Instance()) {
        // These are the two rows MakeHitWork chooses between. The larger one sets the room: with
        // 12 and 20 coefficients each list gets room for 20, so either row fits.
        for (const std::int32_t id : {1, 2}) {
            if (const auto row = table->GetCharModulusPair(id)) room = std::max(room, row->GetModsList().size());
        }
    }
    while (spares.mods.size() < 2) spares.mods.push_back(std::make_unique<PassiveMods>());
    for (const std::unique_ptr<PassiveMods>& mods : spares.mods) mods->reserve(room);
}

// Gathers what one hit needs. Without a fight the work holds only blank skill data and the
// normal-attack flag, which is enough for the passive step after the hit.
AttackState::HitWork AttackState::MakeHitWork(bool bWithFight) const {
    HitWork work;
    work.attackerSkill = Spares().skills.Take();
    work.targetSkill = Spares().skills.Take();
    const std::int64_t skillId = m_skill ? m_skill->m_nID : 0;
    work.bNormal = CMainRole::IsNormalAttack(skillId);
    if (!bWithFight) return work;
    if (const auto& table = CCharModulusTable::Instance()) {
        // Row 1 serves normal attacks and row 2 all other skills. A missing table or row leaves
        // the work without coefficients.
        if (const auto row = table->GetCharModulusPair(work.bNormal ? 1 : 2)) work.mods = CopyMods(*row);
    }
    work.attackerSkill->m_nID = skillId;
    // One added status, on the attacker or on the target, is enough to mark the skill data as
    // carrying a status.
    if (m_skill && (m_skill->m_nAddStatuID_Me > 0 || m_skill->m_nAddStatuID_Target > 0)) {
        work.attackerSkill->m_bStatus = true;
    }
    return work;
}

// Works out the results of a hit in the running fight and files them in the attacker's cast;
// FinishHitResults delivers them afterwards. Without an attacker or a running fight nothing
// changes.
void AttackState::ResolveLocalHitPoint(HitWork& work, bool bMuchAtt) {
    if (!m_obj) return;
    CBiology& c = *m_obj;
    Fight* fight = GameState::GetInstance().RunningFight();
    if (!fight) return;
    const bool bDone = RunFormulaStep(m_skill ? m_skill->m_nID : 0, c.m_SkillCastInfo, [&] {
        // Comes first because a passive may change the skill data and the coefficients used in the
        // calculation below. The flag in the work lets ApplyPassiveAfterHit see whether it still
        // has to run.
        ApplyPassive(work.bPassiveApplied, work.attackerSkill, work.bNormal, work.mods.get());
        // A chain that fired has delivered its own results already.
        work.nFirstUndelivered = c.m_SkillCastInfo.m_listResult.size();
        // Both skill data must be checked before the calculation, since it takes them as input.
        CheckSkillData(*work.attackerSkill);
        CheckSkillData_Target(*work.targetSkill);
        ProcessSecretState_AllTargets(m_obj);
        // Tested only here, after the passives and secrets have run, because results can be filed
        // only for a cast that still stands.
        if (!HasCast(c)) return;
        CFormula::Results results;
        const std::shared_ptr<CBiology::FormularDataList> targets = c.Targets_FormularData();
        fight->Formula().OnceCalcByLocalVersion(targets ? *targets : CBiology::FormularDataList{}, c.GetFormularData(),
                                                work.attackerSkill, &results, work.bNormal, work.mods.get(), bMuchAtt,
                                                work.targetSkill);
        for (const CAttTargetResult& r : results) {
            // Each result is copied into an object from the spares, because the local list ends
            // with this step.
            c.m_SkillCastInfo.m_listResult.push_back(SkillCastInfo::ResultSpares().Take(r));
        }
    });
    if (!bDone) {
        // The failed step emptied the list, so an earlier mark such as 2 would point past its end.
        work.nFirstUndelivered = 0;
        work.bLost = true;
    }
}

// Gives the passive its turn when the calculation before the hit did not apply it. The flag in the
// work makes a second call harmless.
void AttackState::ApplyPassiveAfterHit(HitWork& work) {
    if (!m_obj || work.bPassiveApplied) return;
    RunFormulaStep(m_skill ? m_skill->m_nID : 0, m_obj->m_SkillCastInfo,
                   [&] { ApplyPassive(work.bPassiveApplied, work.attackerSkill, work.bNormal, work.mods.get()); });
}

void AttackState::FinishHitResults(const HitWork& work, bool bServerData, bool bLaterHit, bool bMuchAtt,
                                   std::int32_t verifyIndex) {
    if (!m_obj) return;
    CBiology& c = *m_obj;
    // Starts at the first result not yet delivered. If a passive chain filed two results, they
    // hold places 0 and 1 and delivery starts at 2, so their damage is not shown twice.
    if (HasCast(c)) c.m_SkillCastInfo.FastDamageElement(work.nFirstUndelivered);
    // Only base monsters are recorded, and only while the verify manager asks for it. This comes
    // after delivery, so the record is taken from the finished hit.
    if (c.IsBaseMonster() && FightVerifyMgr::Instance().NeedFightVersify()) {
        FightVerifyMgr::Instance().AddFightData(c, bMuchAtt, bLaterHit, verifyIndex);
    }
    // With results from the server the special attributes are not processed here.
    if (!bServerData) ProcessSkillSpeAttr();
}

// ---- the hit on all targets ----

void AttackState::ProcessHitPoint_AllTargets(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                             const std::shared_ptr<CBiology>& mainTarget, bool bApplySecrets) {
    if (!attacker) return;
    // The targets go first, with the caster mark off. The mark is then turned on for the
    // attacker's own reaction, and as hit is a reference the caller gets it back that way.
    HitAllTargets(hit, attacker, mainTarget, bApplySecrets, true);
    hit.m_bCaster = true;
    attacker->UpdateHitPointFeedbackData(hit, attacker->m_vPushDir, 0.0f, eHitType_Normal);
}

// Shows the hit on each target, applies secrets and counts the skill's acts. With bShow off only
// the secrets and the counting are done. The attacker must not be null, as
// ProcessHitPoint_AllTargets has checked.
void AttackState::HitAllTargets(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                const std::shared_ptr<CBiology>& mainTarget, bool bApplySecrets, bool bShow) {
    if (m_obj && !m_obj->Targets().empty()) {
        hit.m_bCaster = false;
        const std::shared_ptr<CFormularData> data = attacker->GetFormularData();
        CCharSkillOther* slot = data && data->m_charother ? data->m_charother->GetCurAttackSkill() : nullptr;
        // Cleared only at the first act, so what a crit, ward or miss sets in one act is still
        // known when the last act reads it below.
        if (slot && slot->m_nCurActIndex == 0) bHaveCrit = bHaveWard = bHaveMiss = false;
        const CPhalanx* phalanx = GameState::GetInstance().FightPhalanx();
        stage::ScratchVector<std::uint64_t> redHit;
        stage::ScratchVector<std::uint64_t> redDied;
        std::int32_t index = 0;
        // A copy: a reaction may change the creature's targets.
        stage::ScratchVector<std::shared_ptr<CBiology>> targets;
        targets->assign(m_obj->Targets().begin(), m_obj->Targets().end());
        for (const std::shared_ptr<CBiology>& target : *targets) {
            if (bShow) DirectHitPoint(hit.m_iFeedbackHitEffectID, hit, target, attacker);
            if (!bApplySecrets || !target) continue;
            CheckSecretAddState(index, attacker, target, bHaveCrit, bHaveWard, bHaveMiss);
            ++index;
            if (phalanx && phalanx->IsRed(target->GetUid())) {
                // Collects the red fighters during the loop and judges them after it, because
                // whether others were hit is known only once all targets are done.
                redHit->push_back(target->GetUid());
                if (target->IsDied()) redDied->push_back(target->GetUid());
            }
        }
        if (phalanx && !redHit->empty() && !phalanx->Red().empty()) {
            stage::ScratchVector<std::uint64_t> doneAttacked;
            stage::ScratchVector<std::uint64_t> doneDied;
            for (const CPhalanx::Member& m : phalanx->Red()) {
                if (!m) continue;
                const std::uint64_t id = m->m_nOnlyID;
                // A member is asked only when somebody else on the red side was hit; being the
                // sole one hit does not count. The done list keeps a member that appears twice in
                // the phalanx from getting the status twice.
                if (OthersThan(*redHit, id) && !Contains(*doneAttacked, id)) {
                    if (auto member = CreatureWorld::FindBiology(id)) {
                        if (ApplyTeamSecret(*member, *attacker, eSkillSecret_ActiveType::eActiveType_TeamBeAttack)) {
                            doneAttacked->push_back(id);
                        }
                    }
                }
                // The deaths are judged apart from the hits, so one member can answer both in the
                // same hit.
                if (OthersThan(*redDied, id) && !Contains(*doneDied, id)) {
                    if (auto member = CreatureWorld::FindBiology(id)) {
                        if (ApplyTeamSecret(*member, *attacker, eSkillSecret_ActiveType::eActiveType_TeamDie)) {
                            doneDied->push_back(id);
                        }
                    }
                }
            }
        }
        if (slot && bApplySecrets) {
            slot->m_bIsFirstAttack = false;
            // Counts one act per call that applies secrets, however many targets there were.
            ++slot->m_nCurActIndex;
            // With a maximum of 3 the index goes 1, 2, 3 over three acts, so the clearing runs at
            // the third. The crit, ward and miss kinds need their flag; the attack and be-attacked
            // kinds are always checked.
            if (slot->m_nCurActIndex >= slot->m_nMaxActIndex) {
                if (bHaveCrit) CheckStatusClearByType(kClearCrit, attacker, mainTarget);
                if (bHaveWard) CheckStatusClearByType(kClearGeDang, attacker, mainTarget);
                if (bHaveMiss) CheckStatusClearByType(kClearMiss, attacker, mainTarget);
                CheckStatusClearByType(kClearAttack, attacker, mainTarget);
                CheckStatusClearByType(kClearBeAttack, attacker, mainTarget);
            }
        }
    }
}

// ---- one target ----

void AttackState::ProcessHitPoint_SingleTarget(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                               const std::shared_ptr<CBiology>& target) {
    DirectHitPoint(hit.m_iFeedbackHitEffectID, hit, target, attacker);
}

// The strength falls with the distance from the main role on the ground plane; height is ignored.
void AttackState::ShakeCamera(float x, float z, float fTime) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const stage::Vector3 pos = role->GetPos();
    const float dx = x - pos.x;
    const float dz = z - pos.z;
    GameMainCamera::shake = fTime;
    // The power of 0.25 on the squared distance is the square root of the distance. At distance 0
    // the strength is 1, at 9 it is 1 / (3 + 1) = 0.25. The added 1 keeps the division defined at
    // distance 0.
    GameMainCamera::shakeDis = 1.0f / (std::pow(dx * dx + dz * dz, 0.25f) + 1.0f);
}

void AttackState::DirectHitPoint(std::int32_t effectId, HitPointFeedbackParam& hit,
                                 const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker) {
    // The shake is centred on the attacker, not on the target, and needs the matching camera
    // effect type in the skill info.
    if (m_obj && m_skillinfo &&
        m_skillinfo->m_eCameraEffectType == eSkillInfo_cameraEffectType::ecameraEffectType_ZhengPin) {
        const stage::Vector3 pos = m_obj->GetPos();
        ShakeCamera(pos.x, pos.z, m_skillinfo->m_fbeattackActionDuration);
    }
    HitPointEffectPorcess_SingleTarget(effectId, hit, target, attacker);
}

void AttackState::HitPointEffectPorcess_SingleTarget(std::int32_t effectId, HitPointFeedbackParam& hit,
                                                     const std::shared_ptr<CBiology>& target,
                                                     const std::shared_ptr<CBiology>& attacker) {
    // The status step comes before the effects, so the damage shown below already reflects it.
    ProcessStatus(target, attacker);
    if (!target) return;
    HitPointEffectPorcess_SingleTarget(target, effectId, attacker);
    UpdateHitPointFeedbackData_SingleTarget(hit, 0.0f, target);
}

void AttackState::HitPointEffectPorcess_SingleTarget(const std::shared_ptr<CBiology>& target, std::int32_t effectId,
                                                     const std::shared_ptr<CBiology>& attacker) {
    if (!target || !attacker) return;
    // Passives and their healing are applied before the target is told to show its damage, so that
    // the display follows them.
    ApplyPassive(target, attacker, 0.0f);
    ApplyPassive_AddHP(target, attacker);
    const float fNow = stage::FrameClock::GetInstance().Time();
    target->OnSeeDamage(fNow, false, true);
    if (IsArenaFight()) {
        if (auto* monster = dynamic_cast<CMonster*>(target.get())) monster->UpdateAttackHP();
    }
    // Players and the main role are left out of this display list.
    if (!target->IsPlayer() && !target->IsMainRole()) {
        GamePointMgr::GetInstance().AddElement_HTHL(fNow, target->shared_from_this());
    }
    if (effectId != 0) {
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(effectId), target->GetUid(), 0.0f,
                                                      1.0f, 1.0f);
    }
    // Without a cast there are no results to look up, so the target gets its effect but no strike
    // reaction.
    if (!HasCast(*attacker)) return;
    const SkillCastInfo::ResultPtr result = attacker->m_SkillCastInfo.GetElement(attacker->GetUid(), target->GetUid());
    StrikeType type = eStrikeType_Normal;
    // The reaction follows the number type shown for the result, so the movement and the number
    // agree. A trick ward or trick miss selects the special variant; anything but a parry or a
    // miss stays a normal strike.
    switch (GameHUDMgr::GetFightNumberType(*result)) {
        case FNT_ParryAttack:
            type = result->bTrickWard ? eStrikeType_SpecialBlock : eStrikeType_Block;
            break;
        case FNT_Miss:
            type = result->bTrickMiss ? eStrikeType_SpecialMiss : eStrikeType_Miss;
            break;
        default:
            break;
    }
    target->DoStrike(attacker, type);
}

// ---- the reactions ----

void AttackState::UpdateHitPointFeedbackData_SingleTarget(const HitPointFeedbackParam& hit, float fFreezeTime,
                                                          const std::shared_ptr<CBiology>& target) {
    if (!target) return;
    eHitType type = eHitType_Translate;
    // Health is read from the target itself here, so the damage must have been applied before this
    // call. A fighter at 0 is marked to die and gets the critical reaction.
    if (target->GetHp() <= 0) {
        target->SetHitToDie();
        if (GlobleConfig::m_bLogKeyAction) {
            DebugCustom::LogWarning(stage::Format(" FrameCount {0} SetHitToDie {1}",
                                                           stage::FrameClock::GetInstance().FrameCount(),
                                                           target->GetUid()));
        }
        type = eHitType_Critical;
    }
    // Without an attacker the target reacts in place, with no push.
    const stage::Vector3 push = m_obj ? m_obj->m_vPushDir : stage::Vector3{0.0f, 0.0f, 0.0f};
    target->UpdateHitPointFeedbackData(hit, push, fFreezeTime, type);
}

void AttackState::UpdateHitPointFeedbackData_AllTargets(const HitPointFeedbackParam& hit, float fFreezeTime) {
    if (!m_obj) return;
    // The main target is handled first, by its own health, and even without a cast. The loop below
    // skips it so that it does not react twice.
    UpdateHitPointFeedbackData_SingleTarget(hit, fFreezeTime, m_attacktarget);
    if (!HasCast(*m_obj)) return;
    const stage::Vector3 push = m_obj->m_vPushDir;
    stage::ScratchVector<std::shared_ptr<CBiology>> targets;
    // Works on a copy, because a reaction may change the attacker's target list during the loop.
    targets->assign(m_obj->Targets().begin(), m_obj->Targets().end());
    for (const std::shared_ptr<CBiology>& target : *targets) {
        if (!target || target == m_attacktarget) continue;
        eHitType type = eHitType_Translate;
        for (const auto& r : m_obj->m_SkillCastInfo.m_listResult) {
            if (r && r->stTargetWho == target->GetUid()) {
                // The other targets are judged by the health in their filed result, not by their
                // current one. The first result for a target decides, and a target without any
                // keeps the ordinary reaction.
                if (r->nTagHp < 1) type = eHitType_Critical;
                break;
            }
        }
        target->UpdateHitPointFeedbackData(hit, push, fFreezeTime, type);
    }
}

// ---- skill effects and bullets ----

std::uint32_t AttackState::DirectPlayEffect(std::int32_t effectId, CBiology* on, const HitPointFeedback* record) {
    // Shows a skill effect in the way its attack type asks for: placed at the fighter's position,
    // bound to the fighter, or thrown as bullets. Returns the effect's handle, or 0 when nothing
    // was created or bullets were thrown.
    if (effectId == 0 || !on) return 0;
    // A skill without info is treated as a bound effect. The bullet branch is therefore reached
    // only with skill info present, and its flight speed can be read there without a test.
    const auto type = m_skillinfo ? m_skillinfo->m_eAttackType : eSkillInfo_attackType::eattackType_BangDingJiNeng;
    GameEffectMgr& mgr = GameEffectMgr::GetInstance();
    const auto uEffect = static_cast<std::uint32_t>(effectId);
    switch (type) {
        case eSkillInfo_attackType::eattackType_ZhaDan:
            return mgr.CreateEffect(uEffect, on->GetPos(), on->GetRotate(), 0.0f);
        case eSkillInfo_attackType::eattackType_BangDingJiNeng:
            return mgr.CreateBindEffect(uEffect, on->GetUid(), 0.0f, 1.0f, 1.0f);
        case eSkillInfo_attackType::eattackType_ZiDan:
            break;
        default:
            return 0;
    }
    if (!m_obj) return 0;
    CBiology& c = *m_obj;
    const std::int32_t objType =
        m_skill ? static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(m_skill->m_strSkilObjectType)) : 0;
    // The targets are chosen again at the moment of firing, as those of an earlier act may no
    // longer fit.
    FillSkillTargets(c, m_skill ? m_skill->m_nID : 0, objType, -1, nullptr);
    stage::ScratchVector<std::shared_ptr<CBiology>> living;
    for (const std::shared_ptr<CBiology>& t : c.Targets()) {
        if (t && t->GetHp() >= 1) living->push_back(t);
    }
    // Targets that all lie dead throw no bullet, as a list without targets would.
    if (!c.Targets().empty() && living->empty()) return 0;
    const HitPointFeedback noRecord;
    // The state passes itself as the receiver, so each arrival comes back through BulletHitNotify.
    // Sharing ownership keeps it alive while the receiver is held.
    FireSkillBullets(shared_from_this(), record ? *record : noRecord, uEffect, c, *living,
                     HasCast(c) ? &c.m_SkillCastInfo : nullptr, static_cast<float>(m_skillinfo->m_uflySpeed));
    return 0;
}

void AttackState::BulletHitNotify(const HitPointFeedback& hitPoint, std::uint32_t /*uEffectHandle*/, CBiology& caster,
                                  CBiology& target, std::int64_t uSkillID, std::uint32_t uSkillLevel,
                                  const SkillCastInfo* /*castInfo*/) {
    OnHitPoint(hitPoint, caster, target, uSkillID, uSkillLevel);
}

// Works out and shows the hit when a bullet arrives. The calculation is done only for projectile
// skills in a running fight; the reaction and the late passive run for other skills too.
void AttackState::OnHitPoint(const HitPointFeedback& hitPoint, CBiology& caster, CBiology& target,
                             std::int64_t uSkillID, std::uint32_t uSkillLevel) {
    if (!m_obj) return;
    CBiology& c = *m_obj;
    const std::int32_t objType =
        m_skill ? static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(m_skill->m_strSkilObjectType)) : 0;
    const bool bMuchAtt = m_skill && CSkillTable::IsMuchAtt(objType);
    const std::shared_ptr<CBiology> arrived = target.shared_from_this();
    // Unlike at firing, the current hit point and the fighter the bullet reached are given, so the
    // targets fit this arrival.
    FillSkillTargets(c, m_skill ? m_skill->m_nID : 0, objType, m_nHitPointIndex, arrived);
    Fight* fight = GameState::GetInstance().RunningFight();
    const bool bProjectile = m_skillinfo && m_skillinfo->m_eAttackType == eSkillInfo_attackType::eattackType_ZiDan;
    // Coefficients and skill data are prepared only when the calculation below will use them.
    HitWork work = MakeHitWork(bProjectile && fight);
    if (bProjectile && fight) {
        // The bullet path applies the skill's value to the attacker's attributes.
        const std::int32_t nValue =
            GameHeroMgr::GetHeroSkillValue(uSkillID, static_cast<std::int32_t>(uSkillLevel), nullptr, 1);
        const std::shared_ptr<CFormularData> data = c.GetFormularData();
        if (data && m_skill) {
            // Must come before the calculation, which reads the attacker's attributes.
            CSkillTable::ApplyToLV2(m_skill->m_strBufferType, nValue, data->m_lv2.get(), !fight->IsRed(c.GetUid()),
                                    DataWeight::DataFlag_auras);
        }
        // The cast may have ended while the bullet was in flight. A new one is built from the
        // bullet's skill and target, so that the results have a place to go.
        if (!HasCast(c)) {
            c.m_SkillCastInfo = SkillCastInfo::Cast(uSkillID, uSkillLevel, &target, c.GetPos(), c.GetRotate());
        }
        const bool bDone = RunFormulaStep(uSkillID, c.m_SkillCastInfo, [&] {
            CheckSkillData(*work.attackerSkill);
            CheckSkillData_Target(*work.targetSkill);
            CFormula::Results results;
            const std::shared_ptr<CBiology::FormularDataList> targets = c.Targets_FormularData();
            fight->Formula().OnceCalcByLocalVersion(targets ? *targets : CBiology::FormularDataList{},
                                                    c.GetFormularData(), work.attackerSkill, &results, work.bNormal,
                                                    work.mods.get(), bMuchAtt, work.targetSkill);
            for (const CAttTargetResult& r : results) {
                c.m_SkillCastInfo.m_listResult.push_back(SkillCastInfo::ResultSpares().Take(r));
            }
        });
        // Skipped after a malformed formula, because the results were cleared and there is nothing
        // to deliver or record.
        if (bDone) FinishHitResults(work, false, false, bMuchAtt, 0);
    }
    if (hitPoint.m_ListFeedbackParam && !hitPoint.m_ListFeedbackParam->empty()) {
        // Takes a copy of the first record, since the shared list must stay unchanged for other
        // arrivals. Further records are not used here.
        HitPointFeedbackParam hit = hitPoint.m_ListFeedbackParam->front();
        ProcessHitPoint_SingleTarget(hit, caster.shared_from_this(), arrived);
    }
    // The calculation on this path does not apply passives, so they run here, after the hit was
    // shown.
    ApplyPassiveAfterHit(work);
}

std::uint32_t AttackState::OnHitPointEx(const HitPointFeedback& hitPoint, CBiology& caster, CBiology& target,
                                        std::int64_t uSkillID, std::uint32_t uSkillLevel) {
    // The new receiver carries a share of this state, so the state outlasts the call. Effect and
    // speed come from the hit record, not from the skill info as in DirectPlayEffect.
    return FireCreatureBullet(std::make_shared<ChainedBulletReceiver>(shared_from_this()), hitPoint,
                              static_cast<std::uint32_t>(hitPoint.m_iCastEffectID), caster, target, uSkillID,
                              uSkillLevel, hitPoint.m_fMoveSpeed, nullptr, true);
}
