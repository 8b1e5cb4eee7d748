#pragma once
// The projection of a camera or a projector, perspective or orthographic.
// Conversions work on front-space points: x right, y up and z the distance
// in front of the camera, the engine's camera axes with z turned forward.
// They run in double precision, so screen to world to screen returns to the
// start. Matrix() is the engine's: camera space looks along -z and clip
// space runs -1..1 on every axis.

#include "Stage/math/Matrix4.h"

#include <glm/vec3.hpp>

namespace stage {

struct Projection {
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, in degrees
    float orthographicSize = 5.0f;  // half the view height
    float aspect = 16.0f / 9.0f;    // width / height
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    bool operator==(const Projection&) const = default;

    // The half sizes of the view (HalfWidth, HalfHeight), worked out once
    // for a caller that converts many points with one projection.
    struct Extent {
        double halfWidth = 1.0;
        double halfHeight = 1.0;
    };
    Extent GetExtent() const { return {HalfWidth(), HalfHeight()}; }

    Matrix4 Matrix() const;
    // A front-space point to the viewport (0..1 across the view, z kept).
    glm::dvec3 ToViewport(const glm::dvec3& front) const { return ToViewport(front, GetExtent()); }
    glm::dvec3 ToViewport(const glm::dvec3& front, const Extent& extent) const;
    // A viewport point with z the distance in front to front space.
    glm::dvec3 FromViewport(const glm::dvec3& viewport) const { return FromViewport(viewport, GetExtent()); }
    glm::dvec3 FromViewport(const glm::dvec3& viewport, const Extent& extent) const;
    // The ray through a viewport point in front space: its origin on the
    // near plane and a unit direction.
    void RayThrough(double vx, double vy, glm::dvec3& origin, glm::dvec3& direction) const {
        RayThrough(vx, vy, GetExtent(), origin, direction);
    }
    void RayThrough(double vx, double vy, const Extent& extent, glm::dvec3& origin, glm::dvec3& direction) const;
    // Half the view's height and width at one unit in front (perspective)
    // or in world units (orthographic).
    double HalfHeight() const;
    double HalfWidth() const { return HalfHeight() * static_cast<double>(aspect); }
};

}  // namespace stage
