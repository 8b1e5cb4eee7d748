#pragma once
// phys.body: a simple rigid body. Each fixed step an awake, non-kinematic
// body that detects collisions integrates v += g dt (with gravity) and
// p += v dt, then stops on the first static solid below it. Bodies never
// collide with each other. Rotation is not simulated: the angular velocity
// and the drags are stored for the game to read back.
//
// Settings: isKinematic, useGravity, detectCollisions, mass, drag,
// angularDrag, constraints, velocity.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"

#include <optional>

namespace stage {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// Bits of PhysicsBody::constraints.
namespace body_constraints {
inline constexpr int kNone = 0;
inline constexpr int kFreezePositionX = 2;
inline constexpr int kFreezePositionY = 4;
inline constexpr int kFreezePositionZ = 8;
inline constexpr int kFreezeRotation = 112;
inline constexpr int kFreezeAll = 126;
}  // namespace body_constraints

class PhysicsBody : public CopyableComponent<PhysicsBody> {
public:
    bool useGravity = true;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    int constraints = body_constraints::kNone;
    Vector3 velocity{0.0f};
    Vector3 angularVelocity{0.0f};

    bool IsKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    bool DetectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);

    Vector3 Position() const;
    // Applied at the next fixed step (kinematic bodies too).
    void MovePosition(const Vector3& position);
    bool HasPendingMove() const { return pendingMove_.has_value(); }

    void Sleep();
    void WakeUp() {
        sleeping_ = false;
        Wake();
    }
    bool IsSleeping() const { return sleeping_; }

    // Impulses and velocity changes act on the velocity at once; forces and
    // accelerations over the next step. A mass of 0 or less counts as 1.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // Falls off linearly to 0 at the radius, measured from the body's
    // position; the push is away from the point moved down by the upwards
    // modifier. Beyond the radius nothing happens; a radius of 0 or less
    // reaches everywhere at full force.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // The physics step's parts: the pending move, then integration.
    void Integrate(float dt, const Vector3& gravity);
    bool Simulated() const { return !sleeping_ && !kinematic_ && detectCollisions_; }
    void ApplyPendingMove();
    // The next step has something to do with this body: a move to apply
    // or a motion to integrate.
    bool HasStepWork() const { return pendingMove_.has_value() || Simulated(); }

    void ReadSettings(const SettingsReader& s) override;
    // A live body is in its world's list of bodies (PhysicsStep::Bodies).
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vector3 FreezeMask() const;
    // The step walks this body again (PhysicsStep::Wake).
    void Wake();

    bool kinematic_ = false;
    bool detectCollisions_ = true;
    std::optional<Vector3> pendingMove_;
    Vector3 acceleration_{0.0f};
    bool sleeping_ = false;
};

}  // namespace stage
