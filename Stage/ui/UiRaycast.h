#pragma once
// A ray against the UI colliders of a world, into a buffer the caller
// keeps: the hits of live colliders whose node's layer is in the mask and
// that lie within the range along the ray, nearest first, at most as many
// as the buffer holds (the nearest of them when there are more). Trigger
// colliders count. Nothing is allocated, so a caller may cast every frame.

#include <cstdint>
#include <span>

#include "Stage/math/Vectors.h"

namespace stage {

class CameraView;
class Ray;
class SceneNode;
class World;

struct UiRayHit {
    SceneNode* node = nullptr;
    float distance = 0.0f;
};

class UiRaycast {
public:
    // The number of hits written to the front of `out`.
    static int Cast(const World& world, const Ray& ray, std::uint32_t layerMask, float range,
                    std::span<UiRayHit> out);
    // The ray of a UI camera through a screen point, with the camera's
    // culling mask AND its event mask (the culling mask alone for a camera
    // that is no UI camera) and its event range (above 0, else far minus
    // near). No hit when the point lies outside the camera's view
    // (viewport coordinates outside 0 to 1).
    static int CastFromCamera(const World& world, const CameraView& camera, const Vector2& screen,
                              std::span<UiRayHit> out);
};

}  // namespace stage
