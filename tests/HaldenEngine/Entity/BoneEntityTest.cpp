// Bone entities: the bone map, parts on fixed and aimed bones, the queue of
// parts without a fixed bone, part replacement and removal, the timed event
// of a legacy action and the material override over the parts.

#include <gtest/gtest.h>

#include "BoneEntityTestSupport.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/render/Material.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/SurfaceRenderer.h"

namespace {

using enttest::BoneEntityTest;
using stage::LogLevel;

// Both name lookups return null instead of an empty string when there is no name. EB_none and
// EB_MAX cover the two ends of the bone enum. Among the slots, null also marks the ones with no
// fixed bone, such as the effect slot, and that null is what sends a part down the queued path
// tested further down.
TEST(BoneTablesTest, BoneAndAttachNames) {
    EXPECT_EQ(BoneEntity::Bone2BoneName(EB_none), nullptr);
    EXPECT_STREQ(BoneEntity::Bone2BoneName(EB_back), "B_md_node");
    EXPECT_STREQ(BoneEntity::Bone2BoneName(EB_back_Zq), "B_md_node_Zq");
    EXPECT_EQ(BoneEntity::Bone2BoneName(EB_MAX), nullptr);
    EXPECT_STREQ(BoneEntity::Attach2BoneName(eComponent_Attatch_Armor), "Bone_Armor_001");
    EXPECT_STREQ(BoneEntity::Attach2BoneName(eComponent_Attatch_Wing), "Wing_node");
    EXPECT_EQ(BoneEntity::Attach2BoneName(eComponent_Attatch_Effect), nullptr);
    EXPECT_EQ(BoneEntity::Attach2BoneName(eComponent_SkinMesh_body), nullptr);
    EXPECT_EQ(BoneEntity::Attach2BoneName(eComponent_MAX), nullptr);
}

TEST_F(BoneEntityTest, BoneMapKeepsTheFirstOfANameAndPositionsFallBack) {
    BoneEntity* e = MakeBone();
    ASSERT_NE(e, nullptr);
    // Model 40 holds two nodes called R_hand_node, one directly under the root and one under
    // "Bip001 Spine1". Checking that the parent is the model root tells which of the two the map
    // kept.
    ASSERT_NE(e->GetBind("R_hand_node"), nullptr);
    EXPECT_EQ(e->GetBind("R_hand_node")->Parent(), e->GetObject()) << "the first of the name";
    EXPECT_EQ(e->GetBind("nothing"), nullptr);
    e->GetBind("B_md_node")->GetPlacement().SetWorldPosition({4.0f, 5.0f, 6.0f});
    EXPECT_EQ(e->GetBindPos("B_md_node"), (stage::Vector3{4.0f, 5.0f, 6.0f}));
    // An unknown bone name gives no error here: the position comes from the entity's own record,
    // so a caller cannot tell a missing bone from a bone standing at that spot.
    EXPECT_EQ(e->GetBindPos("nothing"), e->GetEntityBaseInfo()->m_vPos);
}

TEST_F(BoneEntityTest, StrikingMovesTheWeaponFromTheBackIntoTheHand) {
    BoneEntity* e = MakeBone();
    // Shadow casting is switched on before the part exists, so the later check on the part's
    // renderer shows that an arriving part takes over the owner's setting. Receiving shadows stays
    // off for the part.
    e->SetCastShadow(true);
    e->ChangeComponent(eComponent_Attatch_Hand_r, Part(50), -1, "");
    Deliver();
    Compenont* part = e->FindComponent(eComponent_Attatch_Hand_r);
    ASSERT_NE(part->GetAttachGameObject(), nullptr) << "a new part loads and attaches";
    EXPECT_EQ(part->GetAttachGameObject()->Parent(), e->GetBind("R_hand_node"));
    EXPECT_EQ(part->GetAttachGameObject()->Layer(), 19) << "the whole owner model";
    EXPECT_EQ(e->GetObject()->Layer(), 19);
    EXPECT_TRUE(part->m_MeshRender.Get()->CastShadows());
    EXPECT_FALSE(part->m_MeshRender.Get()->ReceiveShadows());

    // The slot is aimed away from its fixed bone and then back again. The loaded instance is
    // reparented both times, with no Deliver between the calls, because the model is already
    // there.
    ASSERT_TRUE(e->AttachComponentToBone(eComponent_Attatch_Hand_r, EB_back));
    EXPECT_EQ(part->GetAttachGameObject()->Parent(), e->GetBind("B_md_node"));
    ASSERT_TRUE(e->AttachComponentToBone(eComponent_Attatch_Hand_r, EB_hand_r));
    stage::SceneNode* hand = e->GetBind("R_hand_node");
    EXPECT_EQ(part->GetAttachGameObject()->Parent(), hand);
    // Detaching the instance by hand makes a repeated aim visible: if the next call attached it
    // again, its parent would be the hand node and not null. That call still returns true, so true
    // does not mean that something moved; false is the answer for an empty slot.
    part->GetAttachGameObject()->SetParent(nullptr);
    EXPECT_TRUE(e->AttachComponentToBone(eComponent_Attatch_Hand_r, EB_hand_r));
    EXPECT_EQ(part->GetAttachGameObject()->Parent(), nullptr) << "the same aim moves nothing";
    EXPECT_FALSE(e->AttachComponentToBone(eComponent_Attatch_Wing, EB_hand_r)) << "no part in the slot";
}

TEST_F(BoneEntityTest, APartWithoutAFixedBoneWaitsForUpdateComponent) {
    BoneEntity* e = MakeBone();
    stage::LogCapture log;
    // The effect slot has no fixed bone name, so the part cannot be attached when its model
    // arrives. It is put in the queue with a warning that ends in an empty bone name, and a later
    // UpdateComponent takes it out, aims it at EB_back and returns its slot. A return of 0 means
    // that the queue had nothing to do.
    e->ChangeComponent(eComponent_Attatch_Effect, Part(51), -1, "");
    EXPECT_EQ(e->UpdateComponent(), 0) << "nothing queued before it arrives";
    EXPECT_FALSE(DynamicEntity::AnyComponentQueued());
    Deliver();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AttachSkinned cann't find bone "));
    EXPECT_EQ(e->GetAttachQueue().size(), 1u);
    EXPECT_TRUE(DynamicEntity::AnyComponentQueued()) << "a creature's frame calls the step again";
    EXPECT_EQ(e->UpdateComponent(), eComponent_Attatch_Effect);
    EXPECT_TRUE(e->GetAttachQueue().empty());
    EXPECT_FALSE(DynamicEntity::AnyComponentQueued());
    EXPECT_EQ(e->GetComponentBone(eComponent_Attatch_Effect), EB_back);
    EXPECT_EQ(e->FindComponent(eComponent_Attatch_Effect)->GetAttachGameObject()->Parent(), e->GetBind("B_md_node"));
    EXPECT_EQ(e->GetAttachedList().back(), eComponent_Attatch_Effect);
}

TEST_F(BoneEntityTest, AModelGoneWithAPartStillQueuedLeavesNoneCounted) {
    stage::LogCapture log;
    {
        auto info = Record(41, false);
        // The entity is built directly and not through EntityManager, so leaving the inner block
        // releases it while its part is still queued. AnyComponentQueued is static and outlives
        // the entity; if destruction did not give back the queued entry, the last check would
        // still see one.
        auto e = std::make_shared<BoneEntity>(7, nullptr, eBoneEntity, info);
        Compenont part(eComponent_Attatch_Effect, nullptr, -1, "");
        // Calling StaticAttached directly with a part of the effect slot fills the queue without
        // loading any model, so no frames have to pass first.
        e->StaticAttached(part);
        ASSERT_EQ(e->GetAttachQueue().size(), 1u);
        EXPECT_TRUE(DynamicEntity::AnyComponentQueued());
    }
    EXPECT_FALSE(DynamicEntity::AnyComponentQueued());
}

TEST_F(BoneEntityTest, SubObjectNamesReplaceOnFixedBonesAndStayOnAimedOnes) {
    BoneEntity* e = MakeBone();
    // Four parts carry a child of the same name, "glow", so the bone map has to choose between
    // them. Part 52 sets the entry, part 53 finds no bone, part 54 goes through the queue and
    // leaves the entry alone, and part 55 takes the place of part 52 and sets the entry anew.
    e->ChangeComponent(eComponent_Attatch_Hand_r, Part(52, "glow"), -1, "");
    Deliver();
    stage::SceneNode* first = e->GetBind("glow");
    e->ChangeComponent(eComponent_Attatch_Hand_l, Part(53, "glow"), -1, "");
    {
        // The capture covers only this delivery, in which the left-hand part arrives. Model 40 has
        // no L_hand_node, so the warning names that bone.
        stage::LogCapture log;
        Deliver();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "AttachSkinned cann't find bone L_hand_node"));
    }
    EXPECT_EQ(e->GetBind("glow"), first) << "a missing bone leaves the part unattached";
    e->ChangeComponent(eComponent_Attatch_Effect, Part(54, "glow"), -1, "");
    Deliver();
    ASSERT_EQ(e->UpdateComponent(), eComponent_Attatch_Effect);
    EXPECT_EQ(e->GetBind("glow"), first) << "aimed attachment keeps the first";
    e->ChangeComponent(eComponent_Attatch_Hand_r, Part(55, "glow"), -1, "");
    Deliver();
    stage::SceneNode* later = e->GetBind("glow");
    ASSERT_NE(later, nullptr);
    // The new entry is recognised by its parent and not by comparing it with `first`, because
    // `first` belonged to the hand part that has just been replaced.
    EXPECT_EQ(later->Parent(), e->FindComponent(eComponent_Attatch_Hand_r)->GetAttachGameObject())
        << "fixed-bone attachment replaces";
}

