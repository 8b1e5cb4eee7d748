/*
 * Gets the creature off its mount, then resumes what the dismount interrupted. StartCommand
 * remembers the previous state and offers the stand action; CheckState acts on that memory only
 * once bSync shows the action was accepted.
 */
#include "Tervalo/Creatures/States/RevingState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"

RevingState::RevingState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Reving;
    tostand = creature_states::MountStand(m_obj);
}

ObjectState::Ptr RevingState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<RevingState>(creature);
}

void RevingState::StartCommand(float, StateID FromId) {
    fromCommandId = FromId;
    if (!m_obj) return;
    m_obj->DownRide();
    bSync = m_obj->SyncRevoAction(tostand);
    m_obj->SyncHoldFlag(false);
}

void RevingState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    // A retry that succeeds still returns, so the follow-up waits for the next check.
    if (!bSync) {
        bSync = m_obj->SyncRevoAction(tostand);
        return;
    }
    switch (fromCommandId) {
        case StateID_Dodge:
            m_obj->findStyle = eFR_Straight;
            m_obj->controlMode = eCM_keyboardCtrl;
            m_obj->PushCommand(StateID_Dodge);
            break;
        case StateID_Move:
            // The move is requested afresh towards the creature's stored aim point, whose y is
            // passed as z.
            m_obj->MoveToPos(m_obj->aimPoint.x, m_obj->aimPoint.y, eCM_auto, -1, nullptr, false);
            break;
        default:
            m_aimStateID = StateID_Auto;
            break;
    }
}
