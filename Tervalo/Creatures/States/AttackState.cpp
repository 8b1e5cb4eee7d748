/*
 * Runs a creature's attack from the cast to the exit. StartCommand finds the skill's rows, and
 * RegistEvent hooks the model's hit-point callback and schedules the effect, the action and the
 * exit. Each hit-point event reaches ProcessHitPointFeedback, which either starts a caster effect
 * or gathers targets, obtains results and deals them out. The planned end and InterruptState both
 * run _TimeEvent_ExitState; m_bExitedAttackState then tells PermitState and PermitCommand that the
 * creature may leave. State objects can be reused through Park and Renew, so a changing key
 * separates one cast's callbacks from the next.
 */
#include "Tervalo/Creatures/States/AttackState.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>
#include <vector>

#include "Fight/CCharOtherData.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Effect/EffectObject.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/math/KeyedCurve.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Tervalo/Creatures/States/EndAttackState.h"
#include "Tervalo/Creatures/States/GuideState.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CSkillInfoPair.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Records/HitPointFeedback.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace creature_states;

namespace {

bool IsOneOf(std::int32_t hash, std::initializer_list<std::int32_t> hashes) {
    for (const std::int32_t h : hashes) {
        if (h == hash) return true;
    }
    return false;
}

bool IsFightMonster(CBiology& c) { return c.IsBaseMonster(); }

// The attack states a model's hit-point callback may call, by the key the
// callback carries: the callback holds the state by a plain pointer and its
// key (small enough for the callback to be kept in place, without an
// allocation), and calls it only while the pair is listed.
std::vector<std::pair<std::uint64_t, const AttackState*>>& HitPointListeners() {
    static std::vector<std::pair<std::uint64_t, const AttackState*>> listeners = [] {
        std::vector<std::pair<std::uint64_t, const AttackState*>> list;
        // Room for 64 states is set aside up front; more still fit, at the price of a
        // reallocation.
        list.reserve(64);
        return list;
    }();
    return listeners;
}

std::uint64_t Listen(const AttackState* state) {
    static std::uint64_t uLastKey = 0;
    // The counter is raised before use, so the first key is 1 and 0 is left to mean that a state
    // is not listening. Keys are not used again.
    HitPointListeners().emplace_back(++uLastKey, state);
    return uLastKey;
}

// The key is set to 0, so a second call does nothing; this matters when Park is followed by the
// destructor.
void StopListening(std::uint64_t& uKey) {
    if (uKey == 0) return;
    auto& listeners = HitPointListeners();
    for (auto& entry : listeners) {
        if (entry.first != uKey) continue;
        // The last entry fills the gap, which changes the order: removing key 1 from 1, 2, 3
        // leaves 3, 2. Lookups go by key, so the order carries no meaning.
        entry = listeners.back();
        listeners.pop_back();
        break;
    }
    uKey = 0;
}

bool Listening(std::uint64_t uKey, const AttackState* state) {
    for (const auto& [key, listener] : HitPointListeners()) {
        // The key decides, not the address: a state reused at the same place has a new key, and a
        // callback with the old one finds no entry.
        if (key == uKey) return listener == state;
    }
    return false;
}

}  // namespace

namespace creature_states {
void RegisterAttackStates() {
    ObjectState::RegisterStateFunc(StateID_Guide, &GuideState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Attack, &AttackState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_EndAttack, &EndAttackState::StateFunc);
}
}  // namespace creature_states

AttackState::AttackState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    if (m_obj) m_aimStateID = StateID_Attack;
    m_uHitPointKey = Listen(this);
}

AttackState::~AttackState() { StopListening(m_uHitPointKey); }

// Brings a kept object back to the condition of a new one. A field that belongs to one cast has to
// be reset here too, or its value leaks into the next cast.
bool AttackState::Renew(const std::shared_ptr<CBiology>& creature) {
    RenewBase(creature);
    if (m_obj) m_aimStateID = StateID_Attack;
    bHaveCrit = bHaveWard = bHaveMiss = false;
    m_vPushDir = stage::Vector3{0.0f, 0.0f, 0.0f};
    IsDoubleHit = false;
    DoubleHitIndex = 0;
    m_bStartCheckInterrupt = false;
    m_bExitedAttackState = false;
    m_uPlayEffectID = 0;
    m_uHitPointEffectID = 0;
    m_iLoopCount = 0;
    m_iComboIndex = 0;
    m_iCasterComboIndex = 0;
    aimPos = stage::Vector2{0.0f, 0.0f};
    dq = sq = stage::Rotation::Identity();
    bFired = false;
    m_lSkillID = 0;
    m_bCustomLongRange = false;
    m_bHasCustomSkill = false;
    m_skillinfo.reset();
    m_skill.reset();
    m_attacktarget.reset();
    m_nHitPointCount = 0;
    // -1 means that no hit point has been reached; 0 is already a real index.
    m_nHitPointIndex = -1;
    // The old key goes before the new one is taken, so a callback left in a model by the earlier
    // cast can no longer reach this state.
    StopListening(m_uHitPointKey);
    m_uHitPointKey = Listen(this);
    return true;
}

