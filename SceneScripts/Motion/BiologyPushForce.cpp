/*
 * Turns the last hit recorded on the owner's BiologyObjectHelper into explosion forces on the
 * bodies nearby. State entry and the physics steps both run Burst, which reads the hit record,
 * pushes the bodies and then has the helper reset its push-force data. That reset links one call
 * to the next: it is what keeps a hit from being applied again on the following step.
 */
#include "SceneScripts/Motion/BiologyPushForce.h"

#include "ImitatorLib/BiologyObjectHelper.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionSettings.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <vector>

void BiologyPushForce::OnReset() {
    radius = 0.0f;
    forceMode = stage::ForceMode::Force;
    layerMask = 0;
}

void BiologyPushForce::ReadSettings(const stage::ActionSettings& settings) {
    radius = settings.GetFloat("radius", radius);
    layerMask = settings.GetLayers("layerMask", layerMask);
    const std::string mode = settings.GetString("forceMode", "Force");
    if (mode == "Force") {
        forceMode = stage::ForceMode::Force;
    } else if (mode == "Impulse") {
        forceMode = stage::ForceMode::Impulse;
    } else if (mode == "VelocityChange") {
        forceMode = stage::ForceMode::VelocityChange;
    } else if (mode == "Acceleration") {
        forceMode = stage::ForceMode::Acceleration;
    } else {
        DebugCustom::LogError("BiologyPushForce: unknown force mode \"" + mode + "\", using Force");
        forceMode = stage::ForceMode::Force;
    }
}

void BiologyPushForce::OnCreated() { RequestPhysicsSteps(); }

void BiologyPushForce::OnEnter() {
    // The lookup runs just while the reference is empty, so a helper set or found earlier is kept.
    if (!m_pObjectHelper && Owner() != nullptr)
        m_pObjectHelper = stage::ComponentRef<BiologyObjectHelper>(Owner()->GetComponent<BiologyObjectHelper>());
    Burst();
}

void BiologyPushForce::OnPhysicsStep() { Burst(); }

void BiologyPushForce::Burst() {
    BiologyObjectHelper* helper = m_pObjectHelper.Get();
    stage::SceneNode* owner = Owner();
    if (helper == nullptr || owner == nullptr || owner->GetWorld() == nullptr) return;
    const HitPointFeedbackParamRecord& record = helper->m_hitPointParam;
    const float force = record.m_fPushForce;
    // The negated comparison turns away NaN as well as zero and negative forces. A return here
    // skips the reset below, so the record stays as it was.
    if (!(force > 0.0f) || !record.m_hitPointParam.m_bCaster) return;
    const stage::Vector3 centre = owner->GetPlacement().WorldPosition();
    // A body with several colliders in reach is thrown once.
    std::vector<stage::PhysicsBody*> thrown;
    for (stage::Collider* c : stage::CollisionWorld::Of(*owner->GetWorld()).OverlapSphere(centre, radius, layerMask)) {
        stage::PhysicsBody* body = c->AttachedBody();
        if (body == nullptr || std::find(thrown.begin(), thrown.end(), body) != thrown.end()) continue;
        thrown.push_back(body);
        body->AddExplosionForce(force, centre, radius, record.m_hitPointParam.m_fForceUp, forceMode);
    }
    // Reached even when the sphere found no body, so a hit with nothing in reach is spent too.
    helper->ResetPushForceData();
}
