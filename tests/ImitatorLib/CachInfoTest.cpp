/*
 * Checks how loaded resources are pooled, spawned and released, and how a skinned model is joined
 * into a combined mesh. A CachInfo given a persistent folder joins the pool named after that
 * folder, while one given only a scene node makes its own folder and pool, which it may destroy.
 * BuildCacheInfo has to come before Instantiate, which returns null without a pool. Pools are
 * found by name in a registry shared by the whole process, so the fixture empties it after each
 * test. CookData is built in steps on one shared object, first without and then with a bake
 * result.
 */
#include "ImitatorLib/CachInfo.h"

#include <gtest/gtest.h>

#include "ImitatorLib/CookData.h"
#include "ImitatorLib/MeshCookingData.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/MeshCombiner.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SpawnPool.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

std::shared_ptr<stage::NodeTemplate> Template(const std::string& name) {
    return std::make_shared<stage::NodeTemplate>(stage::NodeTemplate::CreateDetachedNode(name), name);
}

class CachInfoTest : public ::testing::Test {
protected:
    // The pools and the log flag are static and outlive a test, so a leftover BonePersist pool
    // would be picked up by the next one. TearDown runs before the fixture's members are
    // destroyed, so the pools go while fx is still alive.
    void TearDown() override {
        stage::SpawnPool::DestroyAll();
        CachInfo::g_bResInstantiateLog = false;
    }
    stage::WorldFixture fx;
    stage::LogCapture log;
    stage::World& world = stage::World::GetInstance();
};

TEST(PrefabPoolSettingTest, Defaults) {
    const PrefabPoolSetting s;
    EXPECT_EQ(s.preloadAmount, 1);
    EXPECT_FALSE(s.preloadTime);
    EXPECT_EQ(s.preloadFrames, 2);
    EXPECT_EQ(s.preloadDelay, 0.0f);
    EXPECT_TRUE(s.limitInstances);
    EXPECT_EQ(s.limitAmount, 30);
    EXPECT_FALSE(s.limitFIFO);
    EXPECT_FALSE(s.cullDespawned);
    EXPECT_EQ(s.cullAbove, 15);
    EXPECT_EQ(s.cullDelay, 60);
    EXPECT_EQ(s.cullMaxPerPass, 5);
    EXPECT_FALSE(s._logMessages);
}

TEST_F(CachInfoTest, PersistentResourcesShareTheFolderPoolAndSurviveDestroy) {
    stage::SceneNode* folder = world.CreateNode("BonePersist");
    auto a = Template("bone_a");
    auto b = Template("bone_b");
    CachInfo ia;
    CachInfo ib;
    ia.BuildCacheInfo("bone_a", folder, nullptr, nullptr);
    ib.BuildCacheInfo("bone_b", folder, nullptr, nullptr);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    // Both infos name the same folder, so the second one joins the pool made by the first, and
    // does so without an error in the log.
    ASSERT_EQ(ia.GetSpawnPool(), ib.GetSpawnPool());
    EXPECT_EQ(ia.GetSpawnPool()->Name(), "BonePersist");

    stage::SceneNode* inst = ia.Instantiate(*a, false, 0, 0, 0);
    ASSERT_NE(inst, nullptr);
    EXPECT_NE(ib.Instantiate(*b, true, 1, 2, 3), nullptr);
    // One pool holds a separate prefab pool for each template, here bone_a and bone_b.
    EXPECT_EQ(ia.GetSpawnPool()->PrefabPoolCount(), 2u);

    // The instance is not deleted but switched off and put back under the folder, which is why the
    // pointer can still be read afterwards.
    ia.DestroyInstance(inst);
    EXPECT_FALSE(inst->ActiveSelf());
    EXPECT_EQ(inst->Parent(), folder);
    // A persistent pool may serve other infos, as ib does here, so DestroyPool refuses, returns
    // false and leaves it registered.
    EXPECT_FALSE(ia.DestroyPool());
    EXPECT_TRUE(stage::SpawnPool::Has("BonePersist"));
}

