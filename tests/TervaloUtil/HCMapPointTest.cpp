// The map-point authoring marker: it drops onto the highest ground hit
// above 0 on the ground layers, and a new id leaves one placeholder child.

#include "TervaloUtil/Common/HCMapPoint.h"

#include <gtest/gtest.h>

#include "Stage/physics/BoxCollider.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

TEST(HCMapPoint, DropsOntoTheGroundAndKeepsOnePlaceholder) {
    stage::WorldFixture fx;
    stage::World& world = fx.GetWorld();
    // Ground below 0 on a ground layer, and a higher box on another layer.
    stage::SceneNode* pit = world.CreateNode("Pit");
    pit->GetPlacement().SetWorldPosition({4.0f, -3.5f, 4.0f});
    pit->SetLayer(11);
    pit->AddComponent<stage::BoxCollider>();
    stage::SceneNode* roof = world.CreateNode("Roof");
    roof->GetPlacement().SetWorldPosition({4.0f, 6.0f, 4.0f});
    roof->SetLayer(5);
    roof->AddComponent<stage::BoxCollider>();
    stage::SceneNode* node = world.CreateNode("Marker");
    node->GetPlacement().SetWorldPosition({4.0f, 20.0f, 4.0f});
    HCMapPoint* marker = node->AddComponent<HCMapPoint>();
    fx.Step(2);
    EXPECT_EQ(node->GetPlacement().WorldPosition(), (stage::Vector3{4.0f, 0.0f, 4.0f}));

    stage::SceneNode* ledge = world.CreateNode("Ledge");
    ledge->GetPlacement().SetWorldPosition({4.0f, 1.5f, 4.0f});
    ledge->SetLayer(30);
    ledge->AddComponent<stage::BoxCollider>();
    fx.Step(2);
    EXPECT_NEAR(node->GetPlacement().WorldPosition().y, 2.0f, 1e-4f) << "the top of the ledge";

    marker->ID(7);
    marker->ID(8);
    marker->ID(8);
    EXPECT_EQ(node->ChildCount(), 1u);
    ASSERT_EQ(marker->m_listSingle.size(), 1u);
    EXPECT_EQ(marker->m_listSingle[0]->GetPlacement().LocalPosition(), (stage::Vector3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
