/*
 * Maps points between front space and the 0..1 viewport through the view's half sizes, which are
 * tangents in perspective and world units in orthographic. ToViewport and FromViewport undo each
 * other off the camera plane, provided both get the same Extent. Matrix uses the same half sizes
 * but looks along -z, so its depth sign is opposite to theirs.
 */
#include "Stage/render/Projection.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

namespace stage {

namespace {
// A point on the camera plane of a perspective view has no direction; a tiny
// distance keeps the result finite (far off the screen) instead of NaN.
double NonZero(double z) {
    constexpr double kTiny = 1e-12;
    if (std::fabs(z) >= kTiny) return z;
    return z < 0.0 ? -kTiny : kTiny;
}
}  // namespace

double Projection::HalfHeight() const {
    if (orthographic) return static_cast<double>(orthographicSize);
    // Dividing by 360 halves the angle and turns it into radians: 60 degrees gives tan 30, about
    // 0.577.
    return std::tan(static_cast<double>(fieldOfView) * std::numbers::pi / 360.0);
}

Matrix4 Projection::Matrix() const {
    const double n = nearClip;
    const double f = farClip;
    const double depth = f - n;
    glm::dmat4 m(0.0);  // m[column][row]
    if (orthographic) {
        m[0][0] = 1.0 / HalfWidth();
        m[1][1] = 1.0 / HalfHeight();
        m[2][2] = -2.0 / depth;
        m[3][2] = -(f + n) / depth;
        m[3][3] = 1.0;
    } else {
        m[0][0] = 1.0 / HalfWidth();
        m[1][1] = 1.0 / HalfHeight();
        m[2][2] = -(f + n) / depth;
        m[3][2] = -2.0 * f * n / depth;
        // Puts -z into w for the perspective divide; z = -nearClip then lands on -1 and z =
        // -farClip on 1.
        m[2][3] = -1.0;
    }
    return Matrix4(m);
}

glm::dvec3 Projection::ToViewport(const glm::dvec3& front, const Extent& extent) const {
    double x = front.x / extent.halfWidth;
    double y = front.y / extent.halfHeight;
    if (!orthographic) {
        const double z = NonZero(front.z);
        x /= z;
        y /= z;
    }
    // Depth goes back as given, not as the nudged divisor.
    return {x * 0.5 + 0.5, y * 0.5 + 0.5, front.z};
}

glm::dvec3 Projection::FromViewport(const glm::dvec3& viewport, const Extent& extent) const {
    double x = (viewport.x * 2.0 - 1.0) * extent.halfWidth;
    double y = (viewport.y * 2.0 - 1.0) * extent.halfHeight;
    if (!orthographic) {
        x *= viewport.z;
        y *= viewport.z;
    }
    return {x, y, viewport.z};
}

void Projection::RayThrough(double vx, double vy, const Extent& extent, glm::dvec3& origin,
                            glm::dvec3& direction) const {
    const double n = nearClip;
    const double x = (vx * 2.0 - 1.0) * extent.halfWidth;
    const double y = (vy * 2.0 - 1.0) * extent.halfHeight;
    if (orthographic) {
        origin = {x, y, n};
        direction = {0.0, 0.0, 1.0};
    } else {
        origin = {x * n, y * n, n};
        // Off the axis, a distance along this unit ray is longer than the depth it covers.
        direction = glm::normalize(glm::dvec3(x, y, 1.0));
    }
}

}  // namespace stage