// Stops the callbacks and lets go of the target and the rows, so an object kept for reuse does not
// hold them alive. The other fields wait for Renew.
void AttackState::Park() {
    StopListening(m_uHitPointKey);
    m_attacktarget.reset();
    m_skill.reset();
    m_skillinfo.reset();
}

ObjectState::Ptr AttackState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<AttackState>(creature);
}

// ---- the command ----

void AttackState::StartCommand(float fTime, StateID /*fromState*/) {
    // Cleared before any return below, so a failed start does not go on with the skill of an
    // earlier cast.
    m_skill.reset();
    m_skillinfo.reset();
    m_bHasCustomSkill = false;
    m_bCustomLongRange = false;
    if (!m_obj) return;
    CBiology& c = *m_obj;
    if (c.GetAttackStage() == eAttackStage_WaitGestureSkillEnd) c.SetAttackStage(eAttackStage_WaitInput);
    if (GlobleConfig::m_bLogAllState && IsFightMonster(c)) DebugCustom::Log("士兵Step7");
    m_nHitPointIndex = -1;
    m_iComboIndex = 0;
    m_iCasterComboIndex = 0;
    DoubleHitIndex = 0;
    // The target is fixed for the whole cast here. Later hits of a combo use this copy even if the
    // creature's own target has changed.
    m_attacktarget = c.Target();

    c.m_SkillCastInfo.m_fBeginTime = fTime;
    const std::int64_t castId = c.m_SkillCastInfo.uSkillID;
    // No event is scheduled on this path or on the failures below; CheckState then leaves the
    // attack once it finds its event list empty.
    if (castId == GlobleConfig::s_nInvalidSkillID) return;
    std::int64_t tableId = castId;
    // A custom skill has no rows of its own and borrows those of its icon id. With cast id 900001
    // and icon 12, the rows are those of 12, while m_lSkillID stays 900001.
    if (const std::optional<std::int32_t> icon = GameCustomSkillMgr::GetInstance().GetCustomSkillIcon(castId)) {
        m_bHasCustomSkill = true;
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(castId);
        m_bCustomLongRange = custom != nullptr && custom->bIsLongRange;
        tableId = *icon;
    }
    const auto& skills = CSkillTable::Instance();
    m_skill = skills ? skills->GetSkillPair(static_cast<std::int32_t>(tableId)) : nullptr;
    if (!m_skill) {
        DebugCustom::LogWarning(stage::Format("Can`t find skill info! ID:{0} BY Skill.csv", castId));
        return;
    }
    const auto& infos = CSkillInfoTable::Instance();
    m_skillinfo = infos ? infos->GetSkillInfoPair(static_cast<std::int32_t>(tableId)) : nullptr;
    if (!m_skillinfo) {
        DebugCustom::LogWarning(stage::Format("Can`t find skill info! ID: {0} BY SkillInfo.csv", tableId));
        return;
    }
    m_lSkillID = castId;
    m_iLoopCount = static_cast<std::int32_t>(m_skillinfo->m_uAttackActionLoopCount);
    // Only a player is turned towards its target at the start, and before the events are
    // registered, so the action begins with the new facing.
    if (c.IsPlayer() && m_attacktarget) {
        const stage::Vector3 from = c.GetPos(), to = m_attacktarget->GetPos();
        c.SetNewRot(MathEx::CalDirection(to.x, to.z, from.x, from.z));
    }
    RegistEvent(castId, fTime);
}

