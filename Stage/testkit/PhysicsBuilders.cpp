#include "Stage/testkit/PhysicsBuilders.h"

#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

namespace stage {

BoxCollider* PhysicsBuilders::GroundBox(World& world, float topY, float side, const std::string& name) {
    SceneNode* node = world.CreateNode(name);
    node->SetLayer(kGroundLayer);
    node->GetPlacement().SetWorldPosition({0.0f, topY, 0.0f});
    auto* box = node->AddComponent<BoxCollider>();
    box->center = {0.0f, -0.5f, 0.0f};
    box->size = {side, 1.0f, side};
    return box;
}

BoxCollider* PhysicsBuilders::TriggerVolume(World& world, const std::string& name, const Vector3& centre,
                                            const Vector3& size, int layer) {
    SceneNode* node = world.CreateNode(name);
    node->SetLayer(layer);
    node->GetPlacement().SetWorldPosition(centre);
    auto* box = node->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

WalkerController* PhysicsBuilders::WalkerCreature(World& world, const std::string& name, const Vector3& feet,
                                                  int layer) {
    SceneNode* node = world.CreateNode(name);
    node->SetLayer(layer);
    node->GetPlacement().SetWorldPosition(feet);
    auto* walker = node->AddComponent<WalkerController>();
    walker->center = {0.0f, 1.0f, 0.0f};
    walker->radius = 0.5f;
    walker->height = 2.0f;
    return walker;
}

}  // namespace stage
