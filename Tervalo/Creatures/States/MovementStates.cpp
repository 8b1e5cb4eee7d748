/*
 * Registers the creation functions for moving, following and navigating, and runs the last two
 * states. Navigation does its work once, in StartCommand, as a move request or a dialog command,
 * and its check then aims at Stand. Following works in the check instead, pass after pass, until
 * the target is gone.
 */
#include "Tervalo/Creatures/States/MovementStates.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/CreatureStates.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Utilites/Config/GlobleConfig.h"

using namespace creature_states;

namespace creature_states {
void RegisterMovementStates() {
    ObjectState::RegisterStateFunc(StateID_Move, &MoveState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Follow, &FollowState::StateFunc);
    ObjectState::RegisterStateFunc(StateID_Navigate, &NavigateState::StateFunc);
}
}  // namespace creature_states

// ---- navigate ----

NavigateState::NavigateState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Navigate;
}

ObjectState::Ptr NavigateState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<NavigateState>(creature);
}

void NavigateState::StartCommand(float /*fTime*/, StateID /*from*/) {
    CBiology& c = *m_obj;
    float x = 0.0f;
    float z = 0.0f;
    // x and z are used only when the search succeeds; otherwise a soul as target gets the dialog
    // command, and without one nothing is requested.
    if (c.FindCloseMastCoordinate(x, z)) {
        c.MoveToPos(x, z, eCM_auto, -1, nullptr, false);
    } else if (c.Target() && c.Target()->IsSoul()) {
        c.PushCommand(StateID_Dialog);
    }
}

void NavigateState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    m_aimStateID = StateID_Stand;
}

// ---- follow ----

FollowState::FollowState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Follow;
    tostand = MakeAction(m_obj, ActionSpec{}.Full(GlobleConfig::s_strStand).CallbackTime(1.0f));
}

ObjectState::Ptr FollowState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<FollowState>(creature);
}

void FollowState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    CBiology& c = *m_obj;
    if (!c.Target()) {
        m_aimStateID = StateID_Auto;
        return;
    }
    // The stand clip is offered again on each check until SyncStandAction accepts it; following
    // goes on meanwhile.
    if (!bSync) bSync = c.SyncStandAction(tostand);
    c.DoFollow(fDeltaTime);
}

bool FollowState::PermitCommand(float /*fTime*/, StateID /*to*/) {
    // Offers the stand clip again even when bSync was already true; the result does not affect the
    // answer.
    bSync = m_obj->SyncStandAction(tostand);
    return true;
}
