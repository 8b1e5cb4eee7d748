#pragma once
// An axis-aligned box given by its centre and half extents.

#include "Stage/math/Vectors.h"

namespace stage {

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};

    Bounds() = default;
    Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    void SetMinMax(const Vector3& mn, const Vector3& mx);
    void Encapsulate(const Vector3& p);
    void Encapsulate(const Bounds& b);
    void Expand(float amount) { extents += Vector3(amount * 0.5f); }
    // Points on the faces count as inside.
    bool Contains(const Vector3& p) const;
    bool Intersects(const Bounds& b) const;
    Vector3 ClosestPoint(const Vector3& p) const;
};

}  // namespace stage
