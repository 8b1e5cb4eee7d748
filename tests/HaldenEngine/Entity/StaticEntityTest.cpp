// Static and terrain entities through the managers Init makes: layers and
// colliders from the record, placement on the object only, the material
// swap and the terrain's settings.

#include <gtest/gtest.h>

#include "EntityTestSupport.h"
#include "HaldenEngine/Entity/DynamicEntityFactory.h"
#include "HaldenEngine/Entity/StaticEntity.h"
#include "HaldenEngine/Entity/StaticEntityFactory.h"
#include "HaldenEngine/Entity/TerrainEntity.h"
#include "HaldenEngine/Entity/TerrainEntityFactory.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/Material.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/TerrainField.h"

namespace {

// Runs the static and terrain kinds on the managers that EntityManager::Init makes, in place of
// the base fixture's probe factory. A test edits a Record, gets the entity from Make while its
// model is still on the way, calls Deliver and then checks the object. Tests about the managers
// themselves reset them again and install their own makers or factories. Managers, shaders and
// shared render state are global, so the order of reset, Init and registration in SetUp matters.
class StaticEntityTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // The base SetUp has already added a ProbeFactory for the static kind; it has to go before
        // Init so that the real factory takes its place.
        EntityManager::ResetToDefaults();
        EntityManager::Init();
        stage::RenderKinds::Register();
        // Each extra model serves one case: 4 has a renderer on layer 10, 5 a terrain, 6 only
        // layer 11 and no terrain, and 7 the material pack.
        Model(4, R"("layer": 10, "components": [{"type": "render.surface"}])");
        Model(5, R"("components": [{"type": "render.terrain"}])");
        Model(6, R"("layer": 11)");
        ResourceHolderKinds::Register();
        Model(7, R"("components": [{"type": "MaterialHolder", "settings": {"arrMaterials": [
            {"name": "Transparent", "shader": "Lorvik/Transparent"}]}}])");
    }

    // The shared-materials pack read as the launch chain reads it.
    void LoadShaders() {
        const std::shared_ptr<Resource> pack = ResourceManagerFactory::LoadResource(7u);
        // The pack is only requested above; its contents must have arrived before the shader
        // manager reads them.
        Deliver();
        ShaderManager::GetInstance().OnMaterialsLoaded(pack);
    }
    void TearDown() override {
        ShaderManager::ResetInstance();
        stage::RenderKinds::ResetShared();
        EntityTest::TearDown();
    }

    template <class T = StaticEntity>
    T* Make(eEntityType type, std::shared_ptr<EntityBaseInfo> info) {
        // Read before the move below, which can leave info empty. The lookup needs the same flag
        // as the record the entity was created from.
        const bool bStatic = info->m_bStatic;
        const std::uint32_t h = EntityManager::CreateEntity(type, nullptr, std::move(info));
        // Gives null for a refused creation as well as for an entity of another class, so callers
        // can check one pointer.
        return dynamic_cast<T*>(EntityManager::GetEntity(h, bStatic));
    }
};

TEST_F(StaticEntityTest, InitRegistersItsKindsWithTheirCacheSettings) {
    EXPECT_NE(dynamic_cast<StaticEntityFactory*>(EntityManager::GetFactory(eStaticEntity)), nullptr);
    EXPECT_NE(dynamic_cast<TerrainEntityFactory*>(EntityManager::GetFactory(eTerrainEntity)), nullptr);
    EXPECT_NE(dynamic_cast<DynamicEntityFactory*>(EntityManager::GetFactory(eDynamicEntity)), nullptr);
    // A kind without a maker has no manager, and asking for one is refused.
    EntityManager::ResetToDefaults();
    // A null maker makes Init leave this kind without a manager, while the other kinds still get
    // theirs.
    EntityManager::SetFactoryMaker(eBoneEntity, nullptr);
    EntityManager::Init();
    EXPECT_EQ(EntityManager::GetFactory(eBoneEntity), nullptr);
    EXPECT_EQ(EntityManager::CreateEntity(eBoneEntity, nullptr, Record(1)), EntityManager::kInvalidHandle);
    // Handles start again at 1 after the reset, so getting 1 here proves that the refused bone
    // entity did not use up a number.
    EXPECT_EQ(EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1)), 1u) << "the refused kind used none";
    // Called directly, the factories refuse on their own too: here for handle 0, in the next line
    // for a missing record.
    EXPECT_EQ(EntityManager::GetFactory(eStaticEntity)->CreateEntity(Record(1), nullptr, 0), nullptr);
    EXPECT_EQ(EntityManager::GetFactory(eTerrainEntity)->CreateEntity(nullptr, nullptr, 3), nullptr);
}

