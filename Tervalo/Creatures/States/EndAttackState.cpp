/*
 * Runs the recovery as a small timetable: StartState remembers the target and has RegistEvent
 * queue the effect, the clip and the exit, and CheckState fires them as they come due. The
 * handlers read the skill row kept in m_newskillinfo. The effect's number is held from its
 * creation until the timed exit, an accepted command or Destroy deletes it.
 */
#include "Tervalo/Creatures/States/EndAttackState.h"

#include "Stage/math/Rotation.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CSkillInfoPair.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace creature_states;

EndAttackState::EndAttackState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_EndAttack;
}

ObjectState::Ptr EndAttackState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<EndAttackState>(creature);
}

void EndAttackState::StartState(float fTime, StateID /*fromState*/) {
    if (!m_obj || m_obj->m_SkillCastInfo.uSkillID == GlobleConfig::s_nInvalidSkillID) return;
    attacktarget = m_obj->Target();
    RegistEvent(m_obj->m_SkillCastInfo.uSkillID, fTime);
}

// The lSkillID argument is only tested; the row comes from the creature's current cast. The old
// timetable is cleared once a row is found, so a failed lookup leaves it standing.
void EndAttackState::RegistEvent(std::int64_t lSkillID, float fTime) {
    if (lSkillID == GlobleConfig::s_nInvalidSkillID || !m_obj ||
        m_obj->m_SkillCastInfo.uSkillID == GlobleConfig::s_nInvalidSkillID) {
        return;
    }
    const std::shared_ptr<const CSkillInfoPair> info = SkillInfoOf(m_obj->m_SkillCastInfo.uSkillID);
    if (!info) return;
    m_newskillinfo = info;
    ClearTimeEvent();
    DebugCustom::LogWarning("清除结束时间：" + stage::FloatToString(fTime));
    if (info->m_ubeattackEffect != 0) {
        AddTimeEvent(fTime + info->m_fbeattackActionBeginTime,
                     static_cast<EventFunction>(&EndAttackState::_TimeEvent_PlayEndAttackEffect));
    }
    if (!info->m_strEndAttackAction.empty()) {
        AddTimeEvent(fTime + info->m_fEndAttackBeginTime,
                     static_cast<EventFunction>(&EndAttackState::_TimeEvent_PlayEndAttackAction));
    }
    // The hold time counts from fTime, not from the clip's start. With a start at 10, a clip begin
    // of 0.2 and a hold of 0.8, the clip starts at 10.2 and the exit comes at 10.8.
    const float fExit = fTime + info->m_fEndAttackHoldTime;
    AddTimeEvent(fExit, static_cast<EventFunction>(&EndAttackState::_TimeEvent_ExitState));
    DebugCustom::LogWarning("结束状态请求时间：" + stage::FloatToString(fExit));
}

// The effect appears where the target stands when the event fires, not where it stood at the
// strike. The target is the one taken in StartState, so a later change of target does not move the
// effect.
void EndAttackState::_TimeEvent_PlayEndAttackEffect(float /*fTime*/, float /*fDelay*/) {
    if (!attacktarget || !m_newskillinfo) return;
    uEndAttackEffectID = GameEffectMgr::GetInstance().CreateEffect(
        m_newskillinfo->m_ubeattackEffect, attacktarget->GetPos(), stage::Rotation::Identity(), 0.0f);
}

void EndAttackState::_TimeEvent_PlayEndAttackAction(float /*fTime*/, float /*fDelay*/) {
    if (!m_obj || !m_newskillinfo) return;
    const CBiology::ActionPtr action = MakeAction(m_obj, ActionSpec{}
                                                             .Full(m_newskillinfo->m_strEndAttackAction)
                                                             .Mode(stage::ClipState::kOnce)
                                                             .CrossTime(0.2f)
                                                             .CallbackTime(m_newskillinfo->m_fEndAttackHoldTime)
                                                             .Hook(&CBiology::BattleSync));
    m_obj->SyncAction(action, false, nullptr);
}

void EndAttackState::_TimeEvent_ExitState(float fTime, float /*fDelay*/) {
    DeleteEndEffect();
    if (m_obj) m_obj->RestoreBattling(0.0f, 0.0f);
    m_aimStateID = StateID_BattleIng;
    DebugCustom::LogWarning("结束状态执行时间：" + stage::FloatToString(fTime));
}

void EndAttackState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    // Covers a recovery that scheduled nothing, for want of a cast or a skill row: it has no exit
    // event, and would otherwise never end by itself.
    if (m_lstTimeEventHelper.empty()) m_aimStateID = StateID_BattleIng;
    // Asked again on each pass until the creature holds its weapon.
    if (m_obj && !m_obj->holdWeapon()) m_obj->SyncHoldFlag(true);
}

// Die is missing here but accepted by PermitCommand, so death interrupts the recovery only as a
// command.
bool EndAttackState::PermitState(float /*fTime*/, StateID toState) {
    return toState == StateID_Dodge || toState == StateID_BattleIng;
}

bool EndAttackState::PermitCommand(float /*fTime*/, StateID toState) {
    const bool bTaken = toState == StateID_BattleIng || toState == StateID_Die || toState == StateID_Dodge;
    // An accepted command replaces the recovery without destroying it: the
    // effect goes with it, or a lasting one would stay in the world.
    if (bTaken) DeleteEndEffect();
    return bTaken;
}

void EndAttackState::Destroy() { DeleteEndEffect(); }

// The number is zeroed after the deletion, so the several ways out may call this one after another
// without deleting twice.
void EndAttackState::DeleteEndEffect() {
    if (uEndAttackEffectID == 0) return;
    GameEffectMgr::GetInstance().DeleteEffect(uEndAttackEffectID);
    uEndAttackEffectID = 0;
}
