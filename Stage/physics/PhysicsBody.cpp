/*
 * Holds a body's motion state and tells the physics step when there is work. Setters and forces
 * change the state first and then call Wake(), which passes the news on only if HasStepWork()
 * holds. The step then calls ApplyPendingMove() and, for a simulated body, Integrate().
 */
#include "Stage/physics/PhysicsBody.h"

#include "Stage/physics/CollisionWrites.h"
#include "Stage/physics/PhysicsStep.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

Vector3 PhysicsBody::Position() const { return Node() ? Node()->GetPlacement().WorldPosition() : Vector3(0.0f); }

void PhysicsBody::MovePosition(const Vector3& position) {
    // A second call before the step replaces the first. A sleeping body is still moved, but stays
    // asleep.
    pendingMove_ = position;
    Wake();
}

void PhysicsBody::SetKinematic(bool kinematic) {
    CollisionWrites::Store(kinematic_, kinematic);
    Wake();
}

void PhysicsBody::SetDetectCollisions(bool detect) {
    CollisionWrites::Store(detectCollisions_, detect);
    Wake();
}

void PhysicsBody::Wake() {
    if (World* world = GetWorld(); world && HasStepWork()) PhysicsStep::Wake(*world);
}

void PhysicsBody::Sleep() {
    sleeping_ = true;
    velocity = Vector3(0.0f);
    acceleration_ = Vector3(0.0f);
}

void PhysicsBody::AddForce(const Vector3& force, ForceMode mode) {
    // With mass 2 and a step of 0.02, a Force of 10 adds 0.1 to the velocity at the next
    // integration; an Impulse of 10 adds 5 at once.
    const float m = mass > 0.0f ? mass : 1.0f;
    switch (mode) {
        case ForceMode::Force: acceleration_ += force / m; break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: velocity += force / m; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
    // Must come before Wake(), which would find no step work in a sleeping body without a pending
    // move.
    sleeping_ = false;
    Wake();
}

void PhysicsBody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                    ForceMode mode) {
    const Vector3 p = Position();
    const float distance = vec::Distance(p, position);
    if (radius > 0.0f && distance > radius) return;
    // Force 100 with radius 10 at distance 4 pushes with 60. The upwards modifier bends only the
    // direction, not this falloff.
    const float scale = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    Vector3 dir = p - (position - vec::Up * upwardsModifier);
    // A body exactly at the lowered centre has no direction to take, so it goes straight up.
    dir = vec::SqrMagnitude(dir) > 0.0f ? vec::Normalized(dir) : vec::Up;
    AddForce(dir * (force * scale), mode);
}

Vector3 PhysicsBody::FreezeMask() const {
    // Constraints of 10 (X and Z) give (0, 1, 0); the rotation bits have no effect here.
    return {(constraints & body_constraints::kFreezePositionX) ? 0.0f : 1.0f,
            (constraints & body_constraints::kFreezePositionY) ? 0.0f : 1.0f,
            (constraints & body_constraints::kFreezePositionZ) ? 0.0f : 1.0f};
}

void PhysicsBody::ApplyPendingMove() {
    if (!pendingMove_ || !Node()) return;
    Node()->GetPlacement().SetWorldPosition(*pendingMove_);
    pendingMove_.reset();
}

void PhysicsBody::Integrate(float dt, const Vector3& gravity) {
    if (!Simulated() || !Node()) return;
    if (useGravity) velocity += gravity * dt;
    velocity += acceleration_ * dt;
    // Cleared so that a force acts for one step only; a lasting push has to be added again each
    // step.
    acceleration_ = Vector3(0.0f);
    // Masking the velocity itself, before the position uses it, also stops speed from building up
    // on a frozen axis.
    velocity *= FreezeMask();
    Placement& pl = Node()->GetPlacement();
    pl.SetWorldPosition(pl.WorldPosition() + velocity * dt);
}

void PhysicsBody::OnEnabled() {
    // Enlisting also marks the world's list busy, so work set up before the body was enabled is
    // picked up without another wake.
    if (World* world = GetWorld()) PhysicsStep::Enlist(*world, *this);
}

void PhysicsBody::OnDisabled() {
    if (World* world = GetWorld()) PhysicsStep::Unlist(*world, *this);
}

void PhysicsBody::ReadSettings(const SettingsReader& s) {
    // The two flags go through their setters so that the change reaches CollisionWrites and can
    // wake the step. A missing key keeps the current value.
    SetKinematic(s.GetBool("isKinematic", kinematic_));
    useGravity = s.GetBool("useGravity", useGravity);
    SetDetectCollisions(s.GetBool("detectCollisions", detectCollisions_));
    mass = s.GetFloat("mass", mass);
    drag = s.GetFloat("drag", drag);
    angularDrag = s.GetFloat("angularDrag", angularDrag);
    constraints = s.GetInt("constraints", constraints);
    velocity = s.GetVector3("velocity", velocity);
}

}  // namespace stage
