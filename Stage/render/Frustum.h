#pragma once
// The six planes of a view, normals pointing inward, in the engine's order:
// left, right, bottom, top, near, far. A box meets the frustum unless it lies
// wholly outside one plane; a box touching a plane counts as inside.

#include "Stage/math/Bounds.h"
#include "Stage/math/Plane.h"

#include <array>

namespace stage {

class Frustum {
public:
    enum Side { Left, Right, Bottom, Top, Near, Far };

    Frustum() = default;
    explicit Frustum(const std::array<Plane, 6>& planes) : planes_(planes) {}

    const std::array<Plane, 6>& Planes() const { return planes_; }
    const Plane& operator[](int side) const { return planes_[static_cast<std::size_t>(side)]; }
    bool Intersects(const Bounds& box) const;
    bool Contains(const Vector3& point) const;

private:
    std::array<Plane, 6> planes_{};
};

}  // namespace stage