TEST_F(StaticEntityTest, InitVisitsTheKindsInItsFixedOrder) {
    EntityManager::ResetToDefaults();
    std::vector<eEntityType> made;
    // The makers are set in a scrambled order, so the sequence checked below can only come from
    // Init itself.
    for (eEntityType t : {eEffectEntity, eTerrainEntity, eSoundEntity, eDynamicEntity, eComponentEntity, eBoneEntity,
                          eStaticEntity})
        EntityManager::SetFactoryMaker(t, [t, &made] {
            made.push_back(t);
            return std::make_shared<enttest::ProbeFactory>(t);
        });
    // The makers write to the local vector by reference, so Init has to run while this test body
    // is still active.
    EntityManager::Init();
    EXPECT_EQ(made, (std::vector<eEntityType>{eStaticEntity, eBoneEntity, eComponentEntity, eDynamicEntity,
                                              eSoundEntity, eTerrainEntity, eEffectEntity}));
}

TEST_F(StaticEntityTest, LoadTakesLayersAndCollidersFromTheTemplateAndRecord) {
    StaticEntity* plain = Make(eStaticEntity, Record(1));
    auto shaded = Record(4);
    // Template and record both say layer 10 here, while model 6 below sits on 11 and its record
    // says 29. The checks can then tell which of the two layers has which effect.
    shaded->ilayer = 10;
    StaticEntity* unshadowed = Make(eStaticEntity, shaded);
    auto pick = Record(6);
    pick->ilayer = 29;
    StaticEntity* picked = Make(eStaticEntity, pick);
    Deliver();
    EXPECT_EQ(plain->GetObject()->Layer(), 8) << "a template on layer 0 goes to the scenery layer";
    EXPECT_EQ(plain->GetObject()->FindChild("Root_node")->Layer(), 8);
    EXPECT_EQ(plain->GetObject()->Name(), "ent1") << "named after the entity";
    EXPECT_EQ(plain->GetObject()->GetComponent<stage::BoxCollider>(), nullptr);
    EXPECT_FALSE(unshadowed->GetObject()->GetComponent<stage::SurfaceRenderer>()->ReceiveShadows());
    EXPECT_EQ(unshadowed->GetObject()->Layer(), 10) << "another template layer stays";
    // Exactly one collider for the record on layer 29, against none for the plain record above.
    EXPECT_EQ(picked->GetObject()->GetComponents<stage::BoxCollider>().size(), 1u);
    EXPECT_EQ(pick->ilayer, 29) << "the record keeps the scene's layer";
}

// A static model that counts the manager's visits.
class CountedStatic : public StaticEntity {
public:
    using StaticEntity::StaticEntity;
    // Counted before the base call, so a visit counts whatever the base returns.
    bool Update(float t, float d) override {
        ++updates;
        return StaticEntity::Update(t, d);
    }
    int updates = 0;
};

// Refuses a null record or handle 0 as the probe factory does, but keeps no list of what it made,
// so its entities live only as long as the manager or its cache holds them.
class CountedStaticFactory : public EntityManager {
public:
    CountedStaticFactory() : EntityManager(eStaticEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify, std::uint32_t h) override {
        if (!info || h == 0) return nullptr;
        return std::make_shared<CountedStatic>(h, std::move(notify), m_Type, std::move(info));
    }
};

