/*
 * Moves a capsule by repeated distance queries and turns what it meets into flags and a velocity.
 * Move runs Advance, which steps the node forward until the motion is spent or a contact holds it,
 * then removes the blocked part of the remaining motion and tries again. Blocks picks the
 * colliders that count, and Classify maps a contact normal to a flag. The node's world position is
 * the shared state: Advance writes it, and Move compares it with the starting point.
 */
#include "Stage/physics/WalkerController.h"

#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/ShapeDistance.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"

#include <cmath>
#include <limits>

namespace stage {

namespace {

constexpr int kAdvanceSteps = 32;
constexpr float kTiny = 1e-6f;
// Contacts steeper than this count as sides.
constexpr float kFloorNormalY = 0.7071f;

// The normal points from the obstacle towards the walker, so an upward one means ground. A normal
// of (0.6, 0.8, 0) counts as below, while (0.8, 0.6, 0) counts as sides.
int Classify(const Vector3& n) {
    if (n.y > kFloorNormalY) return kCollidedBelow;
    if (n.y < -kFloorNormalY) return kCollidedAbove;
    return kCollidedSides;
}

}  // namespace

// Colliders on the walker's own node or on its children are left out, otherwise the walker would
// be stopped by its own parts. Node() is dereferenced here, so Move checks it first.
bool WalkerController::Blocks(const Collider& c) const {
    if (&c == this || c.IsTrigger()) return false;
    const SceneNode* n = c.Node();
    if (!n || n == Node() || n->IsChildOf(*Node())) return false;
    return LayerCollisionMatrix::GetInstance().Collide(Layer(), c.Layer());
}

WalkerController::Contact WalkerController::Advance(const Vector3& motion, Vector3& moved) {
    moved = Vector3(0.0f);
    const float length = vec::Magnitude(motion);
    if (length < kTiny) return {};
    const Vector3 dir = motion / length;
    Placement& pl = Node()->GetPlacement();
    float travelled = 0.0f;
    CollisionWorld& cw = CollisionWorld::Of(*GetWorld());
    for (int step = 0; step < kAdvanceSteps && travelled < length; ++step) {
        Vector3 a, b;
        float r = 0.0f;
        // Read again in each step, because the node has moved since the last one.
        Core(a, b, r);
        Bounds reach;
        reach.SetMinMax(glm::min(a, b) - Vector3(r + skinWidth), glm::max(a, b) + Vector3(r + skinWidth));
        Bounds swept = reach;
        swept.Encapsulate(Bounds(reach.center + dir * (length - travelled), reach.Size()));
        float nearest = std::numeric_limits<float>::infinity();
        Vector3 normal(0.0f);
        for (Collider* c : cw.Colliders()) {
            if (!Blocks(*c) || !c->WorldBounds().Intersects(swept)) continue;
            Vector3 onCore, onShape;
            const float d = ShapeDistance::SegmentToShape(a, b, *c, &onCore, &onShape) - r;
            Vector3 n = onCore - onShape;
            // When the two closest points coincide there is no direction to normalize. Opposing
            // the motion makes the contact pass the test below and block.
            n = vec::SqrMagnitude(n) > 0.0f ? vec::Normalized(n) : -dir;
            // A contact the motion leaves does not hold it back.
            if (vec::Dot(n, dir) >= 0.0f || d >= nearest) continue;
            nearest = d;
            normal = n;
        }
        if (nearest <= skinWidth) return {true, normal};
        // The nearest shape is more than a skin away here, so the step is positive and shorter
        // than the gap. With a skin of 0.08 and a wall 0.5 ahead, it advances 0.46 and leaves
        // 0.04, which the next step reports as blocked.
        const float advance = std::min(length - travelled, nearest - skinWidth * 0.5f);
        pl.SetWorldPosition(pl.WorldPosition() + dir * advance);
        moved += dir * advance;
        travelled += advance;
    }
    return {};
}

int WalkerController::Move(const Vector3& motion) {
    if (!IsLive() || !Node()) {
        flags_ = kCollidedNone;
        return flags_;
    }
    const Vector3 start = Node()->GetPlacement().WorldPosition();
    Vector3 remaining = motion;
    flags_ = kCollidedNone;
    // The first pass is the plain motion and the others are slides; a block in the last one still
    // adds its flag.
    for (int pass = 0; pass <= kSlidePasses; ++pass) {
        Vector3 moved;
        const Contact c = Advance(remaining, moved);
        if (!c.blocked) break;
        flags_ |= Classify(c.normal);
        if (pass == kSlidePasses) break;
        remaining -= moved;
        // Takes out the part that pushes into the contact. A remainder of (1, -1, 0) on a floor
        // with normal (0, 1, 0) becomes (1, 0, 0).
        remaining -= c.normal * vec::Dot(remaining, c.normal);
    }
    const float dt = GetWorld()->Clock().DeltaTime();
    velocity_ = dt > 0.0f ? (Node()->GetPlacement().WorldPosition() - start) / dt : Vector3(0.0f);
    return flags_;
}

void WalkerController::ReadSettings(const SettingsReader& s) {
    CapsuleCollider::ReadSettings(s);
    skinWidth = s.GetFloat("skinWidth", skinWidth);
    stepOffset = s.GetFloat("stepOffset", stepOffset);
    slopeLimit = s.GetFloat("slopeLimit", slopeLimit);
}

}  // namespace stage
