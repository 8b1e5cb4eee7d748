/*
 * Compares floats by relative tolerance and vectors by distance.
 */
#include "Stage/math/Approximately.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage {

bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The floor above zero lets 0 equal 0 under the strict comparison below.
    const float tolerance = std::max(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

namespace vec {
// Equals a distance under 1e-5, whatever the vectors' size.
bool Approximately(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 1e-10f; }
}  // namespace vec

}  // namespace stage
