/*
 * Works out each frame how far the charge should have come since entry and moves by the
 * difference. OnEnter copies the distance and notes the start time, DoTranslate advances
 * m_fTranslated, and that total reaching the copied distance ends the movement. Speed and
 * direction are still read from the helper each frame, so the helper must outlive the charge for
 * it to go on.
 */
#include "SceneScripts/Motion/BiologyAssault.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionSettings.h"

void BiologyAssault::ReadSettings(const stage::ActionSettings& settings) {
    if (stage::SceneNode* node = settings.GetObject("gameObject")) {
        gameObject = node->Ref();
        // Remembers that an object was named, so that Moved returns null once it has gone instead
        // of falling back to the owner.
        m_bNamedObject = true;
    }
}

stage::SceneNode* BiologyAssault::Moved() const {
    return m_bNamedObject ? gameObject.Get() : Owner();
}

// Without a helper the distance stays 0 and DoTranslate returns at once.
void BiologyAssault::OnEnter() {
    m_fTranslated = 0.0f;
    m_fNeedTransDistance = 0.0f;
    if (!m_pObjectHelper.Get() && Owner() != nullptr)
        m_pObjectHelper = stage::ComponentRef<BiologyObjectHelper>(Owner()->GetComponent<BiologyObjectHelper>());
    if (BiologyObjectHelper* helper = m_pObjectHelper.Get()) {
        m_fNeedTransDistance = helper->m_fNeedTransDistance;
        m_controller = stage::ComponentRef<stage::WalkerController>(helper->GetCharacterController());
    }
    m_fStartTime = stage::FrameClock::GetInstance().RealtimeSinceStartup();
}

void BiologyAssault::OnExit() {
    if (BiologyObjectHelper* helper = m_pObjectHelper.Get()) helper->ResetTranslateData();
}

void BiologyAssault::DoTranslate() {
    stage::SceneNode* moved = Moved();
    BiologyObjectHelper* helper = m_pObjectHelper.Get();
    if (moved == nullptr || helper == nullptr || m_fTranslated >= m_fNeedTransDistance) return;

    const float now = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    const float step = helper->m_fTranslateSpeed * (now - m_fStartTime) - m_fTranslated;
    stage::Vector3 motion;
    // With speed 10 and distance 3, 0.2 s gives a step of 2; at 0.35 s 3.5 is due, the step of 1.5
    // would pass 3, and only 1 is moved.
    if (m_fTranslated + step >= m_fNeedTransDistance) {
        motion = helper->m_vTranslateDir * (m_fNeedTransDistance - m_fTranslated);
        m_fTranslated = m_fNeedTransDistance;
        // Comes after motion is computed, because the direction is read from the helper that is
        // being reset.
        helper->ResetTranslateData();
    } else {
        m_fTranslated += step;
        motion = helper->m_vTranslateDir * step;
    }

    if (stage::WalkerController* walker = m_controller.Get()) {
        if (walker->Flags() == stage::kCollidedNone) motion = motion + stage::PhysicsStep::Gravity();
        walker->Move(motion);
    } else if (auto* body = moved->GetComponent<stage::PhysicsBody>()) {
        // The cut motion, so the body ends where the charge does.
        body->MovePosition(body->Position() + motion);
    }
}
