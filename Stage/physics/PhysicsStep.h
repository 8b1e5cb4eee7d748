#pragma once
// The fixed step of physics on a frame loop. Within each step: the
// physics-step hooks of the components (creation order, the world's own
// handler), then bodies (pending moves, integration, the ground stop), then
// trigger enter and leave. The gravity is (0, -9.81, 0) unless set.
// The bodies stepped are kept as they turn live and off, in creation order,
// so a step costs what its bodies cost, not what the tree holds.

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
    static void Run(World& world);

    static const Vector3& Gravity();
    static void SetGravity(const Vector3& g);
    static void ResetShared();

    // The live bodies of a world in creation order.
    static const std::vector<PhysicsBody*>& Bodies(const World& world);
    // A body turning live, and off (PhysicsBody's enable hooks).
    static void Enlist(const World& world, PhysicsBody& body);
    static void Unlist(const World& world, const PhysicsBody& body);

private:
    static std::vector<PhysicsBody*>& BodiesOf(const World& world);
    static void StepBodies(World& world, float dt);
    static void StopOnGround(World& world, PhysicsBody& body, const Vector3& before);
};

}  // namespace stage
