#include "Stage/physics/PhysicsStep.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/CollisionWrites.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PerWorld.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/TriggerTracker.h"
#include "Stage/scene/SceneChangeWake.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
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

// The body's own solid colliders, into a list kept between steps. The list
// is made before main: made at the first fall instead, its exit handler's
// registration could allocate in a steady frame.
std::vector<Collider*> g_ownColliders;

const std::vector<Collider*>& OwnColliders(World& world, const PhysicsBody& body) {
    CollisionWorld::Of(world).CollectSolidOf(body, g_ownColliders);
    return g_ownColliders;
}

}  // namespace

const Vector3& PhysicsStep::Gravity() { return GravityValue(); }
void PhysicsStep::SetGravity(const Vector3& g) { GravityValue() = g; }
void PhysicsStep::ResetShared() {
    GravityValue() = kDefaultGravity;
    LayerCollisionMatrix::GetInstance().Reset();
}

namespace {

// The handler of the loop attached last, which alone rests: one on an
// earlier loop steps every time.
struct AttachedStep {
    FrameLoop* loop = nullptr;
    HandlerRest rest;
    // The last step stood, and the scene's counts then: a rest waits for a
    // second standing step with nothing moved between, since a scene that
    // moves every frame would wake it at once (two rebuilds of the loop's
    // list a frame).
    bool stood = false;
    std::uint64_t stoodPlacements = 0;
    std::uint64_t stoodTree = 0;
    std::uint64_t stoodWrites = 0;
};

// Never destroyed: a wake may come while the statics go.
AttachedStep& Attached() {
    static auto& attached = *new AttachedStep;
    return attached;
}

}  // namespace

void PhysicsStep::Attach(FrameLoop& loop) {
    WakeHandler();
    AttachedStep& a = Attached();
    a.loop = &loop;
    a.rest.Attach(loop, loop.AddCallback(FramePhase::PhysicsStep, &PhysicsStep::RunAttached, &loop, kHandlerOrder,
                                         "physics"));
    a.stood = false;
}

void PhysicsStep::RunAttached(void* loop) {
    // A step with no body to move and the triggers standing leaves the pass
    // until something it reads is written: every step until then would do
    // the same nothing.
    World& world = World::GetInstance();
    AttachedStep& a = Attached();
    if (!Run(world)) {
        a.stood = false;
        return;
    }
    if (a.loop != loop || a.rest.Resting()) return;
    const std::uint64_t placements = Placement::ChangeCount();
    const std::uint64_t writes = CollisionWrites::Count();
    if (!a.stood || a.stoodPlacements != placements || a.stoodTree != world.TreeVersion() || a.stoodWrites != writes) {
        a.stood = true;
        a.stoodPlacements = placements;
        a.stoodTree = world.TreeVersion();
        a.stoodWrites = writes;
        return;
    }
    a.stood = false;
    SceneChangeWake::Arm(&PhysicsStep::WakeHandler);
    a.rest.RestNow();
}

void PhysicsStep::WakeHandler() {
    AttachedStep& a = Attached();
    if (!a.rest.Resting()) return;
    SceneChangeWake::Disarm();
    a.rest.Wake();
}

bool PhysicsStep::HandlerResting() { return Attached().rest.Resting(); }

bool PhysicsStep::Run(World& world) {
    const bool bodiesBusy = StepBodies(world, world.Clock().FixedDeltaTime());
    TriggerTracker& triggers = TriggerTracker::Of(world);
    triggers.Step(world);
    return !bodiesBusy && triggers.WouldStandUnwritten();
}

PhysicsStep::BodyList& PhysicsStep::ListOf(const World& world) {
    // Never destroyed, as the collision worlds (see CollisionWorld::Of); a
    // world's bodies all turn off before it goes, so its list is empty then.
    static auto& lists = *new PerWorld<BodyList>;
    return lists.Of(world);
}

void PhysicsStep::Wake(const World& world) {
    ListOf(world).busy = true;
    WakeHandler();
}

const std::vector<PhysicsBody*>& PhysicsStep::Bodies(const World& world) { return BodiesOf(world); }

void PhysicsStep::Enlist(const World& world, PhysicsBody& body) {
    BodyList& list = ListOf(world);
    list.busy = true;
    WakeHandler();
    std::vector<PhysicsBody*>& bodies = list.bodies;
    if (std::find(bodies.begin(), bodies.end(), &body) != bodies.end()) return;
    // Mostly the newest body, which goes at the end.
    auto at = bodies.end();
    if (!bodies.empty() && bodies.back()->CreationIndex() > body.CreationIndex()) {
        at = std::upper_bound(bodies.begin(), bodies.end(), body.CreationIndex(),
                              [](std::uint64_t index, const PhysicsBody* b) { return index < b->CreationIndex(); });
    }
    bodies.insert(at, &body);
}

void PhysicsStep::Unlist(const World& world, const PhysicsBody& body) {
    std::erase(BodiesOf(world), &body);
}

bool PhysicsStep::StepBodies(World& world, float dt) {
    // A body's step runs no game code, so the list stands while it is
    // walked; by index all the same, and only the live ones. A body without
    // work would do nothing here; every way it gains work wakes the list.
    BodyList& list = ListOf(world);
    if (!list.busy) return false;
    const std::vector<PhysicsBody*>& bodies = list.bodies;
    bool busy = false;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        PhysicsBody* body = bodies[i];
        if (!body->IsLive()) {
            busy = busy || body->HasStepWork();
            continue;
        }
        body->ApplyPendingMove();
        if (!body->Simulated()) continue;
        busy = true;
        const Vector3 before = body->Position();
        body->Integrate(dt, Gravity());
        StopOnGround(world, *body, before);
    }
    list.busy = busy;
    return busy;
}

void PhysicsStep::StopOnGround(World& world, PhysicsBody& body, const Vector3& before) {
    const std::vector<Collider*>& own = OwnColliders(world, body);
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
