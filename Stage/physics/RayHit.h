#pragma once
// One hit of a ray query.

#include "Stage/math/Vectors.h"

namespace stage {

class Collider;
class SceneNode;

struct RayHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    SceneNode* node = nullptr;
    int layer = 0;
    int triangleIndex = -1;  // meshes only
};

}  // namespace stage
