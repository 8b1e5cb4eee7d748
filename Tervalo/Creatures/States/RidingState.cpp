/*
 * Offers a stand action for mounting until it is taken, then picks a follow-up. StartCommand
 * records the interrupted state and makes the first offer; CheckState repeats the offer on each
 * pass while bSync is false, and chooses by fromCommandId afterwards.
 */
#include "Tervalo/Creatures/States/RidingState.h"

#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/States/StateAction.h"

RidingState::RidingState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) {
    m_aimStateID = StateID_Riding;
    tostand = creature_states::MountStand(m_obj);
}

ObjectState::Ptr RidingState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<RidingState>(creature);
}

void RidingState::StartCommand(float, StateID FromId) {
    fromCommandId = FromId;
    if (!m_obj) return;
    bSync = m_obj->SyncRideAction(tostand);
    m_obj->SyncHoldFlag(false);
}

void RidingState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    if (!bSync) {
        m_obj->SyncHoldFlag(false);
        bSync = m_obj->SyncRideAction(tostand);
        // Leaves the follow-up to the next pass, even when this offer was just taken.
        return;
    }
    switch (fromCommandId) {
        case StateID_Null:
        case StateID_Idle:
        case StateID_Stand:
        case StateID_Riding:
        case StateID_Pick:
            m_aimStateID = StateID_Auto;
            break;
        case StateID_Move:
            m_obj->MoveToPos(m_obj->aimPoint.x, m_obj->aimPoint.y, eCM_auto, -1, nullptr, false);
            break;
        default:
            // Pushed again each pass until it is taken.
            m_obj->PushCommand(fromCommandId);
            break;
    }
}

// Before the action is taken every command is refused; after that only Die is.
bool RidingState::PermitCommand(float, StateID ToId) { return bSync && ToId != StateID_Die; }
