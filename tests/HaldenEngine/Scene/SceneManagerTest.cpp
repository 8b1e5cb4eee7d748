// The scene manager: scene changes carried out in the next update pass,
// the table rows and map graph, the loaded callback, the walk-grid blocks
// and the ground probes.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/LightMapResource.h"
#include "SceneLoadSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/testkit/PhysicsBuilders.h"

namespace {

class SceneManagerTest : public scenetest::SceneLoadTest {};

TEST_F(SceneManagerTest, TheLastRequestBeforeTheUpdatePassWinsAndLoadsOnce) {
    Row(5, 105);
    Row(7, 107);
    Cfg(105);
    Cfg(107);
    // A separate record for the first request: it must stay untouched, which shows the request was
    // replaced and not merely overtaken.
    auto first = std::make_shared<LoadProcessInfo>();
    Mgr().GoScene(5, first, 0);
    Mgr().GoScene(7, progress, 1);
    EXPECT_EQ(Cur(), nullptr) << "nothing loads before the pass";
    EXPECT_FALSE(Mgr().IsLoaded());
    Tick();
    ASSERT_NE(Cur(), nullptr);
    EXPECT_EQ(Mgr().GetCurSceneID(), 7u);
    EXPECT_EQ(Cur()->GetSceneData()->nMapID, 7u);
    EXPECT_EQ(Cur()->CurTimeLightMapIdx, 1) << "the second call's light-map index";
    EXPECT_EQ(progress->strCurInfo, "加载地图配置") << "the second call's progress record";
    EXPECT_TRUE(first->strCurInfo.empty());
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
    // Offers hold the bundle names asked for. One cfg_107 and no cfg_105 prove that the replaced
    // request never began to load.
    EXPECT_EQ(std::count(slot->offers.begin(), slot->offers.end(), "cfg_107"), 1);
    EXPECT_EQ(std::count(slot->offers.begin(), slot->offers.end(), "cfg_105"), 0);

    // Loaded, then asked again for the same number: not loaded until the
    // pass, which unloads and reloads it.
    Scene* before = Cur();
    Mgr().GoScene(7, progress, 1);
    EXPECT_FALSE(Mgr().IsLoaded()) << "while the change is pending";
    Tick();
    // Only the address is compared, since the earlier scene was unloaded in that pass; a reload
    // builds a new Scene.
    EXPECT_NE(Cur(), before);
    EXPECT_EQ(Mgr().GetLastSceneID(), 7u);
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
}

// A missing row doesn't stop the change: the old scene is unloaded and number 9 is taken. Cur()
// then still points to a scene, but one without data, which is why the map size query has to
// answer false.
TEST_F(SceneManagerTest, ANumberWithoutARowUnloadsTheOldSceneAndKeepsTheNumber) {
    Row(5, 105);
    Cfg(105);
    Mgr().GoScene(5, progress, 0);
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
    Scene* old = Cur();
    stage::LogCapture log;
    Mgr().GoScene(9, progress, 0);
    Tick();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "LoadScene--9  fail!"));
    EXPECT_EQ(Mgr().GetCurSceneID(), 9u);
    EXPECT_EQ(Cur(), old) << "the unloaded scene stays current";
    EXPECT_EQ(Cur()->GetSceneData(), nullptr);
    EXPECT_FALSE(Mgr().IsLoaded());
    std::uint32_t w = 1, h = 1;
    EXPECT_FALSE(Mgr().GetCurMapSize(w, h));
    EXPECT_EQ(w + h, 0u);
}

TEST_F(SceneManagerTest, RowsKeepTheirFirstAndTheGraphLinksAsStored) {
    auto a = Row(3, 1);
    // A copy under the same number 3 but with another name. The first row stored has to win, which
    // the pointer comparison proves.
    auto b = std::make_shared<SceneData>(*a);
    b->strName = "second";
    Mgr().FillSceneData(b);
    EXPECT_EQ(Mgr().GetMapData(3), a);

    auto n1 = std::make_shared<GraphNode>();
    Mgr().FillMapNode(3, n1);
    EXPECT_EQ(n1->index, 3u);
    auto n2 = std::make_shared<GraphNode>();  // index unassigned: differs from the stored 3
    // Number 3 already has a node, so this one isn't stored. Its index still differs from 3, so
    // the stored node is added to its inNeighbors; the link is made on the node passed in, not in
    // the graph.
    Mgr().FillMapNode(3, n2);
    EXPECT_EQ(Mgr().GetMapNode(3), n1) << "nothing stored";
    ASSERT_EQ(n2->inNeighbors.size(), 1u);
    EXPECT_EQ(n2->inNeighbors[0], n1);
    EXPECT_EQ(Mgr().GetMapNode(4), nullptr);
}

TEST_F(SceneManagerTest, TheLoadedCallbackRunsOnceAndIsClearedInTheManager) {
    Row(5, 105);
    Cfg(105);
    int runs = 0;
    Mgr().SetCallBackWhenSceneLoaded([&] { ++runs; });
    {
        stage::LogCapture log;
        // A callback is already set, so this one is refused with an error. Adding 100 makes it
        // visible if it ever runs: runs would no longer be 1.
        Mgr().SetCallBackWhenSceneLoaded([&] { runs += 100; });
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "m_CallbackWhenSceneLoaded != null "));
    }
    Mgr().GoScene(5, progress, 0);
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
    // Five more passes give the callback time to run and would also show a second run.
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Mgr().HasCallBackWhenSceneLoaded());
    stage::LogCapture log;
    Cur()->SetCallBackWhenSceneLoaded([] {});
    Cur()->SetCallBackWhenSceneLoaded([] {});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "当前场景已经注册了回调函数"));
}

