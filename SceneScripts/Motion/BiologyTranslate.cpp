/*
 * Moves a target along a direction in steps that are counted against a set length. OnEnter zeroes
 * the count and looks up the controller; after that m_bPhysicsStep decides whether OnPhysicsStep
 * or OnFrame does the moving, and the other returns at once. Both get their step from NextStep,
 * which keeps the count in m_fTranslated. The direction is multiplied in as it stands, so the
 * length is a true distance just for a unit vector.
 */
#include "SceneScripts/Motion/BiologyTranslate.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionSettings.h"
#include "Utilites/Logging/DebugCustom.h"

void BiologyTranslate::OnReset() {
    targetObject = stage::NodeRef();
    m_vTranslateDir = stage::Vector3(0.0f);
    m_fCurTransSpeed = 0.0f;
    m_fTransLength = 0.0f;
    m_bPhysicsStep = true;
    m_bVelocityZero = false;
}

void BiologyTranslate::ReadSettings(const stage::ActionSettings& settings) {
    if (stage::SceneNode* node = settings.GetObject("targetObject")) targetObject = node->Ref();
    m_vTranslateDir = settings.GetVector("m_vTranslateDir", m_vTranslateDir);
    m_fCurTransSpeed = settings.GetFloat("m_fCurTransSpeed", m_fCurTransSpeed);
    m_fTransLength = settings.GetFloat("m_fTransLength", m_fTransLength);
    m_bPhysicsStep = settings.GetBool("m_bPhysicsStep", m_bPhysicsStep);
    m_bVelocityZero = settings.GetBool("m_bVelocityZero", m_bVelocityZero);
}

// Falls back to the owner when the reference yields no node; the result can still be null, which
// both callers check.
stage::SceneNode* BiologyTranslate::Target() const {
    if (stage::SceneNode* node = targetObject.Get()) return node;
    return Owner();
}

void BiologyTranslate::OnEnter() {
    if (Owner() != nullptr)
        m_pObjectHelper = stage::ComponentRef<BiologyObjectHelper>(Owner()->GetComponent<BiologyObjectHelper>());
    if (BiologyObjectHelper* helper = m_pObjectHelper.Get())
        m_controller = stage::ComponentRef<stage::WalkerController>(helper->GetCharacterController());
    m_fTranslated = 0.0f;
}

// With length 5, 4 already covered and a step of 3, it returns 1 and the count becomes 5; the next
// call returns 0.
float BiologyTranslate::NextStep(float step) {
    const float left = m_fTransLength - m_fTranslated;
    if (!(left > 0.0f)) return 0.0f;
    if (m_fTranslated + step > m_fTransLength) step = left;
    m_fTranslated += step;
    return step;
}

void BiologyTranslate::OnPhysicsStep() {
    if (!m_bPhysicsStep) return;
    stage::SceneNode* target = Target();
    if (target == nullptr) return;
    const float step = NextStep(m_fCurTransSpeed * stage::FrameClock::GetInstance().DeltaTime());
    if (step == 0.0f) return;
    auto* body = target->GetComponent<stage::PhysicsBody>();
    if (body == nullptr) {
        DebugCustom::LogWarning(target->Name() + "Need RigidBody");
        return;
    }
    body->MovePosition(body->Position() + m_vTranslateDir * step);
    if (m_bVelocityZero) body->velocity = stage::Vector3(0.0f);
}

void BiologyTranslate::OnFrame() {
    if (m_bPhysicsStep) return;
    stage::SceneNode* target = Target();
    if (target == nullptr) return;
    // No frame time here, so the pace follows the frame rate: speed 0.25 and length 1 take four
    // frames.
    const float step = NextStep(m_fCurTransSpeed);
    if (step == 0.0f) return;
    const stage::Vector3 motion = m_vTranslateDir * step;
    if (auto* walker = m_controller.Get()) {
        walker->Move(motion);
    } else if (auto* body = target->GetComponent<stage::PhysicsBody>()) {
        body->MovePosition(body->Position() + motion);
    } else {
        target->GetPlacement().Translate(motion, stage::Space::World);
    }
}
