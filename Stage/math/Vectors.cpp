/*
 * Measures the angle between two vectors from their normalised dot product, clamped because
 * rounding past 1 would make acos return NaN.
 */
#include "Stage/math/Vectors.h"

#include <cmath>

namespace stage::vec {

float Angle(const Vector3& from, const Vector3& to) {
    const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    float c = glm::dot(from, to) / denom;
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return std::acos(c) * 57.29578f;
}

}  // namespace stage::vec
