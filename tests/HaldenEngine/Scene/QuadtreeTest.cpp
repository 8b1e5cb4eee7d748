// The scenery quadtree: where models are kept, the show-hide-release cycle in
// frustum and stepping mode, the load percent and the shutdown.

#include <gtest/gtest.h>

#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/QuadtreeNode.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/RenderBuilders.h"
#include "tests/HaldenEngine/Scene/SceneLoadSupport.h"

namespace {

using scenetest::Scenery;

// The records keep the order in which Build got the models, and the tests reach them by that
// index. Time passes only through Pass, so cache times can be counted in passes.
class QuadtreeTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        stage::World::ResetInstance();
    }
    void TearDown() override {
        // The tree goes first, while the world that holds its nodes still exists. Shutting down a
        // tree that has no root is allowed, so tests that already did it need no special case.
        tree.Shutdown();
        stage::World::ResetInstance();
        EntityTest::TearDown();
    }
    // A 128 × 32 × 128 scene centred as the strategy centres it.
    void Init(int maxDepth) { tree.Init({64, 16, 64}, {128, 32, 128}, maxDepth); }
    void LookAtScene() { camera = stage::RenderBuilders::Camera(stage::World::GetInstance(), {64, 60, -40}, {64, 0, 64}); }
    // The camera stays where LookAtScene put it and turns towards -z. The scene spans z from 0 to
    // 128 and so lies wholly behind it.
    void LookAway() {
        camera->Node()->GetPlacement().SetWorldPosition({64, 60, -40});
        camera->Node()->GetPlacement().LookAt({64, 60, -400});
    }
    // Runs the tree and then a frame of the same length, so what one pass started can be seen by
    // the next. At the default 0.5 s, twenty passes make up the cache time of 10 s.
    void Pass(float dt = 0.5f) {
        tree.ProcessVisible(dt);
        Frame(dt);
    }
    const EntityMonoInfo& Rec(std::size_t i) const { return tree.GetmScenEntitiesObjs()[i]; }

    Quadtree tree;
    stage::CameraView* camera = nullptr;
};

TEST_F(QuadtreeTest, ModelsAreKeptInTheDeepestNodeThatHoldsThemWhole) {
    struct Case {
        stage::Vector3 centre, size;
        int maxDepth;
        int lod;
        const char* why;
    };
    // The root spans 0 to 128 in x and z and splits at 64; the quadrant around (96, 96) splits
    // again at 96. A box of size 1 at 100 covers 99.5 to 100.5 and fits the 96 to 128 box on level
    // 2. A box of width 6 at x = 67 starts exactly at 64, and touching the face already counts as
    // not inside, so it stays in the root.
    const Case cases[] = {
        {{64, 0, 64}, {2, 2, 2}, 2, 0, "straddles the root's centre lines"},
        {{96, 0, 96}, {2, 2, 2}, 2, 1, "straddles its quadrant's centre lines"},
        {{100, 0, 100}, {1, 1, 1}, 2, 2, "wholly inside a second-level box"},
        {{100, 0, 100}, {1, 1, 1}, 0, 0, "maximum depth 0 keeps everything in the root"},
        {{67, 0, 96}, {6, 1, 1}, 2, 0, "touches the x = 64 face of the other half"},
    };
    for (const Case& c : cases) {
        tree.Init({64, 16, 64}, {128, 32, 128}, c.maxDepth);
        tree.Build({Scenery(1, c.centre, c.size)});
        ASSERT_NE(Rec(0).parent, nullptr) << c.why;
        EXPECT_EQ(Rec(0).parent->m_iLOD, c.lod) << c.why;
        // A node that holds records is renamed with its level and their number, which here is 1.
        EXPECT_EQ(Rec(0).parent->Node()->Name(), "Quad Node LOD:" + std::to_string(c.lod) + " ChildNum_1") << c.why;
        tree.Shutdown();
    }
}

