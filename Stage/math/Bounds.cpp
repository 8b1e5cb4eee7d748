/*
 * Grows and queries an axis-aligned box by converting between centre form and corner form.
 */
#include "Stage/math/Bounds.h"

#include <glm/common.hpp>

namespace stage {

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
    // Corners 2 and 6 on an axis give extent 2 and centre 4.
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
}

// Never shrinks the box; a default one already holds the origin, which stays inside.
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(Min(), p), glm::max(Max(), p)); }

void Bounds::Encapsulate(const Bounds& b) {
    Encapsulate(b.Min());
    Encapsulate(b.Max());
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& b) const {
    const Vector3 amn = Min(), amx = Max(), bmn = b.Min(), bmx = b.Max();
    return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z &&
           amx.z >= bmn.z;
}

// A point inside comes back unchanged.
Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, Min(), Max()); }

}  // namespace stage
