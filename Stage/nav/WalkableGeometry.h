#pragma once
// The triangles a navigation mesh is baked from: the solid box and mesh
// colliders of the active nodes under a root that are on one of the layers
// of a mask or carry a tag, in world space. Faces keep their outward
// winding, so the slope test sees the tops of boxes as floors.

#include "Stage/math/Vectors.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stage {

class SceneNode;

struct WalkableGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    // An empty tag selects by the layer mask alone.
    static WalkableGeometry Collect(const SceneNode& root, std::uint32_t layerMask, const std::string& tag = {});
    void AddBox(const Vector3& centre, const Vector3 (&axes)[3], const Vector3& half);
    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c);
};

}  // namespace stage
