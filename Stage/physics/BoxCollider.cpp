/*
 * Places a box in the world from its local centre and size and answers overlap, ray and
 * nearest-point queries on it. The instance queries start from WorldBox, which reads the node's
 * placement anew at each call, so there is no stored world box to keep in step. They then work
 * along the box's own axes, where the turned box becomes three plain ranges of plus or minus half.
 * BoxesMeet takes two such boxes and needs no collider.
 */
#include "Stage/physics/BoxCollider.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>
#include <cmath>

namespace stage {

BoxCollider::OrientedBox BoxCollider::WorldBox() const {
    OrientedBox box;
    box.centre = ToWorld(center_);
    // Half extents stay non-negative even for a negative size or a mirrored scale, which the range
    // tests below rely on. Size (2, -4, 6) under scale (1, 2, -1) gives half (1, 4, 3).
    box.half = glm::abs(size_) * 0.5f;
    if (const SceneNode* n = Node()) {
        const Placement& pl = n->GetPlacement();
        const Rotation r = pl.WorldRotation();
        box.axes = {r * vec::Right, r * vec::Up, r * vec::Forward};
        box.half *= glm::abs(pl.LossyScale());
    }
    return box;
}

// Separating axis test: two boxes are apart exactly when some face normal (3 + 3) or cross product
// of two edges (9) has a gap between their projections. Boxes that just touch meet, as the
// comparison is strict.
bool BoxCollider::BoxesMeet(const OrientedBox& a, const OrientedBox& b) {
    const Vector3 t = b.centre - a.centre;
    const auto separates = [&](const Vector3& axis) {
        // Parallel edges have a cross product near zero, whose direction is rounding noise; the
        // face normals already cover that case.
        if (vec::SqrMagnitude(axis) < 1e-12f) return false;
        float ra = 0.0f;
        float rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::abs(vec::Dot(a.axes[i], axis));
            rb += b.half[i] * std::abs(vec::Dot(b.axes[i], axis));
        }
        return std::abs(vec::Dot(t, axis)) > ra + rb;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(a.axes[i]) || separates(b.axes[i])) return false;
    }
    for (const auto& x : a.axes) {
        for (const auto& y : b.axes) {
            if (separates(vec::Cross(x, y))) return false;
        }
    }
    return true;
}

Bounds BoxCollider::WorldBounds() const {
    const OrientedBox box = WorldBox();
    Vector3 ext(0.0f);
    // The reach of a turned box along a world axis is the sum of its axes' shares. A box of half
    // (1, 1, 1) turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i) ext += glm::abs(box.axes[i]) * box.half[i];
    Bounds b;
    b.center = box.centre;
    b.extents = ext;
    return b;
}

bool BoxCollider::RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const {
    const OrientedBox box = WorldBox();
    const Vector3 rel = origin - box.centre;
    Vector3 o, d;
    for (int i = 0; i < 3; ++i) {
        o[i] = vec::Dot(rel, box.axes[i]);
        d[i] = vec::Dot(dir, box.axes[i]);
    }
    // An origin inside the box or on its surface gives no hit.
    if (std::abs(o.x) <= box.half.x && std::abs(o.y) <= box.half.y && std::abs(o.z) <= box.half.z) return false;
    float tEnter = -1.0f;
    float tExit = maxDistance;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them, so it either misses outright or
        // leaves the range unchanged; dividing would give infinity or NaN.
        if (d[i] == 0.0f) {
            if (std::abs(o[i]) > box.half[i]) return false;
            continue;
        }
        // The sign of d picks the face met first. With half 1, o = -5 and d = 1, near is 4 and far
        // is 6; o = 5 and d = -1 give the same.
        const float near = (-std::copysign(box.half[i], d[i]) - o[i]) / d[i];
        const float far = (std::copysign(box.half[i], d[i]) - o[i]) / d[i];
        if (near > tEnter) {
            tEnter = near;
            axis = i;
        }
        tExit = std::min(tExit, far);
    }
    // The last entry must come before the first exit. Since tExit started at maxDistance, this
    // also drops hits beyond it and keeps one exactly at it.
    if (axis < 0 || tEnter < 0.0f || tEnter > tExit) return false;
    const Vector3 normal = box.axes[axis] * (d[axis] > 0.0f ? -1.0f : 1.0f);
    hit.distance = tEnter;
    hit.point = origin + dir * tEnter;
    hit.normal = normal;
    // On a face along a world axis the face's coordinate is set exactly, so a
    // ground top at 0 reads 0 and not a rounding of the distance.
    for (int w = 0; w < 3; ++w) {
        if (std::abs(normal[w]) == 1.0f) {
            const Vector3 face = box.centre + normal * box.half[axis];
            hit.point[w] = face[w];
        }
    }
    return true;
}

Vector3 BoxCollider::ClosestPoint(const Vector3& p) const {
    const OrientedBox box = WorldBox();
    const Vector3 rel = p - box.centre;
    Vector3 out = box.centre;
    for (int i = 0; i < 3; ++i) {
        // Each coordinate in the box's frame is clamped on its own: with half 1, an offset of 3
        // becomes 1 and one of 0.4 stays, so a point inside comes back as itself up to rounding.
        out += box.axes[i] * std::clamp(vec::Dot(rel, box.axes[i]), -box.half[i], box.half[i]);
    }
    return out;
}

void BoxCollider::ReadSettings(const SettingsReader& s) {
    Collider::ReadSettings(s);
    SetCenter(s.GetVector3("center", center_));
    SetSize(s.GetVector3("size", size_));
}

Collider::ShapeState BoxCollider::Shape() const {
    ShapeState s = Collider::Shape();
    // Centre takes slots 0 to 2 and size 3 to 5; the slots must not overlap, or a change could go
    // unseen.
    Put(s, 0, center_);
    Put(s, 3, size_);
    return s;
}

}  // namespace stage