TEST_F(QuadtreeTest, NodesAreNamedByDepthAndQuadrantAndMeshedWithTheirCorners) {
    Init(2);
    EXPECT_EQ(tree.Root()->Node()->Name(), "Quad Node");
    stage::LogCapture log;
    // The first model sinks to level 2, so the quadrant above it holds no record itself and keeps
    // the name it was made with. The third lies outside the root.
    tree.Build({Scenery(1, {100, 0, 100}, {1, 1, 1}), Scenery(1, {30, 0, 30}, {1, 1, 1}), Scenery(1, {500, 0, 0}, {1, 1, 1})});
    QuadtreeNode* q0 = tree.Root()->qChildren[0];
    ASSERT_NE(q0, nullptr);
    EXPECT_EQ(q0->Node()->Name(), "Quad Node1_0");
    ASSERT_NE(tree.Root()->qChildren[3], nullptr) << "(-x, -z) is quadrant 3";
    // Splitting halves x and z only: the centre moves from 64 to 96, while the height stays 32
    // around 16.
    EXPECT_EQ(q0->Nodebound.center, stage::Vector3(96, 16, 96));
    EXPECT_EQ(q0->Nodebound.Size(), stage::Vector3(64, 32, 64));
    EXPECT_EQ(Rec(2).parent, nullptr) << "outside every box: listed, in no node";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "mdl,无法找到场景节点,位置："));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "build tree took: "));
    // 1 + 2 × 12.5 = 26. The widened box does not decide the node: around 100 it reaches from 87
    // to 113 and would cross the line at 96, yet such a model is kept on level 2.
    EXPECT_EQ(Rec(0).ExtendBound.Size(), stage::Vector3(26, 26, 26)) << "12.5 more on each side";
    EXPECT_EQ(tree.GetmScenEntitiesObjs().size(), 3u);
}

TEST_F(QuadtreeTest, FrustumModeShowsHidesAndReleasesAfterTheCacheTime) {
    Init(2);
    LookAtScene();
    tree.Build({Scenery(1, {64, 0, 64}, {4, 4, 4})});
    EXPECT_EQ(tree.GetSceneLoadPercent(), 0.0f) << "no pass yet";
    Pass();
    ASSERT_NE(Rec(0).GetEntity(), nullptr);
    EXPECT_EQ(Rec(0).flag, eDSEF_INNER);
    EXPECT_EQ(Rec(0).GetEntity()->GetCacheTime(), 10.0f);
    EXPECT_EQ(tree.GetFirstLoadProcess(), 0.0f) << "the model has no object yet";
    // The entity exists after the first pass, but its object arrives later; these passes give it
    // time to load.
    for (int i = 0; i < 12; ++i) Pass();
    EXPECT_TRUE(Rec(0).GetEntity()->IsInited());
    EXPECT_EQ(tree.GetFirstLoadProcess(), 1.0f);
    EXPECT_TRUE(tree.IsFirstLoaded());

    LookAway();
    Pass();
    EXPECT_EQ(Rec(0).flag, eDSEF_OUTTER);
    EXPECT_FALSE(Rec(0).GetEntity()->IsActive());
    // Twenty passes of 0.5 s use up exactly 10 s, and the record is still cached at that point.
    // The next pass marks it for unloading and the one after that releases it.
    for (int i = 0; i < 20; ++i) Pass();  // 10 s counted down
    EXPECT_EQ(Rec(0).flag, eDSEF_OUTTER) << "still cached";
    Pass();
    EXPECT_EQ(Rec(0).flag, eDSEF_UNLOAD);
    Pass();
    EXPECT_EQ(Rec(0).flag, eDSEF_NONE);
    EXPECT_EQ(Rec(0).GetEntity(), nullptr);
}

