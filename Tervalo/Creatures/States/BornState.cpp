/*
 * Two time events drive the state: one plays the birth pose at the start time, the other leaves
 * kBornTime later. The exit raises m_bExited, pushes Stand and has the machine process it at once.
 * PermitCommand reads that flag to put Auto in its place.
 */
#include "Tervalo/Creatures/States/BornState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"

BornState::BornState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Born;
    m_restingKind = StateID_Born;
}

ObjectState::Ptr BornState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<BornState>(creature);
}

// Only a start by command schedules the two events; StartState just keeps fromId.
void BornState::StartCommand(float fTime, StateID FromId) {
    fromId = FromId;
    RegistEvent(fTime);
}

void BornState::RegistEvent(float fTime) {
    // Old events go first, so a second start can't leave two exits pending. Started at 3.0, the
    // pose is due at 3.0 and the exit at 4.0.
    ClearTimeEvent();
    if (!m_obj) return;
    AddTimeEvent(fTime, static_cast<EventFunction>(&BornState::_TimeEvent_PlayAction));
    AddTimeEvent(fTime + kBornTime, static_cast<EventFunction>(&BornState::_TimeEvent_ExitState));
}

void BornState::_TimeEvent_PlayAction(float, float) {
    if (!m_obj) return;
    using creature_states::ActionSpec;
    creature_states::PlayPose(m_obj, creature_states::MakeAction(m_obj, ActionSpec{}
                                                                            .Full(GlobleConfig::s_strBorn)
                                                                            .Mode(stage::ClipState::kOnce)
                                                                            .CrossTime(0.0f)
                                                                            .CallbackTime(2.0f)));
}

void BornState::_TimeEvent_ExitState(float, float) {
    // Has to be set before the push: the gate replaces Stand only when it finds the flag raised.
    m_bExited = true;
    if (!m_obj) return;
    m_obj->PushCommand(StateID_Stand);
    ProcessStateDirectly(m_obj);
}

bool BornState::PermitCommand(float, StateID) {
    // After the exit whatever was pushed becomes Auto: the machine takes the
    // command again after this gate.
    if (m_bExited && m_obj) m_obj->PushCommand(StateID_Auto);
    return true;
}