TEST_F(BoneEntityTest, ChangingAndClearingParts) {
    BoneEntity* e = MakeBone();
    // Hiding the model before any part is asked for shows that the setting is remembered: the part
    // that arrives later is attached, but its instance is inactive.
    e->SetRenderMesh(false);
    std::shared_ptr<Resource> sword = Part(56);
    // The returned resource is dropped on purpose. The call is needed for its side effect, which
    // registers the model under id 70, since ChangeComponent is given the effect only as a number.
    Part(70, "flame");
    e->ChangeComponent(eComponent_Attatch_Hand_r, sword, 70, "R_hand_node");
    Deliver();
    Compenont* part = e->FindComponent(eComponent_Attatch_Hand_r);
    stage::SceneNode* inst = part->GetAttachGameObject();
    ASSERT_NE(inst, nullptr);
    EXPECT_FALSE(inst->ActiveSelf()) << "attached but hidden";
    stage::SceneNode* effect = part->GetEffectGameObject();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), e->GetBind("R_hand_node"));

    Part(71, "spark");
    // Passing the same `sword` pointer again keeps the loaded instance, and only the effect id and
    // its bone differ. The old effect is gone before Deliver and the new one is there after it, so
    // the part has no effect object for a few frames.
    e->ChangeComponent(eComponent_Attatch_Hand_r, sword, 71, "B_md_node");
    EXPECT_EQ(part->GetAttachGameObject(), inst) << "the same resource changes only the effect";
    EXPECT_EQ(part->GetEffectGameObject(), nullptr) << "the old effect goes at once";
    Deliver();
    ASSERT_NE(part->GetEffectGameObject(), nullptr);
    EXPECT_EQ(part->GetEffectGameObject()->Parent(), e->GetBind("B_md_node"));
    ASSERT_NE(e->GetBind("tip"), nullptr);

    // Removal empties the part but leaves the object in its slot, so the `part` pointer can still
    // be read. Its ids go back to 0xFFFFFFFF and -1, both resources are released, and the name
    // "tip", which came from the sword model, leaves the bone map.
    e->RemoveComponent(eComponent_Attatch_Hand_r);
    EXPECT_EQ(e->FindComponent(eComponent_Attatch_Hand_r), part) << "it stays in its slot";
    EXPECT_EQ(part->GetAttachGameObject(), nullptr);
    EXPECT_EQ(e->GetBind("tip"), nullptr);
    EXPECT_EQ(part->m_uiResID, 0xFFFFFFFFu);
    EXPECT_EQ(part->m_iEffectResId, -1);
    EXPECT_TRUE(part->m_strBindBone.empty());
    EXPECT_EQ(part->m_resource, nullptr);
    EXPECT_EQ(part->m_effectResource, nullptr);
}

