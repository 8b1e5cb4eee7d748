#pragma once
// The fixed step of physics on a frame loop. Within each step: the
// physics-step hooks of the components (creation order, the world's own
// handler), then bodies (pending moves, integration, the ground stop), then
// trigger enter and leave. The gravity is (0, -9.81, 0) unless set.
// The bodies stepped are kept as they turn live and off, in creation order,
// so a step costs what its bodies cost, not what the tree holds; while no
// body has a move to apply or a motion to integrate, none is walked.

#include "Stage/math/Vectors.h"

#include <vector>

namespace stage {

class FrameLoop;
class PhysicsBody;
class World;

class PhysicsStep {
public:
    // After the world's physics-step hooks.
    static constexpr int kHandlerOrder = 100;

    // Steps the shared world as it is at each step: a world that replaces
    // it (a reset, a new scene) is the one stepped from then on.
    static void Attach(FrameLoop& loop);
    // One step; true when it moved no body and found the triggers standing,
    // so that every step until something is written would do the same.
    static bool Run(World& world);

    static const Vector3& Gravity();
    static void SetGravity(const Vector3& g);
    static void ResetShared();

    // The live bodies of a world in creation order.
    static const std::vector<PhysicsBody*>& Bodies(const World& world);
    // A body turning live, and off (PhysicsBody's enable hooks).
    static void Enlist(const World& world, PhysicsBody& body);
    static void Unlist(const World& world, const PhysicsBody& body);
    // A body of the world gained work (a move, a motion): the next step
    // walks the bodies again. A step whose bodies have none walks nothing.
    static void Wake(const World& world);
    // No body of the world had work at its last step, and none gained any.
    static bool Resting(const World& world) { return !ListOf(world).busy; }
    // The attached handler is out of the loop's pass: its last step moved no
    // body and found the triggers standing, and nothing was written since.
    // Any write the step reads (SceneChangeWake) brings it back at once.
    static bool HandlerResting();

private:
    struct BodyList {
        std::vector<PhysicsBody*> bodies;
        bool busy = false;  // some body may have step work
    };
    static BodyList& ListOf(const World& world);
    static void RunAttached(void* loop);
    static void WakeHandler();
    static std::vector<PhysicsBody*>& BodiesOf(const World& world) { return ListOf(world).bodies; }
    // Whether a body may still have step work.
    static bool StepBodies(World& world, float dt);
    static void StopOnGround(World& world, PhysicsBody& body, const Vector3& before);
};

}  // namespace stage