TEST_F(CachInfoTest, NonPersistentPoolBuiltTwiceReusesTheFirst) {
    stage::SceneNode* scene = world.CreateNode("Scene");
    CachInfo first;
    CachInfo second;
    // With no persistent folder, a new one named after the resource plus "Folder" is made under
    // the scene node.
    first.BuildCacheInfo("mdl_x", nullptr, scene, nullptr);
    EXPECT_EQ(first.GetParentObj()->Name(), "mdl_xFolder");
    EXPECT_EQ(first.GetParentObj()->Parent(), scene);
    ASSERT_TRUE(first.GetPrefabSetting().has_value());
    // The name is taken, so an error is logged, yet the second info still ends up with a usable
    // pool: the first one's.
    second.BuildCacheInfo("mdl_x", nullptr, scene, nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "mdl_xFolder pool already exist,did not to create again"));
    EXPECT_EQ(first.GetSpawnPool(), second.GetSpawnPool());

    EXPECT_TRUE(first.DestroyPool());
    EXPECT_FALSE(stage::SpawnPool::Has("mdl_xFolder"));
    // After DestroyPool the info holds no pool, and spawning answers null instead of building a
    // new one.
    EXPECT_EQ(first.Instantiate(*Template("t"), false, 0, 0, 0), nullptr);
}

TEST_F(CachInfoTest, SpawnFailuresAreLoggedUnderTheLogFlag) {
    auto t = Template("fx_fire");
    CachInfo none;
    CachInfo::g_bResInstantiateLog = true;
    EXPECT_EQ(none.Instantiate(*t, false, 0, 0, 0), nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "fx_fire Spawn null"));

    stage::SceneNode* folder = world.CreateNode("EffectPersist");
    CachInfo a;
    CachInfo b;
    a.BuildCacheInfo("fx_fire", folder, nullptr, nullptr);
    b.BuildCacheInfo("fx_fire", folder, nullptr, nullptr);
    EXPECT_NE(a.Instantiate(*t, false, 0, 0, 0), nullptr);
    // Both infos share the EffectPersist pool, where a has already registered fx_fire. b finds the
    // prefab there but holds no reference of its own to it, which is what the error reports.
    b.Instantiate(*t, false, 0, 0, 0);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "fx_fire Already exist,but not saved reference "));
}

TEST_F(CachInfoTest, CookDataMakesItsObjectsEvenWithoutABakeResult) {
    stage::SceneNode* parent = world.CreateNode("BoneFolder");
    stage::SceneNode* model = world.CreateNode("model");
    auto* smr = model->AddComponent<stage::SkinnedRenderer>();
    std::shared_ptr<CookData> cook;
    // The renderer is required, while the bake result may be null, as the next call shows.
    EXPECT_FALSE(CookData::BuildCookData(cook, "skn_a", nullptr, nullptr, parent));
    ASSERT_TRUE(CookData::BuildCookData(cook, "skn_a", nullptr, smr, parent));
    ASSERT_TRUE(cook);
    EXPECT_EQ(cook->GetMeshCookObject()->Name(), "skn_aBaker");
    EXPECT_EQ(cook->GetMeshCookObject()->Parent(), parent);
    EXPECT_EQ(cook->GetMeshCookDataObject()->Name(), "skn_aBaker_CombineMesh");
    EXPECT_TRUE(cook->Combiner()->Objects().empty());

    MeshCookingData data;
    data.m_MeshCookData = std::make_shared<stage::TextureBakeResult>("atlas");
    data.m_MeshCookData->materials.push_back(nullptr);
    const CookData* before = cook.get();
    // The same shared pointer is passed in again, so the existing CookData is completed rather
    // than replaced, and pointers to it stay valid.
    ASSERT_TRUE(CookData::BuildCookData(cook, "skn_a", &data, smr, parent));
    EXPECT_EQ(cook.get(), before);
    stage::MeshCombiner* combiner = cook->Combiner();
    EXPECT_EQ(combiner->BakeResult(), data.m_MeshCookData);
    EXPECT_EQ(combiner->ResultNode(), cook->GetMeshCookDataObject());
    EXPECT_EQ(combiner->RenderType(), stage::CombineRenderType::SkinnedMeshRenderer);
    EXPECT_EQ(combiner->Objects(), std::vector<stage::SceneNode*>{model});
    // The renderer takes over the baked material list, and since only its length is compared, one
    // null material is enough.
    EXPECT_EQ(smr->SharedMaterials().size(), 1u);

    cook->DestroyGameObject(model);
    EXPECT_TRUE(combiner->Objects().empty());
    // Taking a model out has to apply the combiner again, or the combined mesh would still show
    // it. Two applies are counted in total, over the builds and this removal.
    EXPECT_EQ(combiner->ApplyCount(), 2);
    cook->SetShadow(false);
    EXPECT_FALSE(combiner->CastShadows());
    EXPECT_FALSE(combiner->ReceiveShadows());
    cook->UnloadResource();
    EXPECT_EQ(cook->GetMeshCookObject(), nullptr);
    EXPECT_EQ(world.Find("skn_aBaker"), nullptr);
}

}  // namespace
