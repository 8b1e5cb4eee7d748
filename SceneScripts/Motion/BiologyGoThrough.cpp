/*
 * Collects nearby bodies while the state runs and switches their physics off, then back on at
 * exit. OnFrame adds to m_Collided and OnExit works through it, so a body that isn't recorded
 * there would stay switched off. The frame number is shared between instances, which limits the
 * overlap test to one per frame for all of them together.
 */
#include "SceneScripts/Motion/BiologyGoThrough.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionSettings.h"

void BiologyGoThrough::ReadSettings(const stage::ActionSettings& settings) {
    m_fRadius = settings.GetFloat("m_fRadius", m_fRadius);
    m_CheckLayerMask = settings.GetLayers("m_CheckLayerMask", m_CheckLayerMask);
}

void BiologyGoThrough::OnEnter() {
    if (!m_pObjectHelper.Get() && Owner() != nullptr)
        m_pObjectHelper = stage::ComponentRef<BiologyObjectHelper>(Owner()->GetComponent<BiologyObjectHelper>());
    if (BiologyObjectHelper* helper = m_pObjectHelper.Get()) {
        m_pAnimator = stage::ComponentRef<stage::StateAnimator>(helper->GetAnimator());
        if (!m_CharacterController.Get())
            m_CharacterController = stage::ComponentRef<stage::WalkerController>(helper->GetCharacterController());
    }
    // Each stay in the state starts with its own empty list.
    m_Collided.clear();
}

void BiologyGoThrough::OnFrame() {
    const auto frame = static_cast<std::int32_t>(stage::FrameClock::GetInstance().FrameCount());
    // Another instance may already have tested in this frame; the bodies it found are in its list,
    // and it gives them back.
    if (iFrameCount == frame) return;
    // Without a walker there is no centre to test from.
    stage::WalkerController* walker = m_CharacterController.Get();
    if (walker == nullptr || Owner() == nullptr || Owner()->GetWorld() == nullptr) return;
    const stage::Vector3 centre = walker->WorldBounds().center;
    for (stage::Collider* c :
         stage::CollisionWorld::Of(*Owner()->GetWorld()).OverlapSphere(centre, m_fRadius, m_CheckLayerMask)) {
        stage::PhysicsBody* body = c->AttachedBody();
        if (body == nullptr) continue;
        body->SetKinematic(true);
        body->SetDetectCollisions(false);
        // Kept as a reference, not a bare pointer, since the collider may be gone by the time the
        // state is left.
        m_Collided.emplace_back(c);
    }
    // Set only after a completed test, so an instance that returned early for want of a walker
    // doesn't use up the frame for the others.
    iFrameCount = frame;
}

void BiologyGoThrough::OnExit() {
    for (const stage::ComponentRef<stage::Collider>& ref : m_Collided) {
        stage::Collider* c = ref.Get();
        stage::PhysicsBody* body = c != nullptr ? c->AttachedBody() : nullptr;
        if (body == nullptr) continue;
        body->SetKinematic(false);
        body->SetDetectCollisions(true);
    }
    m_Collided.clear();
}
