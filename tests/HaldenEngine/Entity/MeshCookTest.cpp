// The instance pools and mesh cooking behind the entity base's seams: a
// pooled model goes back to its real pool, the mesh-cook pack fills its
// registry, and the installed cooking steps make the description's cooked data.

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "HaldenEngine/Entity/MeshCookHelperManager.h"
#include "HaldenEngine/Resource/CachInfoPool.h"
#include "HaldenEngine/Resource/CookDataBaked.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "ImitatorLib/CachInfo.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/MeshCombiner.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/render/TextureBakeResult.h"
#include "Stage/scene/SpawnPool.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

using stage::LogLevel;

// Takes models through their real instance pool and through mesh cooking, on top of the probe
// entities of the base fixture. A test catalogues a bundle with Model, loads an entity through
// Loaded and then inspects the node, the registry or the cooked data that resulted. The registry,
// the spawn pools and the cooking switch are global, so they are reset around each test.
class MeshCookTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        ResourceHolderKinds::Register();
        stage::RenderKinds::Register();
        MeshCookHelperManager::ResetInstance();
    }
    void TearDown() override {
        // The last test turns this static switch on. Clearing it here also covers a test that left
        // early through a failed ASSERT.
        GlobleConfig::m_bOptimeshSkinMesh = false;
        MeshCookHelperManager::ResetInstance();
        stage::SpawnPool::DestroyAll();
        EntityTest::TearDown();
    }
    // The raw pointer stays valid after Destroy because the probe factory's made list still owns
    // the entity.
    enttest::ProbeEntity* Loaded(std::uint32_t id) {
        const std::uint32_t h = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(id));
        Deliver();
        return Probe(h);
    }
};

TEST_F(MeshCookTest, ADestroyedEntityReturnsItsInstanceToThePool) {
    stage::SceneNode* folder = EntityParentSingleton::GetInstance().StaticEntityObjParent.Get();
    std::shared_ptr<ResInfo> desc;
    ASSERT_TRUE(ResInfosResource::m_mapAllResinfo.TryGetValue(1u, desc));
    // The pool has to exist before the entity loads; folder is where the parked instance is
    // expected to hang later on.
    desc->BuildCacheInfo(folder, nullptr, nullptr);
    {
        stage::LogCapture log;
        desc->BuildCacheInfo(nullptr, nullptr, nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "already created cache info "));
    }
    auto* pool = dynamic_cast<CachInfoPool*>(desc->m_CacheInfo.get());
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->info.IsPersistCache());

    enttest::ProbeEntity* e = Loaded(1);
    ASSERT_NE(e, nullptr);
    // The node is remembered before Destroy, so the checks follow the instance and not the entity.
    stage::NodeRef obj = e->GetObject()->Ref();
    e->Destroy();
    ASSERT_NE(obj.Get(), nullptr) << "kept by the pool";
    EXPECT_FALSE(obj.Get()->ActiveSelf());
    EXPECT_EQ(obj.Get()->Parent(), folder);
    EXPECT_EQ(Loaded(1)->GetObject(), obj.Get()) << "the next entity of the resource takes it again";
}

TEST_F(MeshCookTest, ThePackFillsTheRegistryFirstNameWins) {
    MeshCookHelperManager& mgr = MeshCookHelperManager::GetInstance();
    {
        stage::LogCapture log;
        EXPECT_EQ(mgr.GetMeshCookByName("skn_a"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cook_meshcook_package"));
    }
    // Two entries share the name aTexBaker, the first with one material and the second with none,
    // so a size of 1 below shows which one was kept.
    Model(9, R"("components": [{"type": "MeshCookingDataHolder", "settings": {"m_meshCookCtrl": [
        {"name": "aTexBaker", "materials": [{"name": "atlas1"}]},
        {"name": "aTexBaker", "materials": []},
        {"name": "abTexBaker"}]}}])");
    const std::shared_ptr<Resource> pack = ResourceManagerFactory::LoadResource(9u);
    Deliver();
    mgr.OnMeshCookLoaded(pack);
    ASSERT_TRUE(mgr.IsLoaded());
    auto a = mgr.GetMeshCookByName("skn_a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->materials.size(), 1u);
    EXPECT_EQ(mgr.GetMeshCookByName("skn_askn_b"), mgr.GetMeshCookByName("ab")) << "every skn_ goes";
    stage::LogCapture log;
    EXPECT_EQ(mgr.GetMeshCookByName("skn_c"), nullptr);
    // The message starts with the name as it was asked for, with skn_ still in front and no space
    // after it.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "skn_cmesh cook data not found int manager"));
}

TEST_F(MeshCookTest, InstalledStepsCookIntoTheDescriptionsSharedData) {
    MeshCookHelperManager::InstallEntityHooks();
    Model(8, R"("components": [{"type": "render.skinned"},
        {"type": "MeshCookingData", "settings": {"m_MeshCookData": {"name": "eightTexBaker"}}}])");
    EXPECT_FALSE(Loaded(8)->IsMeshOptimized()) << "cooking stays off by default";
    // The entity loaded above stays uncooked; only loads from here on see the switch.
    GlobleConfig::m_bOptimeshSkinMesh = true;
    enttest::ProbeEntity* e = Loaded(8);
    ASSERT_TRUE(e->IsMeshOptimized());
    auto baked = std::dynamic_pointer_cast<CookDataBaked>(e->GetRes()->GetResInfo()->m_cookData);
    ASSERT_TRUE(baked && baked->data);
    // The cook object is named after the resource, mdl_8 plus Baker, while the bake result keeps
    // the name from the bundle's settings.
    EXPECT_EQ(baked->data->GetMeshCookObject()->Name(), "mdl_8Baker");
    EXPECT_EQ(baked->data->GetMeshCookObject()->Parent(),
              EntityParentSingleton::GetInstance().BoneEntityObjParent.Get());
    EXPECT_EQ(baked->data->Combiner()->BakeResult()->Name(), "eightTexBaker");
    // Only the second entity's object was combined; the one loaded with cooking off is absent.
    EXPECT_EQ(baked->data->Combiner()->Objects(), std::vector<stage::SceneNode*>{e->GetObject()});
}

}  // namespace
