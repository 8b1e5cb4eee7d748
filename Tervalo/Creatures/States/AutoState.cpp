/*
 * Each pass runs the due time events first and then the creature's AI, which is given the state
 * that Auto was entered from.
 */
#include "Tervalo/Creatures/States/AutoState.h"

#include "Tervalo/Creatures/CBiology.h"

AutoState::AutoState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) { m_aimStateID = StateID_Auto; }

bool AutoState::Renew(const std::shared_ptr<CBiology>& creature) {
    RenewBase(creature);
    m_aimStateID = StateID_Auto;
    // Forgets where the last use came from until the next start sets it.
    fromId = StateID_Null;
    return true;
}

ObjectState::Ptr AutoState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<AutoState>(creature);
}

void AutoState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (m_obj) m_obj->AutoExecuteAI(fromId, fTime, fDeltaTime);
}