TEST_F(SceneManagerTest, BlocksAreHalfUnitCellsTruncatedTowardZero) {
    struct Case {
        float x;
        std::int32_t block;
    };
    // The coordinate is divided by 0.5 and truncated: 1.26 gives 2.52 and so 2, -1.26 gives -2
    // where rounding down would give -3. Block 0 therefore reaches from -0.5 to 0.5, twice the
    // width of the others.
    for (const Case& c : {Case{-0.3f, 0}, Case{0.3f, 0}, Case{1.26f, 2}, Case{-1.26f, -2}}) {
        std::int32_t x = 9, y = 9;
        EXPECT_TRUE(SceneManager::WorldSpaceToBlock({c.x, c.x}, x, y));
        EXPECT_EQ(x, c.block) << c.x;
        EXPECT_EQ(y, c.block) << c.x;
    }
    // Returns the middle of the block: 2 * 0.5 + 0.25 = 1.25.
    EXPECT_EQ(SceneManager::BlockToWorldSpace(2, 0), stage::Vector2(1.25f, 0.25f));
    // Height is left out: 3 and 4 give 9 + 16 = 25, while the 7 of height would bring 74.
    EXPECT_TRUE(SceneManager::IsInValidRadius({0, 5, 0}, {3, -2, 4}, 5.0f)) << "squared distance 25, at most 25";
    EXPECT_FALSE(SceneManager::IsInValidRadius(0, 0, 3, 4.01f, 5.0f));
    EXPECT_FALSE(Mgr().IsBlockInBlockSpace(1, 1)) << "no scene";
}

TEST_F(SceneManagerTest, GroundProbesCastAgainstTheirLayers) {
    Mgr();  // installs the entities' ground seam
    stage::World& world = stage::World::GetInstance();
    EXPECT_EQ(SceneManager::GetTerrainHeight({10, 0, 10}), -1.0f) << "nothing below";
    stage::PhysicsBuilders::GroundBox(world, 2.0f, 40.0f);
    EXPECT_FLOAT_EQ(SceneManager::GetTerrainHeight({10, 0, 10}), 2.0f);
    EXPECT_FLOAT_EQ(Entity::Hooks().groundHeight(10, 10), 2.0f) << "the entities' ground seam";

    // A wall all round at distance 5 on the default layer.
    stage::SceneNode* wall = world.CreateNode("Wall");
    wall->SetLayer(0);
    // Each part is 1 thick and centred 5.5 out, so its near face is at 5. The length of 20 makes
    // the four overlap at the corners and leaves a random ray no gap.
    for (const stage::Vector3& c : {stage::Vector3(5.5f, 0, 0), stage::Vector3(-5.5f, 0, 0),
                                    stage::Vector3(0, 0, 5.5f), stage::Vector3(0, 0, -5.5f)}) {
        stage::SceneNode* part = world.CreateNode("Part", wall);
        part->GetPlacement().SetWorldPosition(c);
        part->AddComponent<stage::BoxCollider>()->SetSize({c.x != 0 ? 1.0f : 20.0f, 4, c.z != 0 ? 1.0f : 20.0f});
    }
    const stage::Vector3 from(0, 1, 0);
    EXPECT_EQ(SceneManager::RandomPosInRange(from, 20.0f, 30.0f), from) << "every hit nearer than the minimum";
    const stage::Vector3 p = SceneManager::RandomPosInRange(from, 20.0f, 1.0f);
    const float d = stage::vec::Magnitude(p - from);
    EXPECT_GE(d, 1.0f);
    // The farthest wall point is a corner of the inner square, 5 * sqrt(2) = 7.07 away.
    EXPECT_LE(d, 7.1f) << "within the hit distance";
    EXPECT_EQ(p.y, from.y);
}

}  // namespace

namespace {

class SceneManagerModule : public scenetest::SceneLoadTest {};

TEST_F(SceneManagerModule, InitModuleRegistersTheConfigurationBlocksAndUnInitForgetsEverything) {
    // Empties the registry, so that the factories found below can only come from InitModule.
    DataBlockFactoryManager::ResetInstance();
    EXPECT_TRUE(Mgr().InitModule());
    DataBlockFactoryManager& r = DataBlockFactoryManager::GetInstance();
    for (const char* name : {"lights", "shadow", "cameradata", "entityList", "rendersetting", "block", "heights",
                             "mapPoint"})
        EXPECT_NE(r.GetFactory(name), nullptr) << name;
    Row(5, 105);
    Cfg(105);
    Mgr().GoScene(5, progress, 0);
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
    EXPECT_TRUE(Mgr().UnInitModule());
    EXPECT_EQ(Mgr().GetCurSceneID(), SceneManager::kNoScene);
    EXPECT_EQ(Mgr().GetMapData(5), nullptr);
    EXPECT_EQ(DataBlockFactoryManager::GetInstance().GetFactory("lights"), nullptr);
}

TEST_F(SceneManagerModule, ALightMapResourceDestroyReleasesItsTextures) {
    LightMap(200, "ltm_x", 2);
    auto res = std::dynamic_pointer_cast<LightMapResource>(
        ResourceManagerFactory::LoadResource(ResInfosResource::GetResInfo(200)));
    ASSERT_TRUE(TickUntil([&] { return res->IsLoaded(); }));
    ASSERT_EQ(res->GetTex().size(), 2u);
    EXPECT_TRUE(res->IsValildResource());
    // Destroying drops the texture list at once, while the test still holds the resource, and an
    // empty resource no longer counts as valid.
    res->DestroyResource();
    EXPECT_TRUE(res->GetTex().empty());
    EXPECT_FALSE(res->IsValildResource());
}

}  // namespace
