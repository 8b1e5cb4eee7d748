#include "Stage/render/Frustum.h"

namespace stage {

namespace {
// Rounding of a box corner computed in floats must not cull a box that
// touches a plane.
constexpr double kTouch = 1e-5;
}  // namespace

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& p : planes_) {
        // The corner furthest along the normal decides.
        double d = static_cast<double>(p.distance);
        for (int axis = 0; axis < 3; ++axis) {
            const double n = p.normal[axis];
            const double c = static_cast<double>(box.center[axis]);
            const double e = static_cast<double>(box.extents[axis]);
            d += n * (n >= 0.0 ? c + e : c - e);
        }
        if (d < -kTouch) return false;
    }
    return true;
}

bool Frustum::Contains(const Vector3& point) const {
    for (const Plane& p : planes_) {
        if (static_cast<double>(p.GetDistanceToPoint(point)) < -kTouch) return false;
    }
    return true;
}

}  // namespace stage