void AttackState::RegistEvent(std::int64_t lSkillID, float fTime) {
    if (m_obj) {
        DynamicEntity* e = m_obj->GetEntity().get();
        GameObjectHelper* helper = e ? e->GetObjectHelper() : nullptr;
        // Without a model helper nothing is scheduled, not even the exit.
        if (!helper) return;
        // The model may outlive the state: the callback calls nothing once
        // the state object is gone or kept for another cast.
        helper->SetCallBackOnHitPoint(
            [self = this, key = m_uHitPointKey](float t, float d, const std::string& name, bool bInterrupt) {
                if (Listening(key, self)) self->ProcessHitPointFeedback(t, d, name, bInterrupt);
            });
    }
    // Events of an earlier cast have to go first, or its exit could end this one.
    ClearTimeEvent();
    if (lSkillID == 0) return;
    if (!m_skillinfo) {
        DebugCustom::LogWarning(stage::Format("Can`t find skill info! ID:{0}", lSkillID));
        return;
    }
    const CSkillInfoPair& info = *m_skillinfo;
    if (info.m_ncastEffect != 0) {
        AddTimeEvent(fTime + info.m_fcastEffectBeginTime, static_cast<EventFunction>(&AttackState::_TimeEvent_PlayEffect));
    }
    if (!info.m_strcastAction.empty()) {
        AddTimeEvent(fTime + info.m_fcastActionBeginTime, static_cast<EventFunction>(&AttackState::_TimeEvent_PlayAction));
    }
    if (m_obj && !info.m_strBodyScaleChange.empty() && info.m_BodyScaleEffect.m_CurvePoints &&
        !info.m_BodyScaleEffect.m_CurvePoints->empty()) {
        const auto& points = *info.m_BodyScaleEffect.m_CurvePoints;
        // The scale runs for the distance between the first and the last key: keys from 0.2 to 1.0
        // give 0.8 s counted from fTime. A span that is not positive leaves the two times alone,
        // but the curve is still handed over.
        const float span = points.back().m_fTime - points.front().m_fTime;
        if (span > 0.0f) {
            m_obj->m_fCurveScaleStartTime = fTime;
            m_obj->m_fCurveScaleEndTime = fTime + span;
        }
        // The list order stands; a later key at an equal time replaces the earlier.
        auto curve = std::make_shared<stage::KeyedCurve>();
        for (const CurvePoint& p : points) curve->AddKey(stage::KeyedCurve::Key{p.m_fTime, p.m_fValue, 0.0f, 0.0f});
        m_obj->ScaleAnimationCurve(curve);
    }
    // The exit comes after all loops of the action. With a start at 10.0, a begin time of 0.2 and
    // two loops of 1.5 s, it is due at 13.2.
    AddTimeEvent(fTime + info.m_fcastActionBeginTime +
                     info.m_fcastActionDuration * static_cast<float>(info.m_uAttackActionLoopCount),
                 static_cast<EventFunction>(&AttackState::_TimeEvent_ExitState));
    // Checked at once, so events due at the start time do not wait for the first CheckState.
    _CheckEvent(fTime, 0.0f);
}

// ---- the time events ----

void AttackState::_TimeEvent_PlayEffect(float /*fTime*/, float /*fDelay*/) {
    // One effect id is kept, so a running effect is stopped before its id is overwritten;
    // otherwise nothing could end it later.
    StopEffect(m_uPlayEffectID);
    if (!m_obj || !m_skillinfo || m_skillinfo->m_ncastEffect == 0) return;
    m_uPlayEffectID = DirectPlayEffect(m_skillinfo->m_ncastEffect, m_obj.get(), nullptr);
}

void AttackState::_TimeEvent_PlayAction(float /*fTime*/, float /*fDelay*/) {
    ActionSpec spec;
    spec.CrossTime(0.2f);
    if (m_skillinfo) {
        spec.CallbackTime(m_skillinfo->m_fcastActionDuration).Full(m_skillinfo->m_strcastAction);
    } else {
        DebugCustom::LogError("m_skillinfo == null");
    }
    // Set after the table's action name, so that it takes its place.
    if (CommonDefine::m_bComCore) spec.Full(GlobleConfig::s_strAttack);
    const bool bLoop = m_skillinfo && m_skillinfo->m_uAttackActionLoopCount > 1;
    spec.Mode(bLoop ? stage::ClipState::kLoop : stage::ClipState::kOnce);
    if (!m_obj) {
        DebugCustom::LogError("m_obj == null");
        return;
    }
    spec.Hook(&CBiology::BattleSync);
    const CBiology::ActionPtr action = MakeAction(m_obj, spec);
    // Takes back the trigger that CheckInterrupt sets when a combo clip follows, so the new action
    // does not start with an old one.
    SetAnimOnceTrigger(m_obj, false);
    IsDoubleHit = false;
    const std::shared_ptr<CFormularData> data = m_obj->GetFormularData();
    CCharOtherData* other = data ? data->m_charother.get() : nullptr;
    const bool bGranted = other && other->m_bDoubleHit;
    // The choice has to be made before the action is synchronised, because the flag is passed
    // along with it. A skill with listed actions counts as a double hit whatever was decided here.
    DecideDoubleHit(bGranted);
    if (m_skill && !m_skill->m_lstAction.empty()) IsDoubleHit = true;
    if (m_skill) {
        const auto type = static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(m_skill->m_strSkilObjectType));
        SyncSkillAction(*m_obj, action, IsDoubleHit, m_skill->m_nID, type);
    } else {
        m_obj->SyncAction(action, IsDoubleHit, nullptr);
    }
    // The grant is used up by this action; left set, it would also count for the next one.
    if (bGranted && other) other->m_bDoubleHit = false;
}

