#pragma once
// Vector types of the engine stand-in: glm vectors under engine-neutral names.
// Coordinates are left-handed with y up and z forward; screen coordinates have
// their origin at the bottom-left corner.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace stage {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

namespace vec {

inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Back{0.0f, 0.0f, -1.0f};

inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
// The cross product keeps its algebraic form; in left-handed axes
// Cross(Right, Up) is Forward.
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

// A unit vector, or zero for a vector too short to have a direction (no NaN).
inline Vector3 Normalized(const Vector3& v) {
    const float m = glm::length(v);
    return m > 1e-5f ? v / m : Zero;
}
inline Vector2 Normalized(const Vector2& v) {
    const float m = glm::length(v);
    return m > 1e-5f ? v / m : Vector2(0.0f);
}

inline float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = Clamp01(t);
    return a + (b - a) * t;
}
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 d = target - current;
    const float m = glm::length(d);
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
}
// Unsigned angle in degrees between two directions (0 when either is zero).
float Angle(const Vector3& from, const Vector3& to);
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float d = glm::dot(onNormal, onNormal);
    return d < 1e-12f ? Zero : onNormal * (glm::dot(v, onNormal) / d);
}
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

}  // namespace vec
}  // namespace stage
