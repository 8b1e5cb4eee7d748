/*
 * Plays one clip when entered by a command, then keeps aiming at its own state. StartCommand tries
 * to attach the clip if the creature lacks it, and hands over a one-shot action whose callback
 * time is the clip's length.
 */
#include "Tervalo/Creatures/States/ShakeState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"

ShakeState::ShakeState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) { m_aimStateID = StateID_Shake; }

ObjectState::Ptr ShakeState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<ShakeState>(creature);
}

void ShakeState::StartCommand(float, StateID) {
    if (!m_obj) return;
    if (!m_obj->HasAnimation(kClip) && !m_obj->AttachAnimation(kClip)) m_aimStateID = StateID_Auto;
    // Made in every case: without the clip the model plays nothing.
    const CBiology::ActionPtr action =
        creature_states::MakeAction(m_obj, creature_states::ActionSpec{}
                                               .Full(kClip)
                                               .Mode(stage::ClipState::kOnce)
                                               .CallbackTime(m_obj->GetAnimationClipLength(kClip)));
    m_obj->SyncAction(action, false, nullptr);
}

void ShakeState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    // Written after the events have run, so an aim set by StartCommand does not outlast the pass.
    m_aimStateID = StateID_Shake;
}