void AttackState::_TimeEvent_StopAction(float /*fTime*/, float /*fDelay*/) {
    if (!m_obj || !m_skillinfo) return;
    ActionSpec spec;
    spec.CrossTime(0.2f)
        .CallbackTime(m_skillinfo->m_fbeattackActionDuration)
        .Full(m_skillinfo->m_strEndAttackAction)
        .Mode(stage::ClipState::kOnce)
        .Hook(&CBiology::BattleSync);
    const CBiology::ActionPtr action = MakeAction(m_obj, spec);
    if (!m_obj->holdWeapon()) {
        m_obj->SyncHoldFlag(true);
        // Changed on the action before it is handed to SyncAction, and only when the creature was
        // not holding its weapon yet.
        action->eevttime_percent = 0.0f;
    }
    m_obj->SyncAction(action, false, nullptr);
}

// The common end of the attack, reached on schedule or through InterruptState. It unhooks the
// callback, stops both effects, chooses the next state and moves the attack stage on.
void AttackState::_TimeEvent_ExitState(float fTime, float fDelay) {
    if (m_obj && GlobleConfig::m_bLogAllState && IsFightMonster(*m_obj)) DebugCustom::Log("士兵Step8");
    if (GlobleConfig::m_bLogAttackInfo) DebugCustom::LogError("ExitState ");
    if (m_obj) {
        DynamicEntity* e = m_obj->GetEntity().get();
        // Removed from the model, so hit points of the clip that is still playing no longer
        // arrive.
        if (GameObjectHelper* helper = e ? e->GetObjectHelper() : nullptr) helper->SetCallBackOnHitPoint(nullptr);
        if (GlobleConfig::m_bLogAction && m_obj->IsMainRole()) {
            DebugCustom::LogWarning(stage::Format("SkillID={0}退出攻击状态,Time={1}", m_lSkillID, fTime));
        }
        if (auto* monster = dynamic_cast<CMonster*>(m_obj.get())) monster->ResetActCount();
    }
    m_bExitedAttackState = true;
    m_nHitPointIndex = -1;
    --m_iLoopCount;
    StopEffect(m_uPlayEffectID);
    StopEffect(m_uHitPointEffectID);
    // Tells PermitCommand that the attack has been wound up, so it does not restore the battle
    // stance a second time.
    bFired = true;
    // A skill with an end action passes through the end state; the others go straight back to the
    // battle state.
    m_aimStateID = m_skillinfo && !m_skillinfo->m_strEndAttackAction.empty() ? StateID_EndAttack : StateID_BattleIng;
    if (!m_obj) return;
    // Only a creature still waiting for this attack to end moves on to the next stage and is sent
    // the battle command.
    if (m_obj->GetAttackStage() == eAttackStage_WaitAttackEnd) {
        m_obj->SetAttackStage(eAttackStage_WaitRotateEnd);
        m_obj->PushCommand(StateID_BattleIng);
    }
    FollowUp(fTime, fDelay);
}

void AttackState::_TimeEvent_ExitPlayEffect(float fTime, float fDelay) {
    if (GlobleConfig::m_bLogAttackInfo) DebugCustom::LogError("try  _TimeEvent_ExitPlayEffect");
    // The stage shows whether the attack is still waiting for its end. If it has moved on, a late
    // event must not interrupt anything.
    if (!m_obj || m_obj->GetAttackStage() != eAttackStage_WaitAttackEnd) return;
    const std::string frame = std::to_string(stage::FrameClock::GetInstance().FrameCount());
    if (m_obj->m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID) {
        DebugCustom::LogError("InterruptState1 " + std::to_string(m_obj->m_SkillCastInfo.uSkillID) + "Frame " + frame);
    } else {
        DebugCustom::LogError("InterruptState1 Frame " + frame);
    }
    InterruptState(fTime, fDelay);
}

// ---- the hit points ----

