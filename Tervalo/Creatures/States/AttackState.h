#pragma once
// Attack: one cast of one skill by one creature. It looks up the skill's two
// rows, plays the cast effect and the attack action on timed events, takes
// the hit-point events the attack animation raises and hands each to the
// hit resolution, and when the action is over aims at the end-of-attack or
// fight-ready state. A cast takes the object a cast of its creature left
// (renewed as new, Renew), or a new one.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Stage/anim/AnimStateInfo.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Creatures/BulletHitReceiver.h"
#include "Tervalo/Creatures/ObjectState.h"

class AnimationAction;
class CFormularData;
class CSkillInfoPair;
struct HitPointFeedback;
struct HitPointFeedbackParam;
class CSkillPair;
class CSpecialPassivePair;
struct CSkillData;
class CCharOtherData;
class CCharSkillOther;

// Plays the attack action with the weapon and combo variants of the skill's
// row (the skill id and its kind of target objects).
bool SyncSkillAction(CBiology& creature, const std::shared_ptr<AnimationAction>& action, bool bCombo,
                     std::int64_t lSkillId, std::int32_t nObjectType);

// Fills the creature's targets for one hit point of the skill (its kind of
// target objects); a fixed target is the only one a later hit may take.
void FillSkillTargets(CBiology& creature, std::int64_t lSkillId, std::int32_t nObjectType, std::int32_t nHitPoint,
                      const std::shared_ptr<CBiology>& fixedTarget);

