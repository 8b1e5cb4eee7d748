#pragma once
// A half line from an origin along a unit direction.

#include "Stage/math/Vectors.h"

namespace stage {

class Ray {
public:
    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const Vector3& origin, const Vector3& direction)
        : origin_(origin), direction_(vec::Normalized(direction)) {}

    const Vector3& Origin() const { return origin_; }
    const Vector3& Direction() const { return direction_; }
    Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

private:
    Vector3 origin_{0.0f};
    Vector3 direction_{0.0f, 0.0f, 1.0f};
};

}  // namespace stage
