// The physics kinds in node-tree documents.

#include "PhysicsTestSupport.h"

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/EdgeCollider2D.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/SphereCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace stage;

namespace {

// Points and vertices are flat number lists: the ramp's twelve numbers make four corners, its six
// indices two triangles, and the edge's six numbers three 2D points. The tests below count on
// these sizes and positions, so a change here must be carried through to the expected values.
const char* kScene = R"({"format": "stage.nodes/1", "root": {"name": "Map", "children": [
  {"name": "Ground", "layer": 30, "components": [{"type": "phys.box", "settings": {
     "center": [0, -0.5, 0], "size": [100, 1, 100]}}]},
  {"name": "Gate", "transform": {"position": [0, 1, 5]}, "components": [{"type": "phys.sphere", "settings": {
     "radius": 2, "isTrigger": true}}]},
  {"name": "Pillar", "components": [{"type": "phys.capsule", "settings": {
     "radius": 0.3, "height": 4, "direction": 2, "enabled": false}}]},
  {"name": "Ramp", "components": [{"type": "phys.mesh", "settings": {"mesh": {
     "vertices": [-1, 0, -1, -1, 0, 1, 1, 0, 1, 1, 0, -1], "triangles": [0, 1, 2, 0, 2, 3]}}}]},
  {"name": "Edge", "components": [{"type": "phys.edge2d", "settings": {"points": [0, 0, 1, 2, 3, 4]}}]},
  {"name": "Crate", "components": [{"type": "phys.body", "settings": {"isKinematic": true, "mass": 3,
     "constraints": 126, "useGravity": false}}]},
  {"name": "Wolf", "components": [{"type": "phys.walker", "settings": {"center": [0, 1, 0], "radius": 0.4,
     "height": 1.8, "skinWidth": 0.05, "slopeLimit": 60}}]}]}})";

}  // namespace

// Takes the text through all its stages: parsed to JSON, loaded as a scene, then instantiated into
// the rig's world, where colliders can be queried. The two ASSERTs stop the test before a null
// scene or root is used.
TEST(PhysicsDocuments, TheKindsLoadWithTheirSettings) {
    phystest::Rig rig;
    auto scene = NodeDocumentLoader().Load(nlohmann::json::parse(kScene), "map");
    ASSERT_NE(scene, nullptr);
    SceneNode* root = rig.W().Instantiate(*scene);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->FindChild("Ground")->GetComponent<BoxCollider>()->Size(), Vector3(100, 1, 100));
    auto* gate = root->FindChild("Gate")->GetComponent<SphereCollider>();
    EXPECT_TRUE(gate->IsTrigger());
    EXPECT_EQ(gate->Radius(), 2.0f);
    auto* pillar = root->FindChild("Pillar")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(pillar->Direction(), 2);
    EXPECT_FALSE(pillar->Enabled());
    EXPECT_EQ(root->FindChild("Ramp")->GetComponent<MeshCollider>()->Hierarchy().TriangleCount(), 2u);
    EXPECT_EQ(root->FindChild("Edge")->GetComponent<EdgeCollider2D>()->points.size(), 3u);
    auto* crate = root->FindChild("Crate")->GetComponent<PhysicsBody>();
    EXPECT_TRUE(crate->IsKinematic());
    EXPECT_EQ(crate->constraints, body_constraints::kFreezeAll);
    EXPECT_EQ(crate->mass, 3.0f);
    auto* wolf = root->FindChild("Wolf")->GetComponent<WalkerController>();
    EXPECT_EQ(wolf->skinWidth, 0.05f);
    EXPECT_EQ(wolf->slopeLimit, 60.0f);
    EXPECT_EQ(wolf->Radius(), 0.4f);

    // The loaded world answers queries: the ground probe, the trigger, the
    // disabled pillar not at all.
    RayQuery q;
    // The ground box is centred at y = -0.5 and 1 high, so its top is at y = 0. The mask keeps
    // layer 30 alone, which is the layer given to Ground.
    q.origin = {10, 400, 10};
    q.direction = vec::Down;
    q.maxDistance = 1500;
    q.layerMask = 1u << 30;
    EXPECT_EQ(rig.Cw().Raycast(q)->point.y, 0.0f);
    // The gate's sphere is centred at z = 5 with radius 2 and ends at z = 7, just where the probe
    // begins (7.5 - 0.5), so a bare touch counts. The probe's lowest point is y = 0.5, clear of
    // the ground.
    EXPECT_EQ(rig.Cw().OverlapSphere({0, 1, 7.5f}, 0.5f).size(), 1u);
    // A capsule 4 long laid along z would reach z = 2 and take in this probe, so an empty result
    // shows that the disabled pillar is skipped. Layer 30 is masked out because the ground's top
    // at y = 0 would be found too.
    EXPECT_TRUE(rig.Cw().OverlapSphere({0, 0, 1.8f}, 0.1f, ~(1u << 30)).empty());
}