void AttackState::ProcessHitPointFeedback(float fTime, float fDTime, const std::string& /*strEvent*/,
                                          bool /*bInterruptState*/) {
    // Set before the checks below, so even an event without any effect opens the way for
    // CheckInterrupt.
    m_bStartCheckInterrupt = true;
    if (!m_obj || !m_skillinfo) return;
    DynamicEntity* e = m_obj->GetEntity().get();
    GameObjectHelper* helper = e ? e->GetObjectHelper() : nullptr;
    if (!helper) return;
    CBiology& c = *m_obj;
    const CSkillInfoPair& info = *m_skillinfo;
    bool bNormal = false;
    if (CMainRole* role = c.IsMainRole() ? AsMainRole(c) : nullptr) {
        bNormal = c.m_SkillCastInfo.uSkillID != GlobleConfig::s_nInvalidSkillID &&
                  role->IsNormalAttack(c.m_SkillCastInfo.uSkillID);
    }
    bool bMultiAct = false;
    // Two or more listed actions make the attack a combo, whatever was decided when the action
    // began.
    if (m_skill && m_skill->m_lstAction.size() >= 2) {
        IsDoubleHit = true;
        bMultiAct = true;
    } else {
        bMultiAct = IsDoubleHit || bNormal;
        if (!bMultiAct) {
            m_iComboIndex = 0;
            ProcessLoopHitPoint();
        }
    }
    // The event is the component's current record, not the arguments.
    const GameObjectHelper::ActionRecord record = helper->GetActionRecord();
    const std::string& name = record.m_strActionFuncName;
    // In a combo the hit index runs one behind, because the effect's start event has already
    // advanced the combo index. The start at index 0 raises it to 1, and the hit that follows
    // reads reaction 0. The lower bound covers a hit that comes before any start.
    const std::int32_t hitIndex = bMultiAct ? std::max(m_iComboIndex - 1, 0) : 0;
    const HitPointFeedback* fx = info.FXStartFeedBackRecord(name, m_iComboIndex);
    const HitPointFeedbackParam* hit = info.HasHitPointFeedbackRecord(name, hitIndex);
    helper->SetLastProcessedActionRecord(record.m_fActionProcessTime, name);

    bool bFollow = bMultiAct;
    if (!hit) {
        // An event that is neither a hit nor an effect start is ignored, and no effect is started
        // against a dead target.
        if (!fx || c.IsTargetDie()) return;
        ProcessHitPointCaster(fTime, fDTime, name, *fx);
    } else {
        // Counts the hits from 1, so bLater is false for the first. Without a combo a second hit
        // event returns below before it deals anything.
        ++DoubleHitIndex;
        const bool bLater = DoubleHitIndex > 1;
        if (!IsDoubleHit && bLater) return;
        ++m_nHitPointCount;
        m_nHitPointIndex = GetHitPointIndex(hit->m_strEventName);
        c.StopCastRangeEffect();
        const std::int32_t objType =
            m_skill ? static_cast<std::int32_t>(CSkillTable::GetSkilObjectType(m_skill->m_strSkilObjectType)) : 0;
        const bool bMuchAtt = m_skill && CSkillTable::IsMuchAtt(objType);
        // The row's act count is the upper limit: with 2 acts, a third hit is logged and dropped.
        if (m_skill && DoubleHitIndex > m_skill->GetActCount()) {
            const std::string acts = std::to_string(m_skill->GetActCount());
            DebugCustom::LogError("DoubleHitIndex > actcnt, src:" + acts + ", skillid:" + std::to_string(m_skill->m_nID) +
                                  ", DoubleHitIndex:" + std::to_string(DoubleHitIndex) + ", actcnt:" + acts);
            return;
        }
        // Stays empty for the first hit and for attacks on many targets, which leaves the choice
        // to FillSkillTargets. Later hits on a single target stay with the target of the cast.
        std::shared_ptr<CBiology> fixed;
        if (bLater && !bMuchAtt) {
            if (!m_attacktarget) {
                DebugCustom::LogError("doublehit, target is die");
                return;
            }
            // An earlier hit of this cast may fell the target (the damage and
            // miss rolls decide which hit does): the rest of the combo has
            // nothing to strike, as the effect start finds above, and is no fault.
            if (m_attacktarget->IsDied()) return;
            fixed = m_attacktarget;
        }
        FillSkillTargets(c, m_skill ? m_skill->m_nID : 0, objType, m_nHitPointIndex, fixed);
        Fight* fight = GameState::GetInstance().RunningFight();
        // The skill's value is offered to the attributes without an
        // attribute block here, which changes nothing; the bullet path applies it.
        HitWork work = MakeHitWork(fight != nullptr);
        // A projectile's bullets resolve the hit when they arrive.
        if (info.m_eAttackType != eSkillInfo_attackType::eattackType_ZiDan) {
            // The table's record stays as loaded; this hit's copy carries the caster flag.
            HitPointFeedbackParam shown = *hit;
            // Every mode needs the running fight for its results.
            bool bServerData = false;
            if (fight) {
                bServerData = ObtainHitResults(work, bMuchAtt);
                // The last argument numbers the hits from 0, so the first hit passes 0. A hit
                // marked as lost skips this step but is still shown below.
                if (!work.bLost) FinishHitResults(work, bServerData, bLater, bMuchAtt, DoubleHitIndex - 1);
            }
            ProcessHitPoint_AllTargets(shown, m_obj, m_attacktarget, !bServerData);
            if (bServerData) ShowHitPointServerFightSecretStateEffect();
            // Cleared once the results have been shown, so those of the next hit do not line up
            // behind them.
            c.m_SkillCastInfo.ClearResults();
            ApplyPassiveAfterHit(work);
        }
        // Outside the projectile test on purpose of order: the over check comes after the results
        // have been dealt out, and also runs when bullets will resolve the hit later.
        CheckFightOverAfterHit(work);
        // A later hit that has used up all reactions restores the battle stance: with 3 reactions
        // this happens from combo index 3 on.
        if (bLater && m_iComboIndex >= static_cast<std::int32_t>(info.m_listHitPointReAction.size())) {
            c.RestoreComboeBattle(fTime, fDTime, m_iComboIndex);
        }
        if (!fx) return;
        bFollow = bLater;
    }
    if (GlobleConfig::m_bLogAttackInfo) {
        DebugCustom::LogError("注册" + fx->m_strClipName + " " + fx->m_strPlayEffectEventName);
    }
    // fx cannot be null from here on, since both branches above return without it. A hit delays
    // the exit check only from the second one of the cast; an effect start does so in a combo or a
    // normal attack.
    if (bFollow) CheckEffectExit(fTime, fx->m_fTimeEffectCastToMove);
    // Reached only by events with an effect record, so a hit without one does not move the index.
    ++m_iComboIndex;
}