class AttackState : public ObjectState,
                    public BulletHitReceiver,
                    public std::enable_shared_from_this<AttackState> {
public:
    explicit AttackState(std::shared_ptr<CBiology> obj);
    ~AttackState() override;
    static Ptr StateFunc(const std::shared_ptr<CBiology>& creature);
    // Every field as the constructor leaves it; a hit-point callback the
    // object installed before calls nothing any more.
    bool Renew(const std::shared_ptr<CBiology>& creature) override;
    bool Reusable() const override { return true; }
    // Kept without creatures: the main target and the skill rows go.
    void Park() override;

    StateID m_StateID() const override { return StateID_Attack; }
    void CheckState(float fTime, float fDeltaTime) override;
    bool PermitState(float fTime, StateID toState) override;
    void StartCommand(float fTime, StateID fromState) override;
    bool PermitCommand(float fTime, StateID toState) override;
    bool CheckInterrupt(float fTime, float fDeltaTime) override;
    void InterruptState(float fTime, float fDeltaTime) override;
    void Destroy() override;

    void RegistEvent(std::int64_t lSkillID, float fTime);

    // ---- time events ----
    void _TimeEvent_PlayEffect(float fTime, float fDelay);
    void _TimeEvent_PlayAction(float fTime, float fDelay);
    void _TimeEvent_StopAction(float fTime, float fDelay);
    void _TimeEvent_HitTarget(float /*fTime*/, float /*fDelay*/) {}
    void _TimeEvent_ExitState(float fTime, float fDelay);
    void _TimeEvent_ExitPlayEffect(float fTime, float fDelay);

    // The hit-point callback the creature's model calls for each animation event.
    void ProcessHitPointFeedback(float fTime, float fDTime, const std::string& strEvent, bool bInterruptState);

    // The effect start of an act: its caster-side effect and move speed.
    void ProcessHitPointCaster(float fTime, float fDTime, const std::string& strEvent, const HitPointFeedback& record);
    // A looping action's hit points start again from the first record.
    void ProcessLoopHitPoint();
    // Moves (or schedules) the end of the lingering hit-point effect.
    void CheckEffectExit(float fTime, float fDelay);
    // The effect of an id on a creature by the skill's attack type: a placed
    // or bound effect's handle; a projectile's bullets (0); else 0. record:
    // the act the effect starts, null for the cast effect.
    std::uint32_t DirectPlayEffect(std::int32_t effectId, CBiology* on, const HitPointFeedback* record);

    // ---- the hit on the targets and the bullets
    // Shows one hit point on the creature's targets (filled for this hit)
    // and applies its reaction to the attacker. bApplySecrets: the results
    // were computed here, not taken from the server.
    void ProcessHitPoint_AllTargets(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                    const std::shared_ptr<CBiology>& mainTarget, bool bApplySecrets);
    void ProcessHitPoint_SingleTarget(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                      const std::shared_ptr<CBiology>& target);
    void DirectHitPoint(std::int32_t effectId, HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& target,
                        const std::shared_ptr<CBiology>& attacker);
    void HitPointEffectPorcess_SingleTarget(std::int32_t effectId, HitPointFeedbackParam& hit,
                                            const std::shared_ptr<CBiology>& target,
                                            const std::shared_ptr<CBiology>& attacker);
    // The hit on one target: the damage shown, the hit effect bound and the
    // target struck in the style of its result.
    void HitPointEffectPorcess_SingleTarget(const std::shared_ptr<CBiology>& target, std::int32_t effectId,
                                            const std::shared_ptr<CBiology>& attacker);
    // The target's reaction: a target without HP is hit to die.
    void UpdateHitPointFeedbackData_SingleTarget(const HitPointFeedbackParam& hit, float fFreezeTime,
                                                 const std::shared_ptr<CBiology>& target);
    void UpdateHitPointFeedbackData_AllTargets(const HitPointFeedbackParam& hit, float fFreezeTime);

    using PassiveMods = std::vector<float>;
    // What one hit point works with: the attacker's and the target side's
    // skill data, the character modulus row (none without the table), the
    // normal-attack answer and whether a passive already applied.
    struct HitWork {
        HitWork() = default;
        HitWork(HitWork&&) = default;
        HitWork& operator=(HitWork&&) = default;
        // Gives its skill data (when no one else holds them) and its modulus
        // list back to the thread's spares, which the next hit's MakeHitWork
        // takes as new.
        ~HitWork();

        std::shared_ptr<CSkillData> attackerSkill;
        std::shared_ptr<CSkillData> targetSkill;
        std::unique_ptr<PassiveMods> mods;
        bool bNormal = false;
        bool bPassiveApplied = false;
        // Results before this index were delivered already (by a chain).
        std::size_t nFirstUndelivered = 0;
        // A replayed server fight had data for this hit: its end is checked.
        bool bOverCheck = false;
        // A malformed formula text lost this hit: nothing is filed or kept.
        bool bLost = false;
    };
    // Fresh skill data for a hit of this state's skill; with the fight, the
    // modulus row and the skill's id and status flag.
    HitWork MakeHitWork(bool bWithFight) const;
    // Makes the thread's spares for a hit before a fight's first blow.
    static void PrepareHitWork();
    // The local calculation of one hit on the creature's targets: the
    // attacking skill's passive, both sides' skill data, the secrets at the
    // start of a hit, then the fight formulas, which file their results on
    // the cast record. A malformed formula text loses this hit only.
    void ResolveLocalHitPoint(HitWork& work, bool bMuchAtt);
    // The attacking skill's passive once more after the hit is shown, unless
    // it applied already.
    void ApplyPassiveAfterHit(HitWork& work);
    // After the results of a hit are filed: delivered at once, kept for
    // verification, and (when computed here) the skills' special attributes.
    // verifyIndex: the hit's number as the verification records it.
    void FinishHitResults(const HitWork& work, bool bServerData, bool bLaterHit, bool bMuchAtt,
                          std::int32_t verifyIndex);
    // A creature bullet fired by this state reached its target.
    void BulletHitNotify(const HitPointFeedback& hitPoint, std::uint32_t uEffectHandle, CBiology& caster,
                         CBiology& target, std::int64_t uSkillID, std::uint32_t uSkillLevel,
                         const SkillCastInfo* castInfo) override;
    void OnHitPoint(const HitPointFeedback& hitPoint, CBiology& caster, CBiology& target, std::int64_t uSkillID,
                    std::uint32_t uSkillLevel);
    // A chained bullet's arrival: the act's cast effect flies on from the
    // caster to the target at the act's move speed, and reports here again.
    // Answers the new bullet's handle (0 without one).
    std::uint32_t OnHitPointEx(const HitPointFeedback& hitPoint, CBiology& caster, CBiology& target,
                               std::int64_t uSkillID, std::uint32_t uSkillLevel);

    // Ends an effect this state started (a manually deleted one) and clears the id.
    static void StopEffect(std::uint32_t& uEffectID);
    void FaceToAttackTarget(std::int32_t nCastType);
    void FaceToAttackTarget(const std::shared_ptr<CBiology>& from, const std::shared_ptr<CBiology>& to);

    // The number of a hit-point event: "HitPoint" 0, "HitPoint2" 2, others -1.
    static std::int32_t GetHitPointIndex(const std::string& strName);
    std::int32_t HitPointCount() const { return m_nHitPointCount; }
    void HitPointCount(std::int32_t n) { m_nHitPointCount = n; }
    std::int32_t HitPointIndex() const { return m_nHitPointIndex; }
    void HitPointIndex(std::int32_t n) { m_nHitPointIndex = n; }

    // ---- secrets and statuses
    // The secrets that fire as a hit starts: the attacking slot's secret,
    // the attacker's defence and dodge secrets and the targets' HP
    // secrets, then the attacker's secret bonuses are recomputed. The
    // targets' HP secrets log an error line unless bLogTargetHeroHP is off
    // (the arena replay adds the same statuses without it).
    void ProcessSecretState_AllTargets(const std::shared_ptr<CBiology>& attacker, bool bLogTargetHeroHP = true);
    // The secrets after one target is hit (nIndex: the targets handled so
    // far in this hit); gathers the skill's critical, parry and miss flags.
    void CheckSecretAddState(std::int32_t nIndex, const std::shared_ptr<CBiology>& attacker,
                             const std::shared_ptr<CBiology>& target, bool& bCrit, bool& bWard, bool& bMiss);
    // After the skill's last act: counts and clears the statuses of a
    // clear type (eSkillSecret_ClearType) on the attacker and the main target.
    void CheckStatusClearByType(std::int32_t nClearType, const std::shared_ptr<CBiology>& attacker,
                                const std::shared_ptr<CBiology>& mainTarget);
    // The statuses a hit on one target adds: the skill's own and target
    // statuses (one card of 100 each), the hero's genius statuses and the
    // statuses the results name.
    void ProcessStatus(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker);
    // Recomputes a fighter's secret bonuses from the statuses it holds.
    static void CheckSecretData(CBiology* creature);
    // The secret poison, counted on every parry, miss and be-attack pass.
    static bool IsAttackStateType(std::int32_t nSpecialType);

    // ---- combos and follow-ups
    // Rolls against the fighters' rates (per mille, or per cent for a chained
    // skill); a rate of 0 or less draws no card. The trigger roll is the card
    // drawn, which the verification records with a chained or unique skill.
    bool CanDoubleHit(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target);
    static bool CanFanJi(const std::shared_ptr<CBiology>& striker, const std::shared_ptr<CBiology>& target);
    bool CanNextSkill(const std::shared_ptr<CBiology>& fighter, std::int32_t& nTriggerRand);
    static bool CanUseUniqueSkill(const std::shared_ptr<CBiology>& attacker, const std::shared_ptr<CBiology>& target,
                                  std::int32_t& nTriggerRand);
    static bool CanTargetUseUniqueSkill(const std::shared_ptr<CBiology>& fighter,
                                        const std::shared_ptr<CBiology>& other, std::int32_t& nTriggerRand);
    // The combo check on the animator's current state: a chain's last act
    // (or an attack on dead targets) ends the attack once played far enough.
    // True keeps the attack from being interrupted.
    bool PlayComboAction(const stage::AnimStateInfo& current);
    // When the attack action starts: whether it strikes twice (IsDoubleHit).
    // bGranted: this action is itself a granted double hit.
    void DecideDoubleHit(bool bGranted);
    // When the attack ends: a counter-attack, a chained or a unique skill, or
    // the fighters' return to their places.
    void FollowUp(float fTime, float fDelay);

    // ---- server-supplied fight modes
    // The running fight's mode, in the order a step tests them.
    static bool IsReplayedServerFight();
    static bool IsArenaFight();
    // The hit's results by fight mode; true when the server-seeded
    // simulation supplied them (the hit's secrets are then not applied).
    bool ObtainHitResults(HitWork& work, bool bMuchAtt);
    // The end-of-hit check of the running mode; a local fight has none.
    void CheckFightOverAfterHit(const HitWork& work);
    // The arena replay's secrets as a hit starts: those of a local hit.
    void ProcessArenaSecretState_AllTargets(const std::shared_ptr<CBiology>& attacker);
    // The status effects the server-seeded data asks to show on the attacker
    // and its targets, and on the red fighters once the hit is shown.
    void ShowServerFightSecretStateEffect();
    void ShowHitPointServerFightSecretStateEffect();
    // The per-target secrets, team secrets and clears of a hit, showing
    // nothing and applying no reaction to the attacker.
    void ProcessArenaHitPoint_AllTargets(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                                         const std::shared_ptr<CBiology>& mainTarget);

    // Hooks that do nothing.
    void SkillRangeCheck(float /*fTime*/, float /*fDelta*/) {}
    void MainAttackTargetPosSync(float /*fTime*/, float /*fDelta*/) {}
    void ChangeCheckEventTime(float /*fTime*/, float /*fDelta*/) {}
    void MainRoleRealyAttackRot() {}

    const std::shared_ptr<const CSkillInfoPair>& SkillInfo() const { return m_skillinfo; }
    const std::shared_ptr<const CSkillPair>& Skill() const { return m_skill; }
    const std::shared_ptr<CBiology>& AttackTarget() const { return m_attacktarget; }

    bool bHaveCrit = false;
    bool bHaveWard = false;
    bool bHaveMiss = false;
    stage::Vector3 m_vPushDir{0.0f, 0.0f, 0.0f};
    bool IsDoubleHit = false;
    std::int32_t DoubleHitIndex = 0;
    bool m_bStartCheckInterrupt = false;
    bool m_bExitedAttackState = false;
    std::uint32_t m_uPlayEffectID = 0;
    std::uint32_t m_uHitPointEffectID = 0;
    std::int32_t m_iLoopCount = 0;
    std::int32_t m_iComboIndex = 0;
    std::int32_t m_iCasterComboIndex = 0;
    stage::Vector2 aimPos{0.0f, 0.0f};
    stage::Rotation dq = stage::Rotation::Identity();
    stage::Rotation sq = stage::Rotation::Identity();
    bool bFired = false;
    std::int64_t m_lSkillID = 0;
    // The presenting row of a custom skill is long-range.
    bool m_bCustomLongRange = false;
    bool m_bHasCustomSkill = false;

    // ---- skill data and passives
    // The attacker's skill data of this cast: its slot's, defence and dodge
    // skills' contributions (added to what the record holds), a damage factor
    // of at least 1, the special-weapon bonus and the slot's attribute set.
    void CheckSkillData(CSkillData& skillData);
    // The steps of CheckSkillData over one fighter's other data and one
    // attack slot, shared with the verified fight so both compute the same
    // numbers: lHeroID is the hero's id (0 for no hero), bSpeWeaponFighter
    // whether the fighter may carry the special-weapon bonus;
    // bLogNamedSlotOnly logs a mismatched slot only when it names a skill.
    static void PrepareSkillData(CSkillData& skillData, const CCharOtherData& other, CCharSkillOther* slot,
                                 std::int64_t lHeroID, bool bSpeWeaponFighter, bool bLogNamedSlotOnly);
    // The target side's: the main target's slot, defence and dodge skills.
    void CheckSkillData_Target(CSkillData& skillData);
    // Adds one skill's contribution; a missing row or custom skill adds nothing.
    static void CheckSkillDataByID(CSkillData& skillData, std::int64_t lSkillID, std::int32_t nLevel,
                                   std::int32_t nSecretID, std::int32_t nSecretLevel);
    // Adds only the ward and dodge lines of one skill (and its act count).
    static void CheckSkillTargetDataByID(CSkillData& skillData, std::int64_t lSkillID, std::int32_t nLevel);
    // Lets the formulas apply the skills' special attributes.
    void ProcessSkillSpeAttr();
    // A percentage condition holds when its value is at least the card (0 to 99).
    static bool PassiveConditionHolds(const CSpecialPassivePair& row, std::int32_t nCard);
    // The condition against the first card of a fresh 100-card deck.
    static bool CanConditionPassive(const CSpecialPassivePair& row);
    // The chained fighters of a single target: its side of the running
    // fight's phalanx, up to nNeed places, the target itself left out; all
    // under key 0, or (bNext) one per place keyed by the place.
    using ChainTargets = stage::OrderedMap<std::int32_t, std::vector<std::uint64_t>>;
    static void FillTargetsByPassiveEffect(std::int32_t nNeed, bool bNext, const std::shared_ptr<CFormularData>& target,
                                           ChainTargets& chain);
    // Shakes the main camera, the less the farther from the main role the
    // hit at x, z is; nothing without a main role.
    static void ShakeCamera(float x, float z, float fTime);
    // The attacking skill's passive: instant kill (sets bApplied), faster
    // attack, or a chain over further fighters.
    void ApplyPassive(bool& bApplied, const std::shared_ptr<CSkillData>& skillData, bool bNormalAttack,
                      const PassiveMods* fMods);
    // One chained hit on the fighters of the list, delivered at fTime.
    void ApplyPassive_Signle(const std::vector<std::uint64_t>& uids, float fTime,
                             const std::shared_ptr<CSkillData>& skillData, bool bNormalAttack, const PassiveMods* fMods);
    // The hit monster's reflect passive onto the attacker.
    static void ApplyPassive(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker,
                             float fValue);
    // The attacking skill's heal passive, rolled once for a hit target.
    void ApplyPassive_AddHP(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker);
    // Deals an amount from the target back to the attacker as a status
    // tick; a negative amount heals.
    static void ReturnDamage(const std::shared_ptr<CBiology>& target, const std::shared_ptr<CBiology>& attacker,
                             float fValue);

private:
    bool IsLongRange() const;
    bool TargetsOwnSide() const;
    void MoveToAim();
    // The end of the follow-up chain: the fighters are reset for their next
    // turn and go back to their places.
    void FollowUpTail(float fTime, float fDelay, bool bInCounter, bool bUnique);
    // The main target hits back with its counter skill; the state's creature
    // and main target swap. bClearTargets: its target list is emptied first.
    void CounterWithTarget(bool bClearTargets);
    // The hit shown on the creature's targets (bShow) with their secrets.
    void HitAllTargets(HitPointFeedbackParam& hit, const std::shared_ptr<CBiology>& attacker,
                       const std::shared_ptr<CBiology>& mainTarget, bool bApplySecrets, bool bShow);

    std::shared_ptr<const CSkillInfoPair> m_skillinfo;
    std::shared_ptr<const CSkillPair> m_skill;
    std::shared_ptr<CBiology> m_attacktarget;
    std::int32_t m_nHitPointCount = 0;
    std::int32_t m_nHitPointIndex = -1;
    // The key the model's hit-point callback carries: the callback calls
    // the state only while the state listens under it (from its making or
    // renewal until it is kept or ends).
    std::uint64_t m_uHitPointKey = 0;
};
