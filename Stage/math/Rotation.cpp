#include "Stage/math/Rotation.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace stage {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0.0f) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
}  // namespace

Rotation Rotation::AngleAxis(float deg, const Vector3& axis) {
    const Vector3 n = vec::Normalized(axis);
    if (n == vec::Zero) return {};
    return Rotation(glm::angleAxis(deg * kDegToRad, n));
}

Rotation Rotation::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, vec::Up) * AngleAxis(xDeg, vec::Right) * AngleAxis(zDeg, vec::Forward);
}

Rotation Rotation::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = vec::Normalized(forward);
    if (f == vec::Zero) return {};
    Vector3 r = vec::Normalized(glm::cross(up, f));
    if (r == vec::Zero) {
        // up is parallel to forward: any perpendicular right will do.
        r = vec::Normalized(glm::cross(std::fabs(f.y) < 0.9f ? vec::Up : vec::Forward, f));
    }
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return Rotation(glm::normalize(glm::quat_cast(m)));
}

Rotation Rotation::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = vec::Normalized(from), b = vec::Normalized(to);
    if (a == vec::Zero || b == vec::Zero) return {};
    return Rotation(glm::rotation(a, b));
}

Rotation Rotation::Slerp(const Rotation& a, const Rotation& b, float t) {
    return Rotation(glm::slerp(a.q_, b.q_, vec::Clamp01(t)));
}

Rotation Rotation::Lerp(const Rotation& a, const Rotation& b, float t) {
    t = vec::Clamp01(t);
    glm::quat bb = glm::dot(a.q_, b.q_) < 0.0f ? -b.q_ : b.q_;
    return Rotation(glm::normalize(a.q_ * (1.0f - t) + bb * t));
}

float Rotation::Angle(const Rotation& a, const Rotation& b) {
    float d = std::fabs(glm::dot(a.q_, b.q_));
    if (d > 1.0f) d = 1.0f;
    // Treat nearly equal rotations as equal, so float noise does not give a
    // small non-zero angle.
    if (d > 0.999999f) return 0.0f;
    return 2.0f * std::acos(d) * kRadToDeg;
}

Rotation Rotation::RotateTowards(const Rotation& from, const Rotation& to, float maxDeg) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::fmin(1.0f, maxDeg / angle));
}

Rotation Rotation::Normalized() const {
    const float len = glm::length(q_);
    if (len < 1e-12f) return {};
    return Rotation(q_ / len);
}

Vector3 Rotation::EulerAngles() const {
    // R = Ry * Rx * Rz; row 1, column 2 is -sin(x).
    const glm::mat3 m = glm::mat3_cast(q_);
    auto at = [&](int row, int col) { return m[col][row]; };
    const float sx = -at(1, 2);
    float x, y, z;
    if (std::fabs(sx) < 0.9999995f) {
        x = std::asin(sx);
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: y and z turn about the same axis, so
        // put all of it into y.
        x = sx > 0.0f ? 1.5707964f : -1.5707964f;
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

}  // namespace stage
