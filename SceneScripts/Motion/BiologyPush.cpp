/*
 * Pushes whatever stands within a radius of the creature's walker on each physics step, and sends
 * an event when the state ends. OnEnter fetches the animator and the walker through the helper,
 * and OnPhysicsStep does nothing until it has both. Bodies are moved at a set speed, other walkers
 * by the animator's root motion.
 */
#include "SceneScripts/Motion/BiologyPush.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionSettings.h"
#include "Stage/script/ScriptMachine.h"

#include <typeinfo>

void BiologyPush::ReadSettings(const stage::ActionSettings& settings) {
    m_fRadius = settings.GetFloat("m_fRadius", m_fRadius);
    m_CheckLayerMask = settings.GetLayers("m_CheckLayerMask", m_CheckLayerMask);
    m_fMoveSpeed = settings.GetFloat("m_fMoveSpeed", m_fMoveSpeed);
    m_ExitEvent = settings.GetEvent("m_ExitEvent", m_ExitEvent);
}

void BiologyPush::OnEnter() {
    stage::SceneNode* owner = Owner();
    if (!m_pObjectHelper && owner != nullptr)
        m_pObjectHelper = stage::ComponentRef<BiologyObjectHelper>(owner->GetComponent<BiologyObjectHelper>());
    BiologyObjectHelper* helper = m_pObjectHelper.Get();
    if (helper == nullptr) return;
    // References that still hold are kept; only missing ones are fetched again on entry.
    if (!m_pAnimator) m_pAnimator = stage::ComponentRef<stage::StateAnimator>(helper->GetAnimator());
    if (!m_CharacterController)
        m_CharacterController = stage::ComponentRef<stage::WalkerController>(helper->GetCharacterController());
}

void BiologyPush::OnPhysicsStep() {
    stage::WalkerController* own = m_CharacterController.Get();
    stage::StateAnimator* animator = m_pAnimator.Get();
    if (own == nullptr || animator == nullptr || own->GetWorld() == nullptr) return;
    const stage::Vector3 centre = own->WorldBounds().center;
    // The push follows the facing of the animator's node, which need not be the owner's.
    const stage::Vector3 forward = animator->Node()->GetPlacement().Forward();
    const float dt = stage::FrameClock::GetInstance().DeltaTime();
    for (stage::Collider* c : stage::CollisionWorld::Of(*own->GetWorld()).OverlapSphere(centre, m_fRadius,
                                                                                         m_CheckLayerMask)) {
        if (stage::PhysicsBody* body = c->AttachedBody(); body != nullptr && !body->IsKinematic()) {
            // Speed is per second: 2 with a step time of 0.02 moves the body 0.04 forward.
            body->MovePosition(body->Position() + forward * m_fMoveSpeed * dt);
        } else if (typeid(*c) == typeid(stage::WalkerController) && c->Node() != Owner()) {
            static_cast<stage::WalkerController*>(c)->Move(animator->RootMotionDelta());
        }
    }
}

void BiologyPush::OnExit() {
    // The event may leave this state again while it is being left: send once.
    if (m_ExitEvent.empty() || m_bSendingExit) return;
    m_bSendingExit = true;
    Machine().SendEvent(m_ExitEvent);
    // Cleared after sending, so the next time the state is left the event goes out again.
    m_bSendingExit = false;
}
