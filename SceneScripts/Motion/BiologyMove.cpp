/*
 * Steers towards a target that the helper holds, on the ground plane only. OnEnter replaces that
 * target with the current position and clears the helper's update flag, so OnFrame does nothing
 * until the flag is set again. Mover picks the node to measure from in the same order in which
 * OnFrame picks what to move.
 */
#include "SceneScripts/Motion/BiologyMove.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionSettings.h"

void BiologyMove::OnReset() {
    m_bSetPos = false;
    fElapse = 0.2f;
}

void BiologyMove::ReadSettings(const stage::ActionSettings& settings) {
    fElapse = settings.GetFloat("fElapse", fElapse);
    m_bSetPos = settings.GetBool("m_bSetPos", m_bSetPos);
}

stage::SceneNode* BiologyMove::Mover() const {
    if (auto* walker = m_CharacterController.Get()) return walker->Node();
    stage::SceneNode* owner = Owner();
    if (owner == nullptr) return nullptr;
    if (auto* body = owner->GetComponent<stage::PhysicsBody>()) return body->Node();
    return owner;
}

void BiologyMove::OnEnter() {
    stage::SceneNode* owner = Owner();
    if (!m_pObjectHelper && owner != nullptr)
        m_pObjectHelper = stage::ComponentRef<BiologyObjectHelper>(owner->GetComponent<BiologyObjectHelper>());
    BiologyObjectHelper* helper = m_pObjectHelper.Get();
    if (!m_CharacterController && helper != nullptr)
        m_CharacterController = stage::ComponentRef<stage::WalkerController>(helper->GetCharacterController());
    // If the settings turn m_bSetPos on, the first entry skips this and keeps the helper's target;
    // OnExit clears the flag, so later entries stop the creature.
    if (!m_bSetPos && helper != nullptr) {
        if (stage::SceneNode* mover = Mover()) helper->m_vMoveTo = mover->GetPlacement().WorldPosition();
        helper->m_bNeedUpdatePos = false;
        m_bSetPos = true;
    }
}

void BiologyMove::OnFrame() {
    BiologyObjectHelper* helper = m_pObjectHelper.Get();
    if (helper == nullptr) return;
    // Copied before the flag is tested, so both fields follow the helper even while the creature
    // stands.
    m_vMoveToPos = helper->m_vMoveTo;
    m_fMoveSpeed = helper->m_fMoveSpeed;
    if (!helper->m_bNeedUpdatePos) return;
    stage::SceneNode* mover = Mover();
    if (mover == nullptr) return;
    stage::Vector3 offset = m_vMoveToPos - mover->GetPlacement().WorldPosition();
    // Height is ignored for both direction and arrival: from the origin to (3, 5, 4) the offset is
    // (3, 0, 4), its length 5, and speed 0.5 gives a step of (0.3, 0, 0.4).
    offset.y = 0.0f;
    const float length = stage::vec::Magnitude(offset);
    // Also keeps a zero length away from the division below, as long as fElapse is above zero.
    if (length < fElapse) return;
    const stage::Vector3 step = offset / length * m_fMoveSpeed;
    if (auto* walker = m_CharacterController.Get()) {
        walker->Move(step);
    } else if (auto* body = Owner()->GetComponent<stage::PhysicsBody>()) {
        body->MovePosition(body->Position() + step);
    } else {
        Owner()->GetPlacement().Translate(step, stage::Space::World);
    }
}

void BiologyMove::OnExit() { m_bSetPos = false; }
