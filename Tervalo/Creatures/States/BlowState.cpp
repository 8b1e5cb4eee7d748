/*
 * Aims at Die from construction on and holds that change back until more than the blow time has
 * passed since StartTime.
 */
#include "Tervalo/Creatures/States/BlowState.h"

#include "Tervalo/Creatures/CBiology.h"

BlowState::BlowState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) { m_aimStateID = StateID_Die; }

ObjectState::Ptr BlowState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<BlowState>(creature);
}

bool BlowState::PermitState(float fTime, StateID) {
    // Strictly less: with start 5 and blow time 2, time 7 is still refused.
    if (!m_obj || !(m_obj->BlowTime() < fTime - StartTime)) return false;
    m_obj->SimualtionSleep();
    return true;
}
