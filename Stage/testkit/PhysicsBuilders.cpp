/*
 * Builds colliders, a walker and a grid mesh with fixed, easily computed dimensions for physics
 * tests. The three scene builders share one pattern: create a node, set its layer and position,
 * add a component and shape it. They return the component, from which a caller can reach the node.
 * GridMesh touches no world and only returns geometry.
 */
#include "Stage/testkit/PhysicsBuilders.h"

#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <vector>

namespace stage {

BoxCollider* PhysicsBuilders::GroundBox(World& world, float topY, float side, const std::string& name) {
    SceneNode* node = world.CreateNode(name);
    node->SetLayer(kGroundLayer);
    node->GetPlacement().SetWorldPosition({0.0f, topY, 0.0f});
    auto* box = node->AddComponent<BoxCollider>();
    // The node sits at the top surface and the box hangs half its thickness below. With topY = 2
    // the box fills y = 1 to 2.
    box->SetCenter({0.0f, -0.5f, 0.0f});
    box->SetSize({side, 1.0f, side});
    return box;
}

BoxCollider* PhysicsBuilders::TriggerVolume(World& world, const std::string& name, const Vector3& centre,
                                            const Vector3& size, int layer) {
    SceneNode* node = world.CreateNode(name);
    node->SetLayer(layer);
    node->GetPlacement().SetWorldPosition(centre);
    auto* box = node->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return box;
}

WalkerController* PhysicsBuilders::WalkerCreature(World& world, const std::string& name, const Vector3& feet,
                                                  int layer) {
    SceneNode* node = world.CreateNode(name);
    node->SetLayer(layer);
    node->GetPlacement().SetWorldPosition(feet);
    auto* walker = node->AddComponent<WalkerController>();
    // The centre is half the height above the node, so the capsule spans 0 to 2 over the feet.
    // Change both together or the creature sinks or floats.
    walker->SetCenter({0.0f, 1.0f, 0.0f});
    walker->SetRadius(0.5f);
    walker->SetHeight(2.0f);
    return walker;
}

std::shared_ptr<GeometryBuffer> PhysicsBuilders::GridMesh(int cells, float cell,
                                                         const std::function<float(int, int)>& height) {
    std::vector<Vector3> v;
    // Points are stored row by row along x, with cells + 1 in each row, since n cells need n + 1
    // edges.
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) v.emplace_back(x * cell, height(x, z), z * cell);
    }
    std::vector<int> t;
    const int row = cells + 1;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            // Clockwise seen from above.
            const int a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // With cells = 2 a row has 3 points, so the cell at x = 1, z = 0 has a = 1, b = 2, c =
            // 4, d = 5 and gives 1, 4, 5 and 1, 5, 2.
            t.insert(t.end(), {a, c, d, a, d, b});
        }
    }
    auto g = std::make_shared<GeometryBuffer>("grid");
    g->SetVertices(std::move(v));
    g->SetTriangles(std::move(t));
    return g;
}

}  // namespace stage
