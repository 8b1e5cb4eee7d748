/*
 * Exercises named spawn pools: finding and destroying them by name, reusing despawned instances
 * and limiting how many are out. The folder node is made through the shared World, so the fixture
 * member has to exist first, which gtest ensures by building members before SetUp. Pools are
 * reached through static functions and not owned by the test, so teardown destroys them by hand.
 */
#include "Stage/scene/SpawnPool.h"

#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::SpawnPool;

class SpawnPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = stage::NodeTemplate::CreateDetachedNode("sword");
        root->GetPlacement().SetLocalPosition({1.0f, 2.0f, 3.0f});
        tmpl = std::make_shared<stage::NodeTemplate>(root, "sword");
        folder = stage::World::GetInstance().CreateNode("PersistFolder");
    }
    // Runs before the members are destroyed, so the pools go while the world and the folder still
    // exist.
    void TearDown() override { SpawnPool::DestroyAll(); }

    stage::WorldFixture fx;
    std::shared_ptr<stage::NodeTemplate> tmpl;
    stage::SceneNode* folder = nullptr;
};

TEST_F(SpawnPoolTest, NamedPoolsAreFoundKeptAndDestroyedByName) {
    SpawnPool* pool = SpawnPool::Create(*folder, "PersistFolder");
    EXPECT_TRUE(folder->IsPersistent());
    EXPECT_EQ(SpawnPool::Create(*folder, "PersistFolder"), pool);
    EXPECT_TRUE(SpawnPool::Has("PersistFolder"));
    // Creating the pool made the folder persistent, so the folder and the pool on it outlast the
    // scene change.
    stage::World::GetInstance().ChangeScene("next");
    EXPECT_EQ(pool->Node(), folder);
    EXPECT_TRUE(SpawnPool::Destroy("PersistFolder"));
    EXPECT_FALSE(SpawnPool::Has("PersistFolder"));
    EXPECT_FALSE(SpawnPool::Destroy("PersistFolder"));
}

TEST_F(SpawnPoolTest, SpawnReusesDespawnedInstancesAtTheirPlacement) {
    SpawnPool* pool = SpawnPool::Create(*folder, "p");
    stage::PrefabPoolOptions opts;
    opts.preloadAmount = 2;
    stage::PrefabPool* pp = pool->CreatePrefabPool(*tmpl, opts);
    ASSERT_NE(pp, nullptr);
    // A template can have one prefab pool here: the second request gives null and leaves the first
    // in use.
    EXPECT_EQ(pool->CreatePrefabPool(*tmpl, opts), nullptr);
    EXPECT_EQ(pp->DespawnedCount(), 2u);

    stage::SceneNode* a = pool->Spawn(*tmpl);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetPlacement().LocalPosition(), (stage::Vector3{1.0f, 2.0f, 3.0f}));
    const stage::Vector3 at{5.0f, 0.0f, -1.0f};
    stage::SceneNode* b = pool->Spawn(*tmpl, &at);
    EXPECT_EQ(b->GetPlacement().WorldPosition(), at);
    EXPECT_EQ(pp->DespawnedCount(), 0u);

    // Moved out of the folder first, so the parent check below shows that Despawn puts it back.
    a->SetParent(nullptr);
    EXPECT_TRUE(pool->Despawn(*a));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->Parent(), folder);
    EXPECT_FALSE(pool->Despawn(*a));
    // With b still out, a is the only idle instance, so the same node comes back.
    EXPECT_EQ(pool->Spawn(*tmpl), a);
}

TEST_F(SpawnPoolTest, LimitRefusesOrRecyclesTheOldest) {
    SpawnPool* pool = SpawnPool::Create(*folder, "p");
    stage::PrefabPoolOptions opts;
    opts.preloadAmount = 0;
    opts.limitInstances = true;
    opts.limitAmount = 1;
    pool->CreatePrefabPool(*tmpl, opts);
    stage::SceneNode* first = pool->Spawn(*tmpl);
    EXPECT_EQ(pool->Spawn(*tmpl), nullptr);

    auto other = std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode("bow"), "bow");
    // The limit of 1 set above still holds in opts. With FIFO the second spawn takes back the
    // oldest instance instead of giving null.
    opts.limitFIFO = true;
    pool->CreatePrefabPool(*other, opts);
    stage::SceneNode* bow = pool->Spawn(*other);
    EXPECT_EQ(pool->Spawn(*other), bow);
    EXPECT_NE(bow, first);
    EXPECT_EQ(pool->PrefabPoolCount(), 2u);
}

}  // namespace
