/*
 * Treats a capsule as a core segment with a radius around it and answers bounds, ray and
 * nearest-point queries from that. Core works out the world segment and radius from the settings
 * and the node's current placement, and the queries begin with it. A ray is tested against the
 * open cylinder and the two end spheres, and the nearest entry wins.
 */
#include "Stage/physics/CapsuleCollider.h"

#include "Stage/physics/ShapeDistance.h"
#include "Stage/physics/SphereCollider.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// The nearer crossing of the ray with the open cylinder about [a, b].
bool RayCylinder(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float& t) {
    const Vector3 axis = b - a;
    const float len = vec::Magnitude(axis);
    // Coinciding ends leave a sphere, which the cap tests of RaycastShape cover.
    if (len == 0.0f) return false;
    const Vector3 u = axis / len;
    const Vector3 m = o - a;
    // Removing the part along the axis leaves a ray against a circle, a quadratic in t. For r = 1
    // and a ray straight at the axis from 5 away: qa = 1, qb = -10, qc = 24, so disc = 4 and t =
    // (10 - 2) / 2 = 4.
    const Vector3 dp = d - u * vec::Dot(d, u);
    const Vector3 mp = m - u * vec::Dot(m, u);
    const float qa = vec::Dot(dp, dp);
    // A ray along the axis can't enter through the side, only through a cap.
    if (qa == 0.0f) return false;
    const float qb = 2.0f * vec::Dot(mp, dp);
    const float qc = vec::Dot(mp, mp) - r * r;
    const float disc = qb * qb - 4.0f * qa * qc;
    if (disc < 0.0f) return false;
    t = (-qb - std::sqrt(disc)) / (2.0f * qa);
    const float s = vec::Dot(m + d * t, u);
    // A crossing past either end lies on the endless cylinder but not on the capsule; the caps
    // answer there.
    return t >= 0.0f && s >= 0.0f && s <= len;
}

}  // namespace

bool CapsuleCollider::Core(Vector3& a, Vector3& b, float& r) const {
    // The stored direction is not range-checked by its setter, so it is clamped before it serves
    // as an index.
    const int ax = std::clamp(direction_, 0, 2);
    Vector3 off(0.0f);
    // The height includes the caps: height 2 and radius 0.5 put the ends 0.5 from the centre. A
    // height below the diameter gives 0, so the shape becomes a sphere instead of a segment turned
    // inside out.
    off[ax] = std::max(0.0f, height_ * 0.5f - radius_);
    a = ToWorld(center_ - off);
    b = ToWorld(center_ + off);
    float scale = 1.0f;
    if (const SceneNode* n = Node()) {
        const Vector3 s = glm::abs(n->GetPlacement().LossyScale());
        // The larger scale of the two axes across the capsule keeps its section round: along y
        // with scale (2, 5, 3) the radius grows by 3.
        scale = std::max(s[(ax + 1) % 3], s[(ax + 2) % 3]);
    }
    r = std::abs(radius_) * scale;
    return true;
}

Bounds CapsuleCollider::WorldBounds() const {
    Vector3 a, b;
    float r = 0.0f;
    Core(a, b, r);
    Bounds out;
    out.SetMinMax(glm::min(a, b) - Vector3(r), glm::max(a, b) + Vector3(r));
    return out;
}

bool CapsuleCollider::RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const {
    Vector3 a, b;
    float r = 0.0f;
    Core(a, b, r);
    if (vec::Distance(origin, ShapeDistance::ClosestOnSegment(a, b, origin)) <= r) return false;
    float best = maxDistance;
    bool found = false;
    float t = 0.0f;
    // The origin is outside the capsule here, so the smallest entry into any of the three parts is
    // the entry into the whole. The best distance so far is handed on as the limit for the caps.
    if (RayCylinder(origin, dir, a, b, r, t) && t <= best) best = t, found = true;
    if (SphereCollider::RaySphere(origin, dir, a, r, best, t)) best = t, found = true;
    if (SphereCollider::RaySphere(origin, dir, b, r, best, t)) best = t, found = true;
    if (!found) return false;
    hit.distance = best;
    hit.point = origin + dir * best;
    hit.normal = vec::Normalized(hit.point - ShapeDistance::ClosestOnSegment(a, b, hit.point));
    return true;
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& p) const {
    Vector3 a, b;
    float r = 0.0f;
    Core(a, b, r);
    const Vector3 c = ShapeDistance::ClosestOnSegment(a, b, p);
    const float len = vec::Distance(p, c);
    // Returning p within the radius also keeps a point on the core from dividing by zero. A point
    // 4 away from the core with radius 1 goes a quarter of the way out from c.
    return len <= r ? p : c + (p - c) * (r / len);
}

void CapsuleCollider::ReadSettings(const SettingsReader& s) {
    Collider::ReadSettings(s);
    SetCenter(s.GetVector3("center", center_));
    SetRadius(s.GetFloat("radius", radius_));
    SetHeight(s.GetFloat("height", height_));
    SetDirection(s.GetInt("direction", direction_));
}

Collider::ShapeState CapsuleCollider::Shape() const {
    ShapeState s = Collider::Shape();
    Put(s, 0, center_);
    Put(s, 3, radius_);
    Put(s, 4, height_);
    // The direction is an integer and is stored as such, beside the float bits in slots 0 to 4.
    s.bits[5] = static_cast<std::uint32_t>(direction_);
    return s;
}

}  // namespace stage
