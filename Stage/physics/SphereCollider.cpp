/*
 * Answers the collider queries for a sphere by first bringing its centre and radius into world
 * space, then working on those two values alone. Nothing is cached, so each query follows the
 * node's current placement.
 */
#include "Stage/physics/SphereCollider.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
float LargestScale(const SceneNode* n) {
    if (!n) return 1.0f;
    // The absolute value lets a mirrored axis count by its size: scale (-3, 1, 2) gives 3.
    const Vector3 s = glm::abs(n->GetPlacement().LossyScale());
    return std::max({s.x, s.y, s.z});
}
}  // namespace

float SphereCollider::WorldRadius() const { return std::abs(radius_) * LargestScale(Node()); }

Bounds SphereCollider::WorldBounds() const { return Bounds(WorldCentre(), Vector3(WorldRadius() * 2.0f)); }

// Solves t*t + 2*b*t + cc = 0, which holds only for a unit dir. From 5 away, aimed at the centre
// of a sphere of radius 1: b = -5, cc = 24, disc = 1, so t = 4.
bool SphereCollider::RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& c, float r, float maxDistance,
                               float& t) {
    const Vector3 m = origin - c;
    const float b = vec::Dot(m, dir);
    const float cc = vec::Dot(m, m) - r * r;
    if (cc <= 0.0f) return false;  // from inside (or on the surface)
    // The origin is outside here, so a ray heading away from the centre cannot reach the sphere.
    if (b > 0.0f) return false;
    const float disc = b * b - cc;
    if (disc < 0.0f) return false;
    t = -b - std::sqrt(disc);
    return t >= 0.0f && t <= maxDistance;
}

bool SphereCollider::RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const {
    const Vector3 c = WorldCentre();
    float t = 0.0f;
    if (!RaySphere(origin, dir, c, WorldRadius(), maxDistance, t)) return false;
    hit.distance = t;
    hit.point = origin + dir * t;
    hit.normal = vec::Normalized(hit.point - c);
    return true;
}

Vector3 SphereCollider::ClosestPoint(const Vector3& p) const {
    const Vector3 c = WorldCentre();
    const float r = WorldRadius();
    const Vector3 d = p - c;
    const float len = vec::Magnitude(d);
    // A point inside is its own closest point; this also keeps len above zero in the division.
    return len <= r ? p : c + d * (r / len);
}

bool SphereCollider::Core(Vector3& a, Vector3& b, float& r) const {
    // Both ends are the same point, so distance code must accept a segment of zero length.
    a = b = WorldCentre();
    r = WorldRadius();
    return true;
}

void SphereCollider::ReadSettings(const SettingsReader& s) {
    Collider::ReadSettings(s);
    SetCenter(s.GetVector3("center", center_));
    SetRadius(s.GetFloat("radius", radius_));
}

// TriggerTracker compares this state to decide whether kept bounds still hold, so a new field that
// alters the geometry must be put here too. The centre fills slots 0 to 2, the radius slot 3.
Collider::ShapeState SphereCollider::Shape() const {
    ShapeState s = Collider::Shape();
    Put(s, 0, center_);
    Put(s, 3, radius_);
    return s;
}

}  // namespace stage
