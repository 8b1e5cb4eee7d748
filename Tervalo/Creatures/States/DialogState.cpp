/*
 * A start by command may send a player walking towards its target, and the passes then turn the
 * creature and decide whether the talk lasts. An NPC doesn't walk; it stays in Dialog while the
 * target is in range. With no target the next pass aims at Stand.
 */
#include "Tervalo/Creatures/States/DialogState.h"

#include "Tervalo/Creatures/CBiology.h"

DialogState::DialogState(std::shared_ptr<CBiology> obj) : ObjectState(std::move(obj)) { m_aimStateID = StateID_Dialog; }

ObjectState::Ptr DialogState::StateFunc(const std::shared_ptr<CBiology>& creature) {
    return std::make_shared<DialogState>(creature);
}

void DialogState::StartCommand(float, StateID) {
    if (!m_obj) return;
    const CBiology::Ptr& target = m_obj->Target();
    if (!target || m_obj->IsNpc()) return;
    const stage::Vector3 pos = target->GetPos();
    if (!m_obj->IsInValidRadius(pos.x, pos.z, m_obj->fInteractiveRadius)) {
        m_obj->MoveToPos(pos.x, pos.z, eCM_mouse, -1, nullptr, false);
    }
}

void DialogState::CheckState(float fTime, float fDeltaTime) {
    _CheckEvent(fTime, fDeltaTime);
    if (!m_obj) return;
    const CBiology::Ptr target = m_obj->Target();
    if (target) {
        m_obj->FaceToLockTarget(target);
        const stage::Vector3 pos = target->GetPos();
        // The two radii add up: with 2 and 3 the NPC talks within 5, while the player's walk above
        // is measured against its own radius alone.
        if (m_obj->IsNpc() &&
            m_obj->IsInValidRadius(pos.x, pos.z, m_obj->fInteractiveRadius + target->fInteractiveRadius)) {
            return;
        }
    }
    // A player's dialog lasts the one pass in which it turned.
    m_aimStateID = StateID_Stand;
}
