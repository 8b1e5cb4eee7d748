/*
 * Measures how near a segment comes to a collider shape, and builds shape overlap on that.
 * SegmentToShape asks the shape for a core segment and radius; if it has them, the work is segment
 * against segment, otherwise a search over the shape's closest point. OverlapWithin turns one
 * shape into the segment and compares the distance to the other with its radius, while Overlap
 * first rejects pairs whose world bounds miss.
 */
#include "Stage/physics/ShapeDistance.h"

#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/Collider.h"

#include <algorithm>

namespace stage {

namespace {

// Each step keeps two thirds of the interval, so 48 steps leave about 3.5e-9 of it, finer than
// float spacing near 1.
constexpr int kSearchSteps = 48;

// Minimises a convex function of t over [0, 1].
template <class F>
float MinimiseOnUnit(F&& f) {
    float lo = 0.0f;
    float hi = 1.0f;
    for (int i = 0; i < kSearchSteps; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (f(m1) <= f(m2)) hi = m2; else lo = m1;
    }
    const float mid = (lo + hi) * 0.5f;
    // The ends are checked too: the search converges inside the interval.
    float best = mid;
    // With `<=` here and `<` below, a flat function yields 0, so parallel segments settle on the
    // start.
    if (f(0.0f) <= f(best)) best = 0.0f;
    if (f(1.0f) < f(best)) best = 1.0f;
    return best;
}

// Nearest points of two segments.
void SegmentSegment(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, Vector3& p, Vector3& q) {
    const float t = MinimiseOnUnit([&](float s) {
        const Vector3 x = vec::LerpUnclamped(a, b, s);
        return vec::SqrMagnitude(x - ShapeDistance::ClosestOnSegment(c, d, x));
    });
    p = vec::LerpUnclamped(a, b, t);
    q = ShapeDistance::ClosestOnSegment(c, d, p);
}

}  // namespace

Vector3 ShapeDistance::ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = vec::SqrMagnitude(ab);
    // A segment of zero length would divide by zero below; spheres pass such cores.
    if (len2 == 0.0f) return a;
    return a + ab * vec::Clamp01(vec::Dot(p - a, ab) / len2);
}

float ShapeDistance::SegmentToShape(const Vector3& a, const Vector3& b, const Collider& shape, Vector3* onSegment,
                                    Vector3* onShape) {
    Vector3 ca, cb, p, q;
    float r = 0.0f;
    if (shape.Core(ca, cb, r)) {
        SegmentSegment(a, b, ca, cb, p, q);
        const float d = vec::Distance(p, q);
        // Moves q from the core to the surface, stopping at p when p is inside. With d = 3 and r =
        // 1, q moves 1 and the result is 2; with d = 0.5, q lands on p and the result is 0.
        if (d > 0.0f) q += (p - q) * (std::min(r, d) / d);
        if (onSegment) *onSegment = p;
        if (onShape) *onShape = q;
        return std::max(0.0f, d - r);
    }
    const auto dist = [&](float t) {
        const Vector3 x = vec::LerpUnclamped(a, b, t);
        return vec::SqrMagnitude(x - shape.ClosestPoint(x));
    };
    const float t = a == b ? 0.0f : MinimiseOnUnit(dist);
    p = vec::LerpUnclamped(a, b, t);
    q = shape.ClosestPoint(p);
    if (onSegment) *onSegment = p;
    if (onShape) *onShape = q;
    return vec::Distance(p, q);
}

bool ShapeDistance::Overlap(const Collider& x, const Collider& y) {
    return x.WorldBounds().Intersects(y.WorldBounds()) && OverlapWithin(x, y);
}

// The bounds must already meet, since the last fallback answers true without looking.
bool ShapeDistance::OverlapWithin(const Collider& x, const Collider& y) {
    Vector3 a, b;
    float r = 0.0f;
    // SegmentToShape has already taken off y's radius, so only x's remains: spheres of radius 1
    // and 2 with centres 3 apart give 1 <= 1, touching.
    if (x.Core(a, b, r)) return SegmentToShape(a, b, y) <= r;
    if (y.Core(a, b, r)) return SegmentToShape(a, b, x) <= r;
    const auto* bx = dynamic_cast<const BoxCollider*>(&x);
    const auto* by = dynamic_cast<const BoxCollider*>(&y);
    if (bx && by) return BoxCollider::BoxesMeet(bx->WorldBox(), by->WorldBox());
    // A box against a mesh or height field, or two surfaces: their bounds.
    return true;
}

}  // namespace stage
