/*
 * Connects a collision shape to its node and world. Enabling adds the collider to the world's
 * CollisionWorld; disabling takes it out and then, unless the world is being torn down, drops it
 * from the TriggerTracker. Without a node the layer is 0, there is no body, and local points count
 * as world points.
 */
#include "Stage/physics/Collider.h"

#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/TriggerTracker.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

namespace stage {

int Collider::Layer() const { return Node() ? Node()->Layer() : 0; }

PhysicsBody* Collider::AttachedBody() const { return Node() ? Node()->GetComponentInParent<PhysicsBody>() : nullptr; }

bool Collider::IsMoved() const {
    // A walker moves its colliders without needing a PhysicsBody, so both are looked for.
    return Node() && (AttachedBody() || Node()->GetComponentInParent<WalkerController>());
}

Vector3 Collider::ToWorld(const Vector3& local) const {
    return Node() ? Node()->GetPlacement().TransformPoint(local) : local;
}

Collider::ShapeState Collider::Shape() const {
    ShapeState s;
    // Derived shapes start from this state and add their own fields, so the trigger flag takes
    // part in their comparison too.
    s.trigger = trigger_;
    return s;
}

void Collider::ReadSettings(const SettingsReader& s) {
    SetTrigger(s.GetBool("isTrigger", trigger_));
    SetEnabled(s.GetBool("enabled", Enabled()));
}

void Collider::OnEnabled() {
    if (GetWorld()) CollisionWorld::Of(*GetWorld()).Add(*this);
}

void Collider::OnDisabled() {
    if (!GetWorld()) return;
    CollisionWorld::Of(*GetWorld()).Remove(*this);
    // A world on its way out sends no leave: the scripts that would hear it
    // may already be gone.
    if (GetWorld()->IsTearingDown()) return;
    TriggerTracker::Of(*GetWorld()).Drop(*GetWorld(), *this);
}

}  // namespace stage
