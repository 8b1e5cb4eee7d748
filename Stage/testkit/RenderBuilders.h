#pragma once
// Small render scenes built in code for tests: a camera, a lit ground and a
// box renderer, each on a new root node.
//
//   auto* cam = stage::RenderBuilders::Camera(world, {0, 5, -10}, {0, 0, 0});
//   auto ground = stage::RenderBuilders::LitGround(world, 20.0f);
//   auto* box = stage::RenderBuilders::Box(world, "Crate", {0, 0.5f, 0}, {1, 1, 1}, 8);

#include "Stage/math/Vectors.h"

#include <memory>
#include <string>

namespace stage {

class CameraView;
class GeometryBuffer;
class LightSource;
class Material;
class SceneNode;
class SurfaceRenderer;
class World;

class RenderBuilders {
public:
    struct Ground {
        SceneNode* node = nullptr;
        SurfaceRenderer* renderer = nullptr;
        LightSource* sun = nullptr;
    };

    // A perspective camera at the position looking at the target, tagged as
    // the main camera unless asked otherwise.
    static CameraView* Camera(World& world, const Vector3& position, const Vector3& target, bool main = true,
                              const std::string& name = "Main Camera");
    // A square ground quad of the side on layer 30 with a diffuse material,
    // and a directional sun named "GameMainLight" turned 50 degrees down.
    static Ground LitGround(World& world, float side);
    // A box renderer of the size at the position, on the layer.
    static SurfaceRenderer* Box(World& world, const std::string& name, const Vector3& position, const Vector3& size,
                                int layer = 0, std::shared_ptr<Material> material = nullptr);

    // Geometry: an upward quad of the side centred on the origin, and a box.
    static std::shared_ptr<GeometryBuffer> QuadMesh(float side);
    static std::shared_ptr<GeometryBuffer> BoxMesh(const Vector3& size);
};

}  // namespace stage
