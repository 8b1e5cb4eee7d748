// The navigation kinds in node-tree documents: a mesh baked from the
// document's walkable nodes or read from an entry, and a follower on it.

#include "NavTestSupport.h"

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/NavDataSource.h"
#include "Stage/nav/NavKinds.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/testkit/MemoryEntries.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>


using namespace stage;

namespace {


// The ground box is 1 high around y = -0.5, so its top lies at y = 0 and covers 0 to 20 in x and
// z. The bake takes layer 30 alone, which leaves out the wall on layer 0 at 9 to 11.
const char* kBakedScene = R"({"format": "stage.nodes/1", "root": {"name": "Map", "children": [
  {"name": "Ground", "layer": 30, "components": [{"type": "phys.box", "settings": {
     "center": [10, -0.5, 10], "size": [20, 1, 20]}}]},
  {"name": "Wall", "layer": 0, "components": [{"type": "phys.box", "settings": {
     "center": [10, 1, 10], "size": [2, 2, 2]}}]},
  {"name": "Nav", "components": [{"type": "nav.data", "settings": {"layers": [30], "agentRadius": 0.5}}]},
  {"name": "Wolf", "transform": {"position": [2, 0, 2]}, "components": [{"type": "nav.follower",
     "settings": {"speed": 2, "radius": 0.4, "stoppingDistance": 0.5}}]}]}})";

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// SetUp runs before each test, so the kinds are registered again every time. The physics kinds are
// needed as well, since the ground is a phys.box.
struct NavDocs : ::testing::Test {
    WorldFixture fx;
    MemoryEntries entries;
    void SetUp() override {
        PhysicsKinds::Register();
        NavKinds::Register();
    }
    // The loader reads named entries from the fixture's store, so a test must Put them before it
    // calls this. A document that fails to load gives null, hence the fatal checks in the tests.
    SceneNode* Load(std::string_view doc) {
        auto t = NodeDocumentLoader(&entries).Load(Bytes(doc), "map");
        return t ? fx.GetWorld().Instantiate(*t) : nullptr;
    }
};

}  // namespace

TEST_F(NavDocs, ABakedMeshAndAFollowerLoadAndWork) {
    SceneNode* map = Load(kBakedScene);
    ASSERT_NE(map, nullptr);
    auto* source = map->FindChild("Nav")->GetComponent<NavDataSource>();
    ASSERT_NE(source->Data(), nullptr);
    EXPECT_EQ(source->bake.agentRadius, 0.5f);
    EXPECT_TRUE(NavigationService::GetInstance().Contains(source->Instance()));
    auto* wolf = map->FindChild("Wolf")->GetComponent<PathFollower>();
    EXPECT_EQ(wolf->speed, 2.0f);
    EXPECT_EQ(wolf->radius, 0.4f);
    EXPECT_EQ(wolf->stoppingDistance, 0.5f);
    // The wall on layer 0 is not walkable ground, so the middle is open.
    EXPECT_TRUE(NavigationService::GetInstance().NearestPoint({10, 0, 10}, 0.1f).has_value());
    ASSERT_TRUE(wolf->SetDestination({18, 0, 2}));
    // The way is 16 long, and at speed 2 the wolf needs about 8 seconds, less the stopping
    // distance. Ten seconds leave a margin, after which it must stand still.
    fx.StepSeconds(10.0);
    EXPECT_LE(wolf->RemainingDistance(), 0.5f + 1e-3f);
    EXPECT_EQ(wolf->Velocity(), Vector3(0.0f));
    // Leaving play takes the mesh out of the service.
    source->SetEnabled(false);
    // The service is one shared instance, so a count of 0 also needs every earlier test to have
    // left no mesh in it.
    EXPECT_EQ(NavigationService::GetInstance().InstanceCount(), 0u);
}

TEST_F(NavDocs, AMeshIsReadFromAnEntryAndABrokenOneIsRefused) {
    WalkableGeometry g;
    navtest::AddQuad(g, 0, 0, 10, 10);
    entries.Put("nav_ground", navtest::Bake(g)->ToBytes());
    // Read as a little-endian length, the first four bytes are 0x07070707, or 117901063, while 60
    // bytes follow.
    entries.Put("nav_broken", std::vector<std::uint8_t>(64, 7));
    SceneNode* map = Load(R"({"format": "stage.nodes/1", "root": {"name": "Map", "children": [
      {"name": "Nav", "components": [{"type": "nav.data", "settings": {"entry": "nav_ground"}}]}]}})");
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->FindChild("Nav")->GetComponent<NavDataSource>()->Instance().Valid());
    EXPECT_TRUE(NavigationService::GetInstance().NearestPoint({5, 0, 5}, 0.1f).has_value());

    // Started after the good load, so the errors counted below come from the broken entry.
    LogCapture log;
    SceneNode* bad = Load(R"({"format": "stage.nodes/1", "root": {"name": "Map2", "children": [
      {"name": "Nav", "components": [{"type": "nav.data", "settings": {"entry": "nav_broken"}}]}]}})");
    // A refused mesh does not stop the document: the nodes and the component exist, and only the
    // data is missing.
    ASSERT_NE(bad, nullptr);
    auto* refused = bad->FindChild("Nav")->GetComponent<NavDataSource>();
    EXPECT_EQ(refused->Data(), nullptr);
    EXPECT_FALSE(refused->Instance().Valid());
    EXPECT_GE(log.Count(LogLevel::Error), 1u);
    // The one instance left is that of the first map, which the failed load must not disturb.
    EXPECT_EQ(NavigationService::GetInstance().InstanceCount(), 1u);
}
