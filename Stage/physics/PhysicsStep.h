#pragma once
// The fixed step of physics on a frame loop. Within each step: the
// physics-step hooks of the components (creation order, the world's own
// handler), then bodies (pending moves, integration, the ground stop), then
// trigger enter and leave. The gravity is (0, -9.81, 0) unless set.

#include "Stage/math/Vectors.h"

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
    static void Run(World& world);

    static const Vector3& Gravity();
    static void SetGravity(const Vector3& g);
    static void ResetShared();

private:
    static void StepBodies(World& world, float dt);
    static void StopOnGround(World& world, PhysicsBody& body, const Vector3& before);
};

}  // namespace stage
