/*
 * Builds transform matrices and applies them to points, which take the translation, and to
 * vectors, which do not because their w is 0.
 */
#include "Stage/math/Matrix4.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace stage::mat {

Matrix4 TRS(const Vector3& t, const Rotation& r, const Vector3& s) {
    Matrix4 m = glm::mat4_cast(r.quat());
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t, 1.0f);
    return m;
}

Vector3 MultiplyPoint(const Matrix4& m, const Vector3& p) {
    const glm::vec4 r = m * glm::vec4(p, 1.0f);
    // With w = 0 there is nothing to divide by, so xyz comes back undivided.
    if (r.w == 0.0f) return Vector3(r);
    return Vector3(r) / r.w;
}

Vector3 MultiplyPoint3x4(const Matrix4& m, const Vector3& p) { return Vector3(m * glm::vec4(p, 1.0f)); }

Vector3 MultiplyVector(const Matrix4& m, const Vector3& v) { return Vector3(m * glm::vec4(v, 0.0f)); }

Matrix4 Inverse(const Matrix4& m) { return glm::inverse(m); }

}  // namespace stage::mat