// The update walk over loaded static models has nothing to do: it visits
// only those still loading (not one whose load failed), and all of them
// again for a newcomer or a lost object.
TEST_F(StaticEntityTest, TheUpdateWalkVisitsOnlyLoadingModelsAndAllForANewcomerOrALostObject) {
    // Drops the managers from Init, so that static entities are made by the counting factory.
    EntityManager::ResetToDefaults();
    EntityManager::AddFactory(std::make_shared<CountedStaticFactory>());
    CountedStatic* a = Make<CountedStatic>(eStaticEntity, Record(1));
    ASSERT_NE(a, nullptr);
    // Taken as a baseline instead of assuming zero, because creating an entity can already update
    // it.
    const int made = a->updates;
    Frame();
    EXPECT_EQ(a->updates, made + 1) << "walked while its model is on the way";
    Deliver();
    ASSERT_NE(a->GetObject(), nullptr);
    const int loaded = a->updates;
    Frames(4);
    // One extra visit is allowed: the model can arrive after a frame's walk, and the next walk is
    // then the one that notices it.
    EXPECT_LE(a->updates, loaded + 1) << "at most the walk that found it in";
    const int asleep = a->updates;
    Frames(4);
    EXPECT_EQ(a->updates, asleep);

    CountedStatic* b = Make<CountedStatic>(eStaticEntity, Record(2));
    Frame();
    EXPECT_EQ(a->updates, asleep + 1) << "a newcomer wakes the walk";
    // The count of a shows that this frame walked once, so the other visit to b came from its
    // creation.
    EXPECT_GE(b->updates, 2);
    Deliver();
    Frames(2);
    const int bothIn = a->updates;
    Frames(3);
    EXPECT_EQ(a->updates, bothIn);

    // Has to be set before the entity is made, so that the fetch of mdl_3 fails and its load ends
    // without an object.
    slot->fail.insert("mdl_3");
    CountedStatic* lost = Make<CountedStatic>(eStaticEntity, Record(3));
    Deliver();
    ASSERT_EQ(lost->GetObject(), nullptr);
    // These counts stay valid as baselines further down, since the sleeping frames in between must
    // not change them.
    const int aBefore = a->updates, lostBefore = lost->updates;
    Frames(4);
    EXPECT_EQ(a->updates, aBefore);
    EXPECT_LE(lost->updates, lostBefore + 1) << "a load that ended without an object is over, not walked each frame";
    const int lostAsleep = lost->updates;
    Frames(3);
    EXPECT_EQ(lost->updates, lostAsleep);
    EXPECT_EQ(lost->GetDownLoadProcess(), 1.0f) << "its load counts as finished";

    const int bBefore = b->updates;
    // Destroys the node through the world, behind the entity's back, so the walk has to find the
    // loss by itself.
    stage::World::GetInstance().DestroyImmediate(a->GetObject());
    Frame();
    EXPECT_EQ(a->updates, aBefore + 1) << "an object destroyed elsewhere wakes the whole walk";
    EXPECT_EQ(b->updates, bBefore + 1);
    Frame();
    // The second frame visits only a, which is without an object again: a stands at two visits
    // since the loss, b and the failed one at one each.
    EXPECT_EQ(a->updates, aBefore + 2) << "without its object it reads its progress again";
    EXPECT_EQ(b->updates, bBefore + 1);
    EXPECT_EQ(lost->updates, lostAsleep + 1) << "only the walk the destroyed object woke";
}