// A skeleton model whose clip player has a 2 s "attack" and a looping
// "stand", and the attack as an action whose event comes half-way and
// counts into `fired`.
struct LegacyAttacker {
    // Plain pointers are enough for the entity and its clip player, as the helper that fills this
    // struct does not own them. The action is shared because SyncAction takes it as a shared
    // pointer.
    BoneEntity* entity = nullptr;
    stage::ClipPlayer* legacy = nullptr;
    std::shared_ptr<AnimationAction> action;
};

class LegacyBoneTest : public BoneEntityTest {
protected:
    LegacyAttacker MakeAttacker() {
        // The model has to be registered before MakeBone(41) asks for it. It carries a clip player
        // without clips; they are added by hand once the entity exists.
        DynModel(41, R"([{"type": "anim.clips"}])", R"([{"name": "B_md_node"}])");
        LegacyAttacker a;
        a.entity = MakeBone(41);
        a.legacy = a.entity->GetObject()->GetComponent<stage::ClipPlayer>();
        // GoogleTest's fatal assertions work only in functions returning void, so a missing clip
        // player is handed back as null and each test asserts on it before going on.
        if (a.legacy == nullptr) return a;
        a.legacy->AddClip(stage::ClipInfo{"attack", 2.0f, false, {}, {}, {}}, "attack");
        a.legacy->AddClip(stage::ClipInfo{"stand", 1.0f, true, {}, {}, {}}, "stand");
        a.action = std::make_shared<AnimationAction>();
        a.action->strFull(stage::NullableString("attack"));
        // The event time is a share of the clip's length: 0.5 of the 2 s "attack" is 1 s.
        a.action->eevttime_percent = 0.5f;
        a.action->m_EventCallBack = [this](AnimationAction&) { ++fired; };
        return a;
    }
    int fired = 0;
};