void AttackState::ProcessLoopHitPoint() {
    if (!m_skillinfo || m_skillinfo->m_uAttackActionLoopCount < 2) return;
    const auto count = static_cast<std::int32_t>(m_skillinfo->m_listHitPointReAction.size());
    // Wraps the index into the list of reactions: with 3 reactions, 4 becomes 1. The test keeps an
    // empty list from causing a division by zero.
    if (count > 0) m_iComboIndex %= count;
}

void AttackState::ProcessHitPointCaster(float fTime, float fDTime, const std::string& strEvent,
                                        const HitPointFeedback& record) {
    // An attack that is not a combo starts one caster effect. A second start event ends the attack
    // instead of repeating it.
    if (!IsDoubleHit && m_iCasterComboIndex >= 1) {
        InterruptState(fTime, fDTime);
        DebugCustom::LogError("中断非正常连击");
        return;
    }
    std::int32_t effectId = 0;
    if (m_skillinfo && m_skillinfo->HasActionNameRecord(strEvent, effectId, m_iCasterComboIndex)) {
        StopEffect(m_uHitPointEffectID);
        // The main role's effect is placed on its target when there is one; in all other cases it
        // is placed on the caster. The caller has already checked m_obj.
        CBiology* on = m_obj->IsMainRole() && m_obj->Target() ? m_obj->Target().get() : m_obj.get();
        m_uHitPointEffectID = DirectPlayEffect(effectId, on, &record);
        ++m_iCasterComboIndex;
    } else {
        DebugCustom::LogError("strPlayEffectEvent has not record");
    }
    m_obj->SetMoveSpeed(record.m_fMoveSpeed);
}

void AttackState::CheckEffectExit(float fTime, float fDelay) {
    const auto fun = static_cast<EventFunction>(&AttackState::_TimeEvent_ExitPlayEffect);
    // A pending exit check is moved rather than joined by a second one. With a delay of 0.8, an
    // event at 10.0 sets it to 10.8, and another at 10.5 moves it to 11.3.
    if (!ChangeEventTime(fTime + fDelay, fun)) AddTimeEvent(fTime + fDelay, fun);
}

// Removes the hit-point name from the event's name and reads the rest as a number. The name alone
// gives 0, the name followed by 3 gives 3, and an event without the name gives -1.
std::int32_t AttackState::GetHitPointIndex(const std::string& strName) {
    const std::string& key = GameObjectHelper::m_HitPointName;
    const std::size_t at = strName.find(key);
    if (strName.empty() || at == std::string::npos) return -1;
    std::string rest = strName;
    rest.erase(at, key.size());
    if (rest.empty()) return 0;
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    // The whole rest must be a number: digits followed by other characters are refused too.
    if (ec != std::errc{} || end != rest.data() + rest.size()) {
        // An asset fault: the event is not one of the numbered hit points.
        DebugCustom::LogWarning("the hit-point event \"" + strName + "\" has no number; it is not a hit point");
        return -1;
    }
    return n;
}

// ---- the state machine ----

void AttackState::CheckState(float fTime, float fDeltaTime) {
    // Events run first and may remove themselves. With none left the attack has nothing more to
    // wait for, which is also the way out of a cast that scheduled nothing.
    _CheckEvent(fTime, fDeltaTime);
    if (m_lstTimeEventHelper.empty()) {
        m_aimStateID = StateID_BattleIng;
        m_bExitedAttackState = true;
    }
}

// Needs m_obj; both callers have tested it.
void AttackState::MoveToAim() {
    m_obj->MoveToPos(aimPos.x, aimPos.y, eCM_mouse, -1, StopFindPathFunction{}, false);
    m_aimStateID = StateID_Move;
}

bool AttackState::PermitState(float /*fTime*/, StateID toState) {
    if (m_bExitedAttackState) {
        StopEffect(m_uPlayEffectID);
        // A position of 0, 0 means that no move is waiting. A stored one takes precedence: it is
        // started, and a change to any state other than moving is refused.
        if (m_obj && (aimPos.x != 0.0f || aimPos.y != 0.0f)) {
            MoveToAim();
            if (toState != StateID_Move) return false;
        }
    }
    return m_bExitedAttackState;
}

