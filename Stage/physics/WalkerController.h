#pragma once
// phys.walker: the character controller. A capsule along y that moves only
// when told: Move(motion) sweeps it against the solid colliders whose layers
// collide with the walker's, slides along the contact planes (up to three
// passes) and stops within the skin width of a contact. The step offset and
// the slope limit are stored, not applied.
//
// Settings: center, radius, height, skinWidth, stepOffset, slopeLimit.

#include "Stage/physics/CapsuleCollider.h"

namespace stage {

enum CollisionFlags : int {
    kCollidedNone = 0,
    kCollidedSides = 1,
    kCollidedAbove = 2,
    kCollidedBelow = 4,
};

class WalkerController : public CopyableComponent<WalkerController, CapsuleCollider> {
public:
    static constexpr int kSlidePasses = 3;

    float skinWidth = 0.08f;
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f;

    // Moves at once; a disabled walker moves nothing and reports no flags.
    int Move(const Vector3& motion);
    int Flags() const { return flags_; }
    bool IsGrounded() const { return (flags_ & kCollidedBelow) != 0; }
    // The displacement of the last move over the frame's delta.
    const Vector3& Velocity() const { return velocity_; }

    void ReadSettings(const SettingsReader& s) override;

private:
    struct Contact {
        bool blocked = false;
        Vector3 normal{0.0f};
    };
    // Advances along the motion until done or blocked within the skin.
    Contact Advance(const Vector3& motion, Vector3& moved);
    bool Blocks(const Collider& c) const;

    int flags_ = kCollidedNone;
    Vector3 velocity_{0.0f};
};

}  // namespace stage
