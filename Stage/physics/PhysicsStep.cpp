#include "Stage/physics/PhysicsStep.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/TriggerTracker.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace stage {

namespace {

constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
// The probe starts this far above the body's old bottom, so a body resting
// exactly on a surface still finds it.
constexpr float kProbeLift = 0.01f;

Vector3& GravityValue() {
    static Vector3 g = kDefaultGravity;
    return g;
}

// The lowest point of the body's own colliders, or its position without any.
float Bottom(const PhysicsBody& body, const std::vector<Collider*>& own) {
    if (own.empty()) return body.Position().y;
    float y = std::numeric_limits<float>::infinity();
    for (const Collider* c : own) y = std::min(y, c->WorldBounds().Min().y);
    return y;
}

std::vector<Collider*> OwnColliders(World& world, const PhysicsBody& body) {
    std::vector<Collider*> own;
    for (Collider* c : CollisionWorld::Of(world).Colliders()) {
        if (c->AttachedBody() == &body && !c->isTrigger) own.push_back(c);
    }
    return own;
}

}  // namespace

const Vector3& PhysicsStep::Gravity() { return GravityValue(); }
void PhysicsStep::SetGravity(const Vector3& g) { GravityValue() = g; }
void PhysicsStep::ResetShared() {
    GravityValue() = kDefaultGravity;
    LayerCollisionMatrix::GetInstance().Reset();
}

void PhysicsStep::Attach(FrameLoop& loop) {
    loop.AddHandler(FramePhase::PhysicsStep, [] { Run(World::GetInstance()); }, kHandlerOrder, "physics");
}

void PhysicsStep::Run(World& world) {
    StepBodies(world, world.Clock().FixedDeltaTime());
    TriggerTracker::Of(world).Step(world);
}

void PhysicsStep::StepBodies(World& world, float dt) {
    // Kept between steps: a steady step (a kinematic role walking the town)
    // allocates nothing.
    static std::vector<PhysicsBody*> bodies;
    bodies.clear();
    world.Walk([](SceneNode& n) {
        for (const auto& c : n.Components()) {
            auto* body = dynamic_cast<PhysicsBody*>(c.get());
            if (body != nullptr && body->IsLive()) bodies.push_back(body);
        }
        return true;
    });
    std::sort(bodies.begin(), bodies.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->CreationIndex() < b->CreationIndex(); });
    for (PhysicsBody* body : bodies) {
        body->ApplyPendingMove();
        if (!body->Simulated()) continue;
        const Vector3 before = body->Position();
        body->Integrate(dt, Gravity());
        StopOnGround(world, *body, before);
    }
}

void PhysicsStep::StopOnGround(World& world, PhysicsBody& body, const Vector3& before) {
    const std::vector<Collider*> own = OwnColliders(world, body);
    const float bottomNow = Bottom(body, own);
    const float drop = body.Position().y - before.y;
    if (drop >= 0.0f) return;
    const float bottomBefore = bottomNow - drop;
    RayQuery q;
    q.origin = Vector3(body.Position().x, bottomBefore + kProbeLift, body.Position().z);
    q.direction = vec::Down;
    q.maxDistance = kProbeLift - drop;
    q.triggers = TriggerOption::Ignore;
    const int layer = body.Node()->Layer();
    const auto hit = CollisionWorld::Of(world).Raycast(q, [&](const Collider& c) {
        return !c.IsMoved() && LayerCollisionMatrix::GetInstance().Collide(layer, c.Layer());
    });
    if (!hit) return;
    Placement& pl = body.Node()->GetPlacement();
    pl.SetWorldPosition(pl.WorldPosition() + Vector3(0.0f, hit->point.y - bottomNow, 0.0f));
    const float into = vec::Dot(body.velocity, hit->normal);
    if (into < 0.0f) body.velocity -= hit->normal * into;
}

}  // namespace stage
