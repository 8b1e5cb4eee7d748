#pragma once
// The engine's approximate equality of floats and vectors, as game code
// compares eased values with their targets:
//   floats:  |a - b| < max(1e-6 * max(|a|, |b|), 8 * the smallest subnormal float)
//   vectors: the squared distance below 1e-10
// NaN is approximately equal to nothing, itself included.

#include "Stage/math/Vectors.h"

namespace stage {

bool Approximately(float a, float b);

namespace vec {
bool Approximately(const Vector3& a, const Vector3& b);
}  // namespace vec

}  // namespace stage