TEST_F(StaticEntityTest, PlacementGoesToTheObjectAndVisibilityWaitsForIt) {
    // The record holds position (1, 2, 3) and a scale of 2, which must show up on the object once
    // it arrives.
    auto info = Record(1);
    info->m_vScale = {2.0f, 2.0f, 2.0f};
    StaticEntity* e = Make(eStaticEntity, info);
    e->SetActive(false);
    EXPECT_TRUE(e->IsActive()) << "no object yet: nothing changes, not even the flag";
    Deliver();
    EXPECT_TRUE(e->GetObject()->ActiveSelf());
    EXPECT_EQ(e->GetObject()->GetPlacement().WorldPosition(), (stage::Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(e->GetObject()->GetPlacement().LocalScale(), (stage::Vector3{2.0f, 2.0f, 2.0f}));
    e->SetPos({5.0f, 0.0f, 5.0f});
    EXPECT_EQ(e->GetPos(), (stage::Vector3{5.0f, 0.0f, 5.0f}));
    EXPECT_EQ(info->m_vPos, (stage::Vector3{1.0f, 2.0f, 3.0f})) << "the record is not written";
    e->SetDirection({0.0f, 90.0f, 0.0f}, 15.0f, 3.0f);
    // A turn of 90 degrees about y swings forward from +z to +x, so x is about 1. No frame runs in
    // between, so the turn takes effect at once.
    EXPECT_NEAR(e->GetForward().x, 1.0f, 1e-5f);
    e->SetActive(false);
    EXPECT_FALSE(e->GetObject()->ActiveSelf());
    EXPECT_TRUE(e->IsStaticEntity());
}

TEST_F(StaticEntityTest, TransparentThenDiffuseGivesEveryRendererItsMaterialBack) {
    // Needed first: the transparent material requested below comes out of this pack.
    LoadShaders();
    const std::shared_ptr<stage::Material> transparent = ShaderManager::GetInstance().GetMaterial(ST_TRANSPARENT);
    ASSERT_NE(transparent, nullptr);
    StaticEntity* e = Make(eStaticEntity, Record(1));
    Deliver();
    stage::SceneNode* obj = e->GetObject();
    // Both renderers share this one material, so comparing pointers later shows whether each got
    // the same object back and not an equal copy.
    auto own = std::make_shared<stage::Material>("Lorvik/Diffuse", "wall");
    own->SetMainTexture("tex_wall");
    auto* top = obj->AddComponent<stage::SurfaceRenderer>();
    top->SetSharedMaterial(own);
    // Switched off on purpose, to show that the swap also reaches renderers on inactive nodes.
    obj->FindChild("Root_node")->SetActive(false);
    auto* under = obj->FindChild("Root_node")->AddComponent<stage::SurfaceRenderer>();
    under->SetSharedMaterial(own);
    e->SetAlpha(0.5f);
    e->ApplyMaterial(ST_TRANSPARENT);
    ASSERT_NE(top->SharedMaterial(), own);
    EXPECT_NE(under->SharedMaterial(), own) << "inactive renderers included";
    EXPECT_EQ(top->SharedMaterial()->Shader(), "Lorvik/Transparent");
    EXPECT_EQ(top->SharedMaterial()->MainTextureName(), "tex_wall") << "the copy keeps the model's texture";
    EXPECT_EQ(top->SharedMaterial()->RenderQueue(), 3000);
    // The request holds the shared material from the pack, while the renderers carry copies of it.
    // The queue of 3000 is therefore set on the copy only.
    EXPECT_EQ(e->GetMatRequest(), transparent);
    EXPECT_EQ(transparent->RawRenderQueue(), stage::Material::kShaderQueue) << "the shared one is not touched";
    // A weak pointer does not keep the copy alive, so it expires only when the last owner has let
    // go.
    std::weak_ptr<stage::Material> copy = top->SharedMaterial();
    e->RestoreMaterial(ST_DIFFUSE);
    EXPECT_EQ(top->SharedMaterial(), own);
    EXPECT_EQ(under->SharedMaterial(), own);
    EXPECT_TRUE(copy.expired()) << "the copies are gone";
    EXPECT_EQ(e->GetCurMatType(), ST_DIFFUSE);
    EXPECT_EQ(e->GetMatTypeRequest(), ST_TRANSPARENT) << "the request is not cleared";
}

TEST_F(StaticEntityTest, TerrainTakesItsSettingsAndIsNeverReused) {
    auto info = Record(5);
    TerrainEntity* t = Make<TerrainEntity>(eTerrainEntity, info);
    ASSERT_NE(t, nullptr);
    Deliver();
    stage::TerrainField* field = t->GetTerrain();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->castShadows);
    EXPECT_EQ(field->treeDistance, 0.0f);
    EXPECT_EQ(field->detailObjectDistance, 0.0f);
    EXPECT_EQ(field->detailObjectDensity, 0.0f);
    EXPECT_EQ(field->pixelError, 50.0f);
    EXPECT_EQ(field->basemapDistance, 70.0f);
    // The terrain layer 30 goes to the root and to Root_node, but FogOfWarMask is left out and
    // stays on 0.
    EXPECT_EQ(t->GetObject()->Layer(), 30);
    EXPECT_EQ(t->GetObject()->FindChild("FogOfWarMask")->Layer(), 0);
    EXPECT_EQ(t->GetObject()->FindChild("Root_node")->Layer(), 30);
    EXPECT_LT(t->GetDownLoadProcess(), 1.0f) << "the scene follows terrain loading itself";
    EXPECT_EQ(t->GetPos(), (stage::Vector3{1.0f, 2.0f, 3.0f}));
    t->SetLightMapIndex(3);
    EXPECT_EQ(field->lightMapIndex, 3);

    // With a cache time set, a deleted terrain waits in the cache, which is what the count of 1
    // below relies on.
    EntityManager::SetGlobalCacheTime(eTerrainEntity, 5.0f);
    const std::uint32_t h = EntityManager::CreateEntity(eTerrainEntity, nullptr, Record(5));
    Deliver();
    // The cached entity still occupies this address, so a new entity cannot get it by chance and
    // the comparison below is meaningful.
    Entity* first = EntityManager::GetEntity(h, true);
    EntityManager::DeleteEntity(h, true);
    EXPECT_EQ(EntityManager::GetFactory(eTerrainEntity)->GetCacheNums(), 1u) << "it waits in the cache";
    const std::uint32_t h2 = EntityManager::CreateEntity(eTerrainEntity, nullptr, Record(5));
    EXPECT_NE(EntityManager::GetEntity(h2, true), first) << "but is never served from it";
}

TEST_F(StaticEntityTest, ATerrainResourceWithoutTerrainWarnsAndStaysWhereMade) {
    // Opened before the entity is made, so that it catches whatever the load logs.
    stage::LogCapture log;
    TerrainEntity* t = Make<TerrainEntity>(eTerrainEntity, Record(6));
    Deliver();
    ASSERT_TRUE(t->IsInited());
    EXPECT_EQ(t->GetTerrain(), nullptr);
    // The record asks for (1, 2, 3), but without a terrain the object is not placed.
    EXPECT_EQ(t->GetObject()->GetPlacement().WorldPosition(), (stage::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(t->GetObject()->Layer(), 11);
    // Compares the whole list, so one additional captured message would fail the test too.
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"scene config has no matching terrain: ent6"}));
}

}  // namespace
