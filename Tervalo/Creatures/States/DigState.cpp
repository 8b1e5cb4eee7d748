/*
 * Plays the dig clip through Anim, which the constructor builds once, and ends the dig with a
 * timed event instead of watching the clip. Both entries play the pose, but only StartCommand
 * schedules the exit. When that event comes due, it pushes an Idle command, which PermitCommand
 * lets through because it refuses nothing but Dig.
 */
#include "Tervalo/Creatures/States/DigState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"
#include "Utilites/Config/GlobleConfig.h"

DigState::DigState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Dig;
    m_restingKind = StateID_Dig;
    Anim = creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                                  .Full(GlobleConfig::s_strDig)
                                                  .Mode(stage::ClipState::kClampForever)
                                                  .Hook(&CBiology::BattleSync));
}

ObjectState::Ptr DigState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<DigState>(creature);
}

void DigState::Play() { creature_states::PlayPose(m_obj, Anim); }

void DigState::StartState(float, StateID) { Play(); }

void DigState::StartCommand(float fTime, StateID) {
    Play();
    if (m_obj) RegisetrEvent(fTime, m_obj->GetAnimationClipLength(GlobleConfig::s_strDig));
}

void DigState::RegisetrEvent(float fTime, float fClipLength) {
    // The due time is absolute: a start at 10.0 with a clip of 1.5 seconds ends the dig at 11.5.
    AddTimeEvent(fTime + fClipLength, static_cast<EventFunction>(&DigState::TimeEvent_ExitState));
}

void DigState::TimeEvent_ExitState(float, float) {
    if (m_obj) m_obj->PushCommand(StateID_Idle);
}
