#pragma once
// Walkable ground for the navigation tests: flat quads and solid boxes.

#include "Stage/nav/NavData.h"
#include "Stage/nav/WalkableGeometry.h"

namespace navtest {

using stage::Vector3;

// A flat quad over [x0, x1] x [z0, z1] at the height, facing up.
inline void AddQuad(stage::WalkableGeometry& g, float x0, float z0, float x1, float z1, float y = 0.0f) {
    g.AddTriangle({x0, y, z0}, {x0, y, z1}, {x1, y, z0});
    g.AddTriangle({x1, y, z1}, {x1, y, z0}, {x0, y, z1});
}

inline void AddAxisBox(stage::WalkableGeometry& g, const Vector3& centre, const Vector3& half) {
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    g.AddBox(centre, axes, half);
}

// The 20 x 20 plane from the origin with a 4 x 4 box, 2 high, in its middle.
inline stage::WalkableGeometry PlaneWithBox() {
    stage::WalkableGeometry g;
    AddQuad(g, 0, 0, 20, 20);
    AddAxisBox(g, {10, 1, 10}, {2, 1, 2});
    return g;
}

inline std::shared_ptr<stage::NavData> Bake(const stage::WalkableGeometry& g) {
    return stage::NavData::Bake(g.vertices, g.triangles);
}

}  // namespace navtest