bool AttackState::PermitCommand(float /*fTime*/, StateID toState) {
    if (!m_obj) return m_bExitedAttackState;
    CBiology& c = *m_obj;
    // bRestore asks for a return to the battle stance if the attack is over; bGeneral lets the
    // command go through the forced-exit rules below.
    bool bRestore = true;
    bool bGeneral = true;
    if (c.IsPlayer() || c.IsMainRole()) {
        if (toState == StateID_Strike) return false;
        if (toState == StateID_Riding) {
            bRestore = false;
            bGeneral = false;
        } else if (toState == StateID_Move) {
            CMainRole* role = AsMainRole(c);
            if (!role) {
                // When the creature is not itself the main role, the normal-attack question goes
                // to the current main role instead.
                if (auto main = MainRole()) role = AsMainRole(*main);
            }
            // A normal attack gives way to a move at once, without the steps below; other skills
            // have to reach their exit first.
            if (m_skillinfo && role && role->IsNormalAttack(m_skillinfo->m_nID)) return true;
            bGeneral = false;
        }
    } else if (toState == StateID_Riding) {
        bRestore = false;
        bGeneral = false;
    }
    if (bGeneral) {
        // These three end the attack by force. They also skip the battle stance, which would get
        // in the way of the state that follows. Players never get here with a strike, as it is
        // refused above.
        if (toState == StateID_Strike || toState == StateID_Die || toState == StateID_Reving) {
            m_bExitedAttackState = true;
            bRestore = false;
        }
        // A dying fighter must not leave the fight's time stopped or its own playback speeded up,
        // so both are set back.
        if (toState == StateID_Die && IsFightMonster(c)) {
            if (GameState::GetInstance().IsFightPaused()) GameState::GetInstance().ResetTimeManger(false);
            if (c.FastSecondAttack()) c.SetFastPlaySpeed(0.0f);
        }
    }
    if (m_bExitedAttackState) {
        StopEffect(m_uPlayEffectID);
        if (bRestore && !bFired) c.RestoreBattling(0.0f, 0.0f);
    }
    // Stored even if the command is refused now, so PermitState can start the move after the
    // attack has ended. A move from another control mode clears an older destination.
    if (toState == StateID_Move) aimPos = c.controlMode == eCM_mouse ? c.aimPoint : stage::Vector2{0.0f, 0.0f};
    if ((aimPos.x != 0.0f || aimPos.y != 0.0f) && m_bExitedAttackState) MoveToAim();
    return m_bExitedAttackState;
}

// The custom flag counts only while the cast is a custom skill; either source is enough.
bool AttackState::IsLongRange() const {
    return (m_skill && m_skill->m_bIsLongRange) || (m_bHasCustomSkill && m_bCustomLongRange);
}

bool AttackState::TargetsOwnSide() const {
    // By the row's kind of target objects (a bare id would be read as a kind).
    if (!m_skill) return false;
    const auto objects = CSkillTable::GetSkilObjectType(m_skill->m_strSkilObjectType);
    return CSkillTable::IsAvail(static_cast<std::int32_t>(objects));
}

