// The weapon on a creature's component model, the photo copy's action, the
// cast-range effects and the target marker.

#include "CreatureTestSupport.h"

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "HaldenEngine/Entity/ComponentEntity.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/SkinnedCompenontResourceManager.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "tests/HaldenEngine/Entity/BoneEntityTestSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// A kind that keeps cast-range effect handles.
class RangeCreature : public TestCreature {
public:
    using TestCreature::TestCreature;
    // Hands out the address of the list itself, so StopCastRangeEffect can empty it in place.
    std::vector<std::uint32_t>* GetCastRangeEffectID() override { return &ranges; }
    std::vector<std::uint32_t> ranges;
};

// Builds on the bone entity fixture instead of CreatureTest, because weapons need real component
// models. It therefore resets the creature world itself and keeps its own list of creatures to
// destroy.
class EquipTest : public enttest::BoneEntityTest {
protected:
    void SetUp() override {
        BoneEntityTest::SetUp();
        CreatureWorld::ResetToDefaults();
        ResourceHolderKinds::Register();
        // The part resources and the entity factory must both be registered before Character can
        // create a component entity.
        ResourceManagerFactory::RegManager(eRT_SkinnedCompenont, std::make_shared<SkinnedCompenontResourceManager>());
        EntityManager::AddFactory(std::make_shared<CombineEntityFactory>());
        // The two bones are the attachment points the tests look up: R_hand_node for the weapon
        // and Root_node for the target marker.
        DynModel(60, R"([{"type": "render.skinned", "settings": {"bones": ["R_hand_node"]}}])",
                 R"([{"name": "R_hand_node"}, {"name": "Root_node"}])");
    }
    void TearDown() override {
        // Creatures go first, while the managers and models they may refer to still exist; the
        // base fixture is torn down last.
        for (const auto& c : made) c->Destroy();
        CreatureWorld::ResetToDefaults();
        mainroletest::Forget();
        GameEffectMgr::ResetInstance();
        BoneEntityTest::TearDown();
    }
    std::shared_ptr<DynamicEntity> Character() {
        auto info = Record(60, false);
        records.push_back(info);
        const std::uint32_t h = EntityManager::CreateEntity(eComponentEntity, nullptr, info);
        // The entity is fetched by its handle only after the pending load has been delivered.
        Deliver();
        return SharedModel(EntityManager::GetEntity(h, false));
    }
    template <class C = TestCreature>
    std::shared_ptr<C> Made(std::uint64_t id) {
        auto c = std::make_shared<C>(id);
        // Listing the creature here is what gets it destroyed in TearDown.
        made.push_back(c);
        return c;
    }
    // Returns the resource id of the right-hand part, or 0 when the model has no such part. The
    // reference cast throws std::bad_cast for a model that is not a BoneEntity, so pass component
    // models only.
    static std::uint32_t Weapon(const std::shared_ptr<DynamicEntity>& m) {
        const Compenont* part = dynamic_cast<BoneEntity&>(*m).FindComponent(eComponent_Attatch_Hand_r);
        return part ? part->m_uiResID : 0;
    }
    std::vector<std::shared_ptr<CBiology>> made;
};

TEST_F(EquipTest, OnlyTheWeaponPartOfAComponentModelChanges) {
    Part(62);
    auto role = mainroletest::Master();
    // The main role comes from its own helper rather than from Made, so it has to be listed by
    // hand.
    made.push_back(role);
    role->m_ent = Character();
    ASSERT_NE(role->m_ent, nullptr);
    ASSERT_EQ(role->m_ent->GetEntityType(), eComponentEntity);
    // Each of these four calls differs from the working one below in a single argument: part 1
    // instead of 2, resource 0, the unknown resource 999, and a null model.
    role->ChangeEquip(1, 62, -1, role->m_ent.get());
    role->ChangeEquip(2, 0, -1, role->m_ent.get());
    role->ChangeEquip(2, 999, -1, role->m_ent.get());
    role->ChangeEquip(2, 62, -1, nullptr);
    EXPECT_EQ(Weapon(role->m_ent), 0u) << "another part, no resource, an unknown one or no model";
    role->ChangeEquip(2, 62, -1, role->m_ent.get());
    // The part's resource arrives through the loader, so the weapon is checked after delivery.
    Deliver();
    EXPECT_EQ(Weapon(role->m_ent), 62u);
    const Compenont* part = dynamic_cast<BoneEntity&>(*role->m_ent).FindComponent(eComponent_Attatch_Hand_r);
    ASSERT_NE(part->GetAttachGameObject(), nullptr);
    // Having the right id is not enough: the weapon's object must also hang under the hand bone to
    // follow it.
    EXPECT_EQ(part->GetAttachGameObject()->Parent(), role->m_ent->GetBind("R_hand_node"));

    // A plain model takes no weapon.
    auto plain = Made(12);
    DynModel(61, "[]");
    plain->m_ent = SharedModel(Make(61));
    plain->ChangeEquip(2, 62, -1, role->m_ent.get());
    // This creature's own model is not a component model, so the call does nothing, and the main
    // role's weapon stays at 62.
    plain->UnEquip(2);
    EXPECT_EQ(Weapon(role->m_ent), 62u);

    // Taking it off serves the main role's own model.
    role->UnEquip(1);
    EXPECT_EQ(Weapon(role->m_ent), 62u);
    role->UnEquip(2);
    // After removal the part reports kNoResource, the id that stands for an empty part.
    EXPECT_EQ(Weapon(role->m_ent), Compenont::kNoResource);
}

TEST_F(EquipTest, TheCopyTheRangeEffectsAndTheMarker) {
    auto c = Made<RangeCreature>(13);
    auto action = std::make_shared<AnimationAction>();
    EXPECT_FALSE(c->SyncCopyAction(action)) << "no photo copy";
    // Stopping with an empty list must be harmless.
    c->StopCastRangeEffect();

    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    effects.AddEffect(77, std::make_shared<BindEffectObject>(5u, nullptr, 1.0f));
    // Handle 0 has no effect behind it and must not disturb the stopping of 77, which was
    // registered above.
    c->ranges = {0, 77};
    c->StopCastRangeEffect();
    EXPECT_TRUE(c->ranges.empty());
    // The list is emptied at once, but the effect is looked up only after the manager's
    // after-update step has run.
    effects.SingletonAfterUpdate(0.0f, 0.0f);
    EXPECT_EQ(effects.GetEffect(77), nullptr);

    DynModel(63, "[]");
    auto marker = SharedModel(Make(63));
    c->m_showTargetEnt = marker;
    // Remembered so that the first callback can be shown to leave the marker where it was.
    stage::SceneNode* before = marker->GetObject()->Parent();
    c->OnShowTargetEffectLoad(marker.get(), {});
    EXPECT_EQ(marker->GetObject()->Parent(), before) << "no own model yet";
    c->m_ent = Character();
    // The same callback, now with an own model present, moves the marker under that model's
    // Root_node.
    c->OnShowTargetEffectLoad(marker.get(), {});
    EXPECT_EQ(marker->GetObject()->Parent(), c->m_ent->GetBind("Root_node"));
}

}  // namespace
}  // namespace crttest