TEST_F(LegacyBoneTest, TheEventOfALegacyActionFiresAfterItsShareOfTheClip) {
    const LegacyAttacker a = MakeAttacker();
    ASSERT_NE(a.legacy, nullptr);
    BoneEntity* e = a.entity;
    stage::ClipPlayer* legacy = a.legacy;
    const std::shared_ptr<AnimationAction>& action = a.action;
    ASSERT_TRUE(e->SyncAction(action));
    // The counts fit a check made before the step's own time is added. With steps of 0.5 s the
    // four updates compare 0, 0.5, 1.0 and 1.5 with the 1 s limit, and as 1.0 is not more than 1,
    // only the fourth fires. Changing the comparison or the order of adding would move the event
    // by a step.
    for (int i = 0; i < 2; ++i) e->Update(0.0f, 0.5f);
    EXPECT_EQ(fired, 0) << "1 s accumulated is not more than 1 s";
    e->Update(0.0f, 0.5f);
    EXPECT_EQ(fired, 0);
    e->Update(0.0f, 0.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(e->GetPendingAction(), nullptr);

    // The same action is armed again, and no update runs before the next one is synced. The
    // unknown clip "gone" still counts as a success because "stand" is played instead, and the
    // waiting event is fired rather than lost, which takes the count from 1 to 2.
    ASSERT_TRUE(e->SyncAction(action));
    auto missing = std::make_shared<AnimationAction>();
    missing->strFull(stage::NullableString("gone"));
    EXPECT_TRUE(e->SyncAction(missing)) << "falls back to stand";
    EXPECT_EQ(fired, 2) << "the next legacy action fires the pending one early";
    EXPECT_TRUE(legacy->IsPlaying("stand"));
}

// A model with nothing to do is out of the frame's update walk; arming an
// event brings it back on the next frame, and the event fires on the frame
// its time has passed.
TEST_F(LegacyBoneTest, AnArmedEventBringsASettledModelBackIntoTheFrame) {
    const LegacyAttacker a = MakeAttacker();
    ASSERT_NE(a.legacy, nullptr);
    BoneEntity* e = a.entity;
    // These frames let the new model settle, so that HasUpdateWork is false before the event is
    // armed. Without that, the test could not show that arming brings the model back.
    Frames(3);
    ASSERT_FALSE(e->HasUpdateWork());
    ASSERT_TRUE(e->SyncAction(a.action));
    // Three frames are too few and the fourth fires, the same count as with the direct Update
    // calls in the test before. Once the event has fired, the model has no update work again.
    Frames(3);
    EXPECT_EQ(fired, 0) << "1 s accumulated is not more than 1 s";
    Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(e->HasUpdateWork());
}

TEST_F(BoneEntityTest, MaterialsAreCopiedPerSkinnedMaterialAndPerAttachedPart) {
    // The holder kinds are registered before the pack is loaded, since its model contains a
    // MaterialHolder component.
    ResourceHolderKinds::Register();
    Model(90, R"("components": [{"type": "MaterialHolder", "settings": {"arrMaterials": [
        {"name": "Transparent", "shader": "Lorvik/Transparent"}]}}])");
    const std::shared_ptr<Resource> pack = ResourceManagerFactory::LoadResource(90u);
    // The two skin materials share a shader but have different main textures. After the override
    // the shader must be the new one while each texture stays at its own index, which a single
    // copy shared by both could not satisfy.
    DynModel(42, R"([{"type": "render.skinned", "settings": {"materials": [
        {"format": "stage.material/1", "name": "skin", "shader": "Lorvik/Diffuse", "textures": {"_MainTex": "tex_skin"}},
        {"format": "stage.material/1", "name": "hair", "shader": "Lorvik/Diffuse", "textures": {"_MainTex": "tex_hair"}}]}}])",
             R"([{"name": "R_hand_node"}])");
    BoneEntity* e = MakeBone(42);
    ShaderManager::GetInstance().OnMaterialsLoaded(pack);
    e->ChangeComponent(eComponent_Attatch_Hand_r, Part(57), -1, "");
    Deliver();
    stage::SkinnedRenderer* smr = e->GetSkinMeshRender();
    ASSERT_NE(smr, nullptr);
    // The original list is held by value, so it stays as it was while the renderer's list is
    // replaced and can be compared after the restore.
    const auto originals = smr->SharedMaterials();
    stage::SurfaceRenderer* blade = e->FindComponent(eComponent_Attatch_Hand_r)->m_MeshRender.Get();
    ASSERT_NE(blade, nullptr);
    const auto bladeOwn = blade->SharedMaterial();

    e->ApplyMaterial(ST_TRANSPARENT);
    ASSERT_EQ(smr->SharedMaterials().size(), 2u);
    EXPECT_EQ(smr->SharedMaterials()[0]->Shader(), "Lorvik/Transparent");
    EXPECT_EQ(smr->SharedMaterials()[0]->MainTextureName(), "tex_skin");
    EXPECT_EQ(smr->SharedMaterials()[1]->MainTextureName(), "tex_hair");
    EXPECT_EQ(blade->SharedMaterial()->Shader(), "Lorvik/Transparent") << "every attached part";
    // The second request comes while the copies are in place. If it saved the current materials as
    // the originals, the restore below would bring back transparent copies.
    e->ApplyMaterial(ST_TRANSPARENT);
    // A weak pointer watches the copy without keeping it alive, so its expiry after the restore
    // proves that nothing else still holds it.
    std::weak_ptr<stage::Material> copy = smr->SharedMaterials()[0];

    e->RestoreMaterial(ST_MAX);
    EXPECT_EQ(smr->SharedMaterials(), originals) << "a repeated request keeps the true originals";
    EXPECT_EQ(blade->SharedMaterial(), bladeOwn);
    EXPECT_TRUE(copy.expired());
    // The shader manager and the render kinds are shared by the whole process, so they are reset
    // here to keep this test's materials out of later ones.
    ShaderManager::ResetInstance();
    stage::RenderKinds::ResetShared();
}

}  // namespace
