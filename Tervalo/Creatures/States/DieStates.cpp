/*
 * Two states keep a creature on the ground, and in both m_Restore is the key to getting up:
 * without it the gates refuse nearly everything. DieState sets it when a pass finds the creature
 * no longer dead, DownState when a time event marks the end of the down clip. fDieTime holds the
 * end of the clip, after which a dead creature loses its foot shadow and a base monster leaves the
 * scene. Leaving by a gate or by Destroy goes through the same repair of material and physics.
 */
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/ReactionStates.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace creature_states;

namespace {

// The layer of dead monsters and pets.
constexpr std::int32_t kDeadLayer = 15;

ActionSpec Pose(const std::string& clip, int mode) {
    return ActionSpec{}.Full(clip).Mode(mode).Hook(&CBiology::BattleSync);
}

// The body comes back from the ground: its foot shadow (when asked), its
// material and its physics, then its life (when asked).
void RaiseBody(CBiology& c, bool bShadow, bool bLive) {
    if (bShadow) c.ShowFootShadow(true);
    c.RestoreMaterial();
    c.SimualtionSleep();
    if (bLive) c.OnLive();
}

}  // namespace

// ---- die ----

DieState::DieState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Die;
    toDie = MakeAction(m_obj, Pose(GlobleConfig::s_strDie, stage::ClipState::kClampForever));
    toUp = MakeAction(m_obj, Pose(GlobleConfig::s_strUp, stage::ClipState::kOnce));
}

ObjectState::Ptr DieState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<DieState>(creature);
}

void DieState::StartState(float fTime, StateID /*from*/) {
    CBiology& c = *m_obj;
    SetAnimOnceTrigger(m_obj, false);
    c.StopCastRangeEffect();
    // The body must stay until its clip has played out: a start at 10 with a clip of 2.5 gives
    // 12.5, and CheckState waits for that.
    fDieTime = fTime + c.GetAnimationClipLength(GlobleConfig::s_strDie);
    if (c.IsDied()) {
        c.SyncAction(toDie, false, nullptr);
        c.OnDead();
    }
    c.SyncHoldFlag(true);
    c.SetTarget(nullptr);
}

void DieState::StartCommand(float fTime, StateID from) {
    CBiology& c = *m_obj;
    SetAnimOnceTrigger(m_obj, false);
    c.StopCastRangeEffect();
    fDieTime = fTime + c.GetAnimationClipLength(GlobleConfig::s_strDie);
    // Die after Die only sets the end time anew; the action and OnDead must not run a second time
    // for the same death.
    if (from == StateID_Die || !c.IsDied()) return;
    c.SyncDieAction(toDie, m_Restore);
    c.OnDead();
    if (GlobleConfig::m_bLogKeyAction) {
        const char* line = c.IsSetHitToDie() ? "Has setHitToDie and PlayDieAction ID " : "Hasn't setHitToDie PlayDieAction ID ";
        DebugCustom::LogWarning(line + stage::IntegerToString(c.GetUid()));
    }
    if (c.GetEntity() && c.GetEntity()->GetObject() && (c.IsMonster() || c.IsPet())) c.GetEntity()->SetLayer(kDeadLayer);
}

void DieState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    CBiology& c = *m_obj;
    // While the creature is dead the state holds. Once the clip is over, creatures other than base
    // monsters stay lying here until they are revived.
    if (c.IsDied()) {
        if (fTime >= fDieTime) {
            c.ShowFootShadow(false);
            if (c.IsBaseMonster()) c.LeaveScene();
        }
        return;
    }
    // Without this flag PermitState would refuse the change to Stand aimed at next.
    m_Restore = true;
    m_aimStateID = StateID_Stand;
    c.SyncDieAction(toUp, true);
}

void DieState::Revive() { RaiseBody(*m_obj, true, true); }

bool DieState::PermitCommand(float /*fTime*/, StateID to) {
    CBiology& c = *m_obj;
    if (!c.IsNative()) {
        if (!m_Restore) return false;
        Revive();
        return true;
    }
    // A native creature may go from Die to Die while still dead, but Stand, for instance, is
    // refused until m_Restore is set.
    if (to != StateID_Die && !m_Restore) return false;
    // Skipped for Die to Die without a revival: the creature is still dead, so neither its shadow
    // nor OnLive is due.
    if (m_Restore) {
        c.ShowFootShadow(true);
        c.OnLive();
    }
    c.RestoreMaterial();
    c.SimualtionSleep();
    return true;
}

bool DieState::PermitState(float /*fTime*/, StateID /*to*/) {
    if (!m_Restore) return false;
    Revive();
    return true;
}

// Not a revival: material and physics are put back, but shadow and OnLive are left out.
void DieState::Destroy() { RaiseBody(*m_obj, false, false); }

// ---- down ----

DownState::DownState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Down;
    toDown = MakeAction(m_obj, Pose(GlobleConfig::s_strDown, stage::ClipState::kClampForever));
    toUp = MakeAction(m_obj, Pose(GlobleConfig::s_strUp, stage::ClipState::kOnce));
}

ObjectState::Ptr DownState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<DownState>(creature);
}

// The rise and fDieTime share one clip length and so fall together: a start at 4 with a clip of
// 1.5 sets both to 5.5.
void DownState::ScheduleRise(float fTime) {
    const float fLength = m_obj->GetAnimationClipLength(GlobleConfig::s_strDown);
    RegisetrEvent(fTime, fLength);
    fDieTime = fLength + fTime;
}

void DownState::RegisetrEvent(float fTime, float fLength) {
    AddTimeEvent(fTime + fLength, static_cast<EventFunction>(&DownState::TimeEvent_ExitState));
}

void DownState::StartState(float fTime, StateID /*from*/) {
    SetAnimOnceTrigger(m_obj, false);
    ScheduleRise(fTime);
    m_obj->SyncAction(toDown, false, nullptr);
    m_obj->SyncHoldFlag(true);
    m_obj->SetTarget(nullptr);
}

void DownState::StartCommand(float fTime, StateID /*from*/) {
    SetAnimOnceTrigger(m_obj, false);
    m_obj->StopCastRangeEffect();
    ScheduleRise(fTime);
    m_obj->SyncAction(toDown, false, nullptr);
}

void DownState::TimeEvent_ExitState(float /*fTime*/, float /*fDeltaTime*/) {
    // The gate lets the pushed BattleIng through only with this set.
    m_Restore = true;
    m_obj->PushCommand(StateID_BattleIng);
}

void DownState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    CBiology& c = *m_obj;
    // For a creature that died while down; a living one gets up through the time event instead.
    if (!c.IsDied() || fTime < fDieTime) return;
    c.ShowFootShadow(false);
    c.SimualtionSleep();
    if (c.IsBaseMonster()) c.LeaveScene();
}

// The shadow returns only on a real rise, not when a native creature goes from Down to Die. OnLive
// is never called, since getting up is no revival.
void DownState::Restore() { RaiseBody(*m_obj, m_Restore, false); }

bool DownState::PermitCommand(float /*fTime*/, StateID to) {
    // A native creature can die before the clip ends; one that isn't native has to wait for
    // m_Restore even then.
    const bool bAccept = m_Restore || (m_obj->IsNative() && to == StateID_Die);
    if (bAccept) Restore();
    return bAccept;
}

bool DownState::PermitState(float /*fTime*/, StateID /*to*/) {
    if (!m_Restore) return false;
    Restore();
    return true;
}

void DownState::Destroy() { RaiseBody(*m_obj, false, false); }