TEST_F(QuadtreeTest, AStandingCameraOverSettledRecordsSkipsTheWalkUntilSomethingChanges) {
    Init(2);
    LookAtScene();
    tree.Build({Scenery(1, {64, 0, 64}, {4, 4, 4}), Scenery(1, {10, 0, 120}, {1, 1, 1})});
    for (int i = 0; i < 14; ++i) Pass();
    ASSERT_EQ(Rec(0).flag, eDSEF_INNER);
    // The counter only grows, so the checks below compare it with this settled value.
    const std::uint64_t settled = tree.Culls();
    for (int i = 0; i < 5; ++i) Pass();
    EXPECT_EQ(tree.Culls(), settled) << "nothing moved: no walk";

    // Hidden from outside: the next pass shows it again.
    Rec(0).GetEntity()->SetActive(false);
    Pass();
    EXPECT_EQ(tree.Culls(), settled + 1);
    EXPECT_TRUE(Rec(0).GetEntity()->IsActive());

    // Released from outside: the next pass makes it anew.
    EntityManager::DeleteEntity(Rec(0).entity, true);
    // The camera has not moved. The walk comes from the record, whose entity is gone although its
    // model is still in view.
    Pass();
    ASSERT_NE(Rec(0).GetEntity(), nullptr);

    // The camera turns away: every pass walks while the model counts down,
    // and the walks stop once it is released.
    for (int i = 0; i < 14; ++i) Pass();
    const std::uint64_t before = tree.Culls();
    LookAway();
    Pass();
    EXPECT_EQ(Rec(0).flag, eDSEF_OUTTER);
    EXPECT_FALSE(Rec(0).GetEntity()->IsActive());
    for (int i = 0; i < 22; ++i) Pass();
    EXPECT_EQ(Rec(0).flag, eDSEF_NONE);
    // One pass hides the model, twenty count down 10 s, one marks it for unloading and one
    // releases it: 23 walks.
    EXPECT_EQ(tree.Culls(), before + 23) << "one walk a pass until released";
    Pass();
    Pass();
    EXPECT_EQ(tree.Culls(), before + 23) << "the releasing walk left all settled";

    // A new record placed in the tree is walked.
    camera->Node()->GetPlacement().LookAt({64, 0, 64});
    Pass();
    // The camera has already been seen in its new direction, so the walk counted below is due to
    // the new records alone. The counter carries on through Shutdown and Init.
    const std::uint64_t looked = tree.Culls();
    tree.Shutdown();
    Init(2);
    tree.Build({Scenery(1, {64, 0, 64}, {4, 4, 4})});
    Pass();
    EXPECT_EQ(tree.Culls(), looked + 1);
    EXPECT_NE(Rec(0).GetEntity(), nullptr);
}

TEST_F(QuadtreeTest, LoadPercentIsAllOrNothing) {
    ResInfosResource::m_mapAllResinfo.Set(9, Info(9, "mdl_9"));  // catalogued, never delivered
    for (std::uint32_t lastRes : {1u, 9u}) {
        Init(2);
        LookAtScene();
        std::vector<EntityBaseInfo> models;
        // Nine models that load, followed by one that loads only in the first round. In the second
        // round nine of ten are ready, and the percent is still 0 rather than 0.9.
        for (int i = 0; i < 9; ++i) models.push_back(Scenery(1, {60.0f + static_cast<float>(i), 0, 64}, {1, 1, 1}));
        models.push_back(Scenery(lastRes, {70, 0, 64}, {1, 1, 1}));
        tree.Build(models);
        for (int i = 0; i < 14; ++i) Pass();
        EXPECT_EQ(tree.GetSceneLoadPercent(), lastRes == 1 ? 1.0f : 0.0f) << lastRes;
        tree.Shutdown();
    }
}

TEST_F(QuadtreeTest, ATreeWithNothingToCreateIsFirstLoadedAfterAPass) {
    tree.Build({});
    EXPECT_FALSE(tree.IsFirstLoaded());
    tree.ProcessVisible(0.1f);  // no root: the scene's tree was never built
    EXPECT_EQ(tree.GetFirstLoadProcess(), 1.0f);
    EXPECT_TRUE(tree.IsFirstLoaded());

    Init(2);
    // No camera at all: nothing is in view.
    tree.Build({Scenery(1, {64, 0, 64}, {4, 4, 4})});
    // The earlier pass had set this to true, so a newly built tree starts its first load over
    // again.
    EXPECT_FALSE(tree.IsFirstLoaded());
    Pass();
    EXPECT_EQ(tree.GetFirstLoadProcess(), 1.0f);
}

