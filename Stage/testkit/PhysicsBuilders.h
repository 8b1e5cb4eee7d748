#pragma once
// Small physics scenes built in code for tests, each on a new root node:
// the ground of the game's maps (a box on layer 30 whose top is at the
// given height), a trigger volume and a walking creature.
//
//   auto* ground = stage::PhysicsBuilders::GroundBox(world, 0.0f, 100.0f);
//   auto* gate = stage::PhysicsBuilders::TriggerVolume(world, "Gate", {0, 1, 5}, {4, 2, 1});
//   auto* walker = stage::PhysicsBuilders::WalkerCreature(world, "Wolf", {0, 0, 0});

#include "Stage/math/Vectors.h"

#include <functional>
#include <memory>
#include <string>

namespace stage {

class BoxCollider;
class GeometryBuffer;
class WalkerController;
class World;

class PhysicsBuilders {
public:
    static constexpr int kGroundLayer = 30;

    // A square ground box of the side, 1 unit thick, its top at topY.
    static BoxCollider* GroundBox(World& world, float topY, float side, const std::string& name = "Ground");
    // A trigger box of the size centred at the position, on the layer.
    static BoxCollider* TriggerVolume(World& world, const std::string& name, const Vector3& centre,
                                      const Vector3& size, int layer = 0);
    // A node whose position is the feet: a walker capsule of radius 0.5 and
    // height 2 standing on it, on the layer.
    static WalkerController* WalkerCreature(World& world, const std::string& name, const Vector3& feet,
                                            int layer = 9);
    // A square grid of cells x cells of the cell size from the origin along
    // +x and +z, at y = height(x, z) on the grid points, facing up.
    static std::shared_ptr<GeometryBuffer> GridMesh(int cells, float cell,
                                                    const std::function<float(int, int)>& height);
};

}  // namespace stage