bool AttackState::CheckInterrupt(float fTime, float fDeltaTime) {
    // Before the first hit-point event the animator may still be blending into the attack, so its
    // clips are not judged yet.
    if (!m_obj || !m_bStartCheckInterrupt) return false;
    CBiology& c = *m_obj;
    const bool bStrikePending = m_command && m_command->m_StateID() == StateID_Strike;
    DynamicEntity* e = c.GetEntity().get();
    stage::StateAnimator* animator = e ? e->GetAnimator() : nullptr;
    if (!animator) return false;
    const stage::AnimStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    const stage::AnimStateInfo next = animator->GetNextAnimatorStateInfo(0);
    using H = AnimatorHasID;
    bool bCombo = false;
    if (c.IsMonster()) {
        auto* monster = dynamic_cast<CMonster*>(&c);
        // Combo actions are tried for red monsters and for any monster in an arena fight. This
        // comes before the strike test, so it also runs when a strike is about to end the attack.
        if ((monster && monster->IsRed()) || IsArenaFight()) bCombo = PlayComboAction(current);
    }
    if (bStrikePending) {
        InterruptState(fTime, fDeltaTime);
        return true;
    }
    // The animator is already on its way to a standing or struck clip, so the attack is over
    // however many events remain.
    if (IsOneOf(next.fullPathHash, {H::g_iAttackByHashID, H::g_iStandHashID, H::g_iStandKnifeHashID,
                                    H::g_iStandswordHashID, H::g_iStandstickHashID, H::g_iStanddartsHashID,
                                    H::g_iStandgloveHashID})) {
        InterruptState(fTime, fDeltaTime);
        return true;
    }
    const std::shared_ptr<CFormularData> data = c.GetFormularData();
    // The clip tests below do not apply to a struck creature, to a skill aimed at its own side or
    // to a creature without fight data; such attacks end through their events.
    if (!data || !data->m_charother || data->m_charother->m_bStrike || TargetsOwnSide()) return false;
    if (IsOneOf(next.fullPathHash, {H::g_iAttack_com1bHashID, H::g_iAttack_knife_comb1HashID,
                                    H::g_iAttack_sword_comb1HashID, H::g_iAttack_stick_comb1HashID,
                                    H::g_iAttack_darts_comb1HashID})) {
        // The combo clip is coming next: the trigger is set and the attack goes on.
        // _TimeEvent_PlayAction takes it back for the next action.
        SetAnimOnceTrigger(m_obj, true);
        return false;
    }
    if (bCombo) return false;
    // An attack or warning clip is still playing, so there is nothing to interrupt.
    if (IsOneOf(current.fullPathHash,
                {H::g_iAttackHashID, H::g_iAttack_knife_HashID, H::g_iAttack_sword_HashID, H::g_iAttack_stick_HashID,
                 H::g_iAttack_darts_HashID, H::g_iAttack_combHashID, H::g_iAttack_knife_combHashID,
                 H::g_iAttack_sword_combHashID, H::g_iAttack_stick_combHashID, H::g_iAttack_darts_combHashID,
                 H::g_iAttack_com1bHashID, H::g_iAttack_knife_comb1HashID, H::g_iAttack_sword_comb1HashID,
                 H::g_iAttack_stick_comb1HashID, H::g_iAttack_darts_comb1HashID, H::g_iWarn_s_HashID,
                 H::g_iWarn_HashID, H::g_iWarn_l_HashID})) {
        return false;
    }
    if (GlobleConfig::m_bLogAction) {
        const std::vector<std::string> clips = animator->GetCurrentClipNames(0);
        DebugCustom::LogError("当前动作不是攻击动作，退出战斗状态！！！！！！！！！！！！" +
                              (clips.empty() ? std::string() : clips.front()) + " 动作:" + animator->controllerName);
    }
    // By now the clip is none of the known attack clips. A close attack ends here, while a
    // long-range one stays until its events end it.
    if (IsLongRange()) return false;
    InterruptState(fTime, fDeltaTime);
    return true;
}

void AttackState::InterruptState(float fTime, float fDeltaTime) {
    if (GlobleConfig::m_bLogAction && m_obj && m_obj->IsMainRole()) {
        DebugCustom::LogError("SkillID=" + std::to_string(m_lSkillID) + "m_iComboIndex=" + std::to_string(m_iComboIndex) +
                              "中断攻击状态,Time=" + stage::Format("{0}", fTime));
    }
    _TimeEvent_ExitState(fTime, fDeltaTime);
    // Reset after the exit, so CheckInterrupt stays quiet until another hit-point event arrives.
    m_bStartCheckInterrupt = false;
}

void AttackState::Destroy() {
    StopEffect(m_uHitPointEffectID);
    StopEffect(m_uPlayEffectID);
    // Marks the attack as wound up, as the exit event does, so no battle stance is restored
    // afterwards.
    bFired = true;
}

// An id of 0 means no effect. Effects that have to be deleted by hand, or whose configuration is
// not found, are removed; the others are left to run out. The id is forgotten in either case, so
// repeated calls do nothing.
void AttackState::StopEffect(std::uint32_t& uEffectID) {
    if (uEffectID == 0) return;
    GameEffectMgr& mgr = GameEffectMgr::GetInstance();
    const EffectObject* effect = mgr.GetEffect(uEffectID);
    const EffectData* config = effect ? effect->GetConfig() : nullptr;
    if (!config || config->eLiveType == eELT_ManualDelete) mgr.DeleteEffect(uEffectID);
    uEffectID = 0;
}

// ---- facing ----

void AttackState::FaceToAttackTarget(std::int32_t /*nCastType*/) {
    if (!m_obj) return;
    const CBiology::Ptr& target = m_obj->Target();
    if (m_obj->IsMainRole()) {
        // The main role needs a target that can be selected, a monster needs just a target, and
        // other creatures do nothing here.
        if (!target || !target->CanBeSelected()) return;
    } else if (!m_obj->IsMonster() || !target) {
        return;
    }
    FaceToAttackTarget(m_obj, target);
}

void AttackState::FaceToAttackTarget(const std::shared_ptr<CBiology>& from, const std::shared_ptr<CBiology>& to) {
    if (!from || !to || !from->GetEntity()) return;
    // Nothing is turned here: the direction is the attacker's present forward vector. The target
    // has to exist, but its position is not used.
    m_vPushDir = from->GetRotate() * stage::vec::Forward;
}