TEST_F(QuadtreeTest, ARefusedCreationIsLoggedAndRetried) {
    Init(2);
    LookAtScene();
    tree.Build({Scenery(1, {64, 0, 64}, {4, 4, 4})});
    // Makes the creation of entities fail until it is cleared. The failed record must stay
    // unsettled, or the standing camera would give no reason for the second try.
    statics->refuse = true;
    stage::LogCapture log;
    Pass();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "CreateEntity Fail"));
    EXPECT_EQ(Rec(0).GetEntity(), nullptr);
    statics->refuse = false;
    Pass();
    EXPECT_NE(Rec(0).GetEntity(), nullptr);
}

TEST_F(QuadtreeTest, SteppingModeTouchesOneRecordPerFrame) {
    // With depth 0 both records lie in the root, which is the node whose hook is called below.
    Init(0);
    tree.m_bCull = false;
    tree.Build({Scenery(1, {10, 0, 10}, {1, 1, 1}), Scenery(1, {20, 0, 20}, {1, 1, 1})});
    stage::CameraView* cam = stage::RenderBuilders::Camera(stage::World::GetInstance(), {0, 5, 0}, {0, 0, 1});
    // In stepping mode the hook does the marking, and it has not run yet, so the flags are set by
    // hand through the read-only list.
    for (const EntityMonoInfo& r : tree.GetmScenEntitiesObjs()) const_cast<EntityMonoInfo&>(r).flag = eDSEF_CREATE;
    tree.ProcessVisible(0.1f);
    EXPECT_EQ(tree.GetFirstLoadedCnt(), 0) << "the first frame only takes the first record";
    tree.ProcessVisible(0.1f);
    EXPECT_NE(Rec(0).GetEntity(), nullptr);
    EXPECT_EQ(Rec(1).GetEntity(), nullptr);
    // Each call handles the record taken before and takes the next, so two records need three
    // calls.
    tree.ProcessVisible(0.1f);
    EXPECT_NE(Rec(1).GetEntity(), nullptr);
    EXPECT_EQ(tree.GetFirstLoadedCnt(), 2);

    // The node's about-to-draw hook marks one of its records per call.
    tree.fRadius = 5.0f;
    // Record 0 at (10, 10) is much farther than the radius of 5 from this focus. The second focus
    // is 2 away from record 1 at (20, 20), so that one is marked for creation.
    tree.vFocus = {500, 0, 500};
    tree.Root()->OnAboutToDraw(*cam);
    EXPECT_EQ(Rec(0).flag, eDSEF_INNER) << "far from the focus";
    tree.vFocus = {20, 0, 22};
    tree.Root()->OnAboutToDraw(*cam);
    EXPECT_EQ(Rec(1).flag, eDSEF_CREATE);
}

TEST_F(QuadtreeTest, CacheTimeReachesTheShownEntitiesOfTheRootAndShutdownEmptiesTheTree) {
    tree.Shutdown();  // no root: nothing happens
    Init(2);
    LookAtScene();
    tree.Build({Scenery(1, {64, 0, 64}, {4, 4, 4}), Scenery(1, {100, 0, 100}, {1, 1, 1})});
    Pass();
    // The new time reaches the entities of the root's own records. The model at 100 sits on level
    // 2 and keeps its 10 s.
    tree.SetSceneCacheTime(true, 180.0f);
    EXPECT_EQ(Rec(0).GetEntity()->GetCacheTime(), 180.0f);
    EXPECT_EQ(Rec(1).GetEntity()->GetCacheTime(), 10.0f) << "not in the root";
    // Read before the shutdown, which empties the record list.
    const std::uint32_t handle = Rec(0).entity;
    tree.Shutdown();
    // Carries out the deletions that were put off; after that the handle must lead to nothing,
    // even for an entity that was not active.
    EntityManager::ImpDeleteEntity();
    EXPECT_EQ(EntityManager::GetEntity(handle, true), nullptr);
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_TRUE(tree.GetmScenEntitiesObjs().empty());
    EXPECT_EQ(tree.MaxLOD(), 3) << "kept for the next tree's level count";
}

}  // namespace
