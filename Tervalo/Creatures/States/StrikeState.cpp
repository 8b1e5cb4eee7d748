/*
 * Plays a reaction clip when the creature is struck and picks the next aim when the clip's time is
 * up. StartCommand chooses the clip, hands it over and registers a timed event; that event decides
 * from fromCommandId how to go on. PermitCommand and PermitState refuse changes other than Die
 * while a lock lasts, and keep a stand clip playing meanwhile. The specs serve both the
 * constructor and Renew.
 */
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFormularData.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "ImitatorLib/AnimatorControllerHelper.h"
#include "Stage/anim/StateAnimator.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/ReactionStates.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace creature_states;

namespace {

// A stun or another locking status: the animator plays the stunned pose.
void SetStunParameters(CBiology& c) {
    // Each parameter is set only if the controller declares it; without an entity, helper or
    // animator nothing is set.
    DynamicEntity* e = c.GetEntity().get();
    if (!e) return;
    const std::shared_ptr<AnimatorControllerHelper>& helper = e->GetAnimatorControllerHelper();
    stage::StateAnimator* animator = e->GetAnimator();
    if (!helper || !animator) return;
    if (helper->HasAnimatorParam("iAttackedType")) animator->SetInteger("iAttackedType", 2);
    if (helper->HasAnimatorParam("bStun")) animator->SetBool("bStun", true);
}

// Null for any other strike type, which leaves the clip chosen earlier in place.
const std::string* StrikeClip(StrikeType type) {
    switch (type) {
        case eStrikeType_Miss: return &GlobleConfig::s_strMiss;
        case eStrikeType_SpecialMiss: return &GlobleConfig::s_strSpecialMiss;
        case eStrikeType_Block: return &GlobleConfig::s_strBlock;
        case eStrikeType_SpecialBlock: return &GlobleConfig::s_strSpecialBlock;
        default: return nullptr;
    }
}

}  // namespace

ActionSpec StrikeState::StandSpec() {
    return ActionSpec{}.Full(GlobleConfig::s_strStand).CallbackTime(0.2f).Hook(&CBiology::Strike);
}

// Only the clip differs from StandSpec; the callback time and the Strike hook carry over, as they
// do in ReactionSpec.
ActionSpec StrikeState::HoldStandSpec() { return StandSpec().Full(GlobleConfig::s_strBattling); }

ActionSpec StrikeState::ReactionSpec() {
    return StandSpec().Full(GlobleConfig::s_strStriked).Mode(stage::ClipState::kOnce);
}

StrikeState::StrikeState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Strike;
    m_restingKind = StateID_Strike;
    stand = MakeAction(m_obj, StandSpec());
    holdstand = MakeAction(m_obj, HoldStandSpec());
    hold2strike = MakeAction(m_obj, ReactionSpec());
}

bool StrikeState::Renew(const std::shared_ptr<CBiology>& creature) {
    // An action a model still holds (its event pending) is not renewed.
    if (!RenewableActions({&stand, &holdstand, &hold2strike})) return false;
    RenewBase(creature);
    m_aimStateID = StateID_Strike;
    RenewAction(stand, StandSpec());
    RenewAction(holdstand, HoldStandSpec());
    RenewAction(hold2strike, ReactionSpec());
    fromCommandId = StateID_Null;
    return true;
}

ObjectState::Ptr StrikeState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<StrikeState>(creature);
}

// Missing data or a missing status reads as 0, the same as no status animation.
std::int32_t StrikeState::StatusAnim() const {
    const std::shared_ptr<CFormularData> data = m_obj->GetFormularData();
    return data && data->m_status ? static_cast<std::int32_t>(data->m_status->GetCurStatusAnim()) : 0;
}

void StrikeState::StartCommand(float fTime, StateID from) {
    SetAnimOnceTrigger(m_obj, false);
    if (from == StateID_Die) {
        // Struck while dead stays dead.
        m_aimStateID = StateID_Die;
        return;
    }
    CBiology& c = *m_obj;
    const std::int32_t anim = StatusAnim();
    if (anim != 0) {
        // With a status, a strike on top of a strike ends here: no clip is handed over, no event
        // is added and fromCommandId stays. Without a status the reaction starts again.
        if (from == StateID_Strike) return;
        SetStunParameters(c);
    }
    // The last assignment wins: first the creature's own attacked action, then for a player the
    // struck or stun clip, and finally the clip of a miss or block. A player whose status lies
    // outside 0 to 3 keeps the earlier choice.
    if (!c.m_strBeAttackedAction.empty()) hold2strike->strFull(c.m_strBeAttackedAction);
    if (c.IsPlayer()) {
        if (anim == 0) {
            hold2strike->strFull(GlobleConfig::s_strStriked);
        } else if (anim >= 1 && anim <= 3) {
            hold2strike->strFull(GlobleConfig::s_strStun);
        }
    }
    if (const std::string* clip = StrikeClip(c.StrikeTypes)) hold2strike->strFull(*clip);
    c.SyncAction(hold2strike, false, nullptr);
    c.SyncHoldFlag(true);
    // Must follow the clip choice, since the event's time comes from the clip that hold2strike now
    // names.
    RegisterEvent(fTime);
    fromCommandId = from;
}

void StrikeState::RegisterEvent(float fTime) {
    // A clip of 0.8 started at 12.0 puts the exit at 12.8.
    const float fLength = m_obj->GetAnimationClipLength(hold2strike->strFull().Value());
    AddTimeEvent(fTime + fLength, static_cast<EventFunction>(&StrikeState::_TimeEvent_ExitState));
}

void StrikeState::_TimeEvent_ExitState(float /*fTime*/, float /*fDeltaTime*/) {
    CBiology& c = *m_obj;
    // An interrupted move is ordered again towards aimPoint; a dialog, attack or pick becomes the
    // aim again; anything else is left to Auto.
    switch (fromCommandId) {
        case StateID_Move:
            if (c.IsMainRole()) DebugCustom::LogError("调用了UpdateAutoBattleInMoveState ，是否有必要？？？？");
            c.MoveToPos(c.aimPoint.x, c.aimPoint.y, eCM_auto, -1, nullptr, false);
            break;
        case StateID_Dialog:
        case StateID_Attack:
        case StateID_Pick:
            m_aimStateID = fromCommandId;
            break;
        default:
            m_aimStateID = StateID_Auto;
            break;
    }
}

void StrikeState::KeepStandClip() {
    CBiology& c = *m_obj;
    const bool bHold = c.holdWeapon();
    // Permission may be asked again and again during a lock, so a clip already playing is not
    // handed over a second time.
    if (c.IsPlaying(bHold ? GlobleConfig::s_strBattling : GlobleConfig::s_strStand)) return;
    c.SyncAction(bHold ? holdstand : stand, false, nullptr);
}

bool StrikeState::PermitCommand(float /*fTime*/, StateID to) {
    if (to == StateID_Die) return true;
    // A status animation refuses commands even without lock time. PermitState looks at the lock
    // time alone, so in that case a change of aim is still let through.
    if (m_obj->bHasLockBuffTime > 0.0f || StatusAnim() != 0) {
        KeepStandClip();
        return false;
    }
    return true;
}

bool StrikeState::PermitState(float /*fTime*/, StateID to) {
    if (to == StateID_Die) return true;
    if (m_obj->bHasLockBuffTime > 0.0f) {
        KeepStandClip();
        return false;
    }
    return true;
}
