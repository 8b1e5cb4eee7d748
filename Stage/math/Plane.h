#pragma once
// A plane: the points p with Dot(normal, p) + distance = 0. The side the
// normal points to is the positive one.

#include "Stage/math/Vectors.h"

namespace stage {

struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& n, float d) : normal(n), distance(d) {}
    // Through a point, with the normal made a unit vector.
    Plane(const Vector3& n, const Vector3& point) : normal(vec::Normalized(n)), distance(-vec::Dot(normal, point)) {}

    float GetDistanceToPoint(const Vector3& p) const { return vec::Dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
};

}  // namespace stage
