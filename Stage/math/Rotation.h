#pragma once
// A rotation as a unit quaternion. Euler angles are in degrees and are applied
// about Z first, then X, then Y (all about the fixed axes), so Euler(x, y, z)
// equals AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
// Axes are left-handed: a positive turn about Up takes Forward to Right.

#include "Stage/math/Vectors.h"

#include <glm/gtc/quaternion.hpp>

namespace stage {

class Rotation {
public:
    Rotation() = default;  // identity
    explicit Rotation(const glm::quat& q) : q_(q) {}
    Rotation(float x, float y, float z, float w) : q_(w, x, y, z) {}

    static Rotation Identity() { return {}; }
    static Rotation Euler(float xDeg, float yDeg, float zDeg);
    static Rotation Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }
    static Rotation AngleAxis(float deg, const Vector3& axis);
    // The rotation whose forward is `forward` and whose up is as close to
    // `up` as possible. A zero forward gives the identity; an up parallel to
    // forward picks another up so the result is still a valid rotation.
    static Rotation LookRotation(const Vector3& forward, const Vector3& up = vec::Up);
    static Rotation FromToRotation(const Vector3& from, const Vector3& to);
    static Rotation Slerp(const Rotation& a, const Rotation& b, float t);
    static Rotation Lerp(const Rotation& a, const Rotation& b, float t);
    static Rotation RotateTowards(const Rotation& from, const Rotation& to, float maxDeg);
    // Angle in degrees between two rotations.
    static float Angle(const Rotation& a, const Rotation& b);
    static float Dot(const Rotation& a, const Rotation& b) { return glm::dot(a.q_, b.q_); }

    // Euler angles in degrees, each in [0, 360), in the Z, X, Y convention.
    Vector3 EulerAngles() const;
    Rotation Inverse() const { return Rotation(glm::inverse(q_)); }
    Rotation Normalized() const;

    float x() const { return q_.x; }
    float y() const { return q_.y; }
    float z() const { return q_.z; }
    float w() const { return q_.w; }
    const glm::quat& quat() const { return q_; }

    Rotation operator*(const Rotation& o) const { return Rotation(q_ * o.q_); }
    Vector3 operator*(const Vector3& v) const { return q_ * v; }
    bool operator==(const Rotation& o) const { return q_ == o.q_; }

private:
    glm::quat q_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace stage
