#pragma once
// 4x4 matrices (column-major glm) and the transform helpers the scene uses.

#include "Stage/math/Rotation.h"

#include <glm/mat4x4.hpp>

namespace stage {

using Matrix4 = glm::mat4;

namespace mat {

// Translation * rotation * scale: scale first, then rotate, then move.
Matrix4 TRS(const Vector3& t, const Rotation& r, const Vector3& s);
Vector3 MultiplyPoint(const Matrix4& m, const Vector3& p);  // with the projective divide
Vector3 MultiplyPoint3x4(const Matrix4& m, const Vector3& p);
Vector3 MultiplyVector(const Matrix4& m, const Vector3& v);
Matrix4 Inverse(const Matrix4& m);

}  // namespace mat
}  // namespace stage
