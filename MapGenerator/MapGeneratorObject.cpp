/*
 * Builds the scene object that carries both generator components: one child node renders the
 * walls, and one child per layer is recorded in the mesh component's list, where its position is
 * its layer number.
 */
#include "MapGenerator/MapGenerator.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

MapGenerator& MapGenerator::CreateGeneratorObject(int layers) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* node = world.CreateNode("ProducalMapGenerator");
    auto* mesh = node->AddComponent<MeshGenerator>();
    mesh->walls = stage::ComponentRef<stage::SurfaceRenderer>(
        world.CreateNode("walls", node)->AddComponent<stage::SurfaceRenderer>());
    for (int i = 0; i < layers; ++i) {
        auto* renderer = world.CreateNode("layer" + std::to_string(i), node)->AddComponent<stage::SurfaceRenderer>();
        // Each layer gets its own material object, so a change to one does not show on the others.
        renderer->SetSharedMaterial(std::make_shared<stage::Material>("terrain"));
        LayerMesh layer;
        layer.m_mesh = stage::ComponentRef<stage::SurfaceRenderer>(renderer);
        mesh->LayerMeshes.push_back(layer);
    }
    return *node->AddComponent<MapGenerator>();
}
