// Component entities: the skeleton list, skinned parts combined in arrival
// order and taken out by their own list entries, the part kinds by resource
// type, and the legacy actions by kind.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BoneEntityTestSupport.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "Stage/anim/StateAnimator.h"
#include "Utilites/Config/GlobleConfig.h"
#include "HaldenEngine/Entity/CombineEntityFactory.h"
#include "HaldenEngine/Entity/ComponentEntity.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/SkinnedCompenontResource.h"
#include "HaldenEngine/Resource/SkinnedCompenontResourceManager.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"

namespace {

using stage::LogLevel;

// Adds skinned parts to the bone fixture. Model 60 is the character: its renderer lists the bones
// b0, b1 and b2, and a skinned part refers to them by index in that list. The spine node sits
// under b2, which gives the path "b2/Bip001 Spine1" expected in the legacy action test.
class ComponentEntityTest : public enttest::BoneEntityTest {
protected:
    void SetUp() override {
        BoneEntityTest::SetUp();
        // Skinned parts carry their bone indices in an IndexHolder component, so the holder kinds
        // have to be registered before any such part is loaded.
        ResourceHolderKinds::Register();
        ResourceManagerFactory::RegManager(eRT_SkinnedCompenont, std::make_shared<SkinnedCompenontResourceManager>());
        EntityManager::AddFactory(std::make_shared<CombineEntityFactory>());
        DynModel(60,
                 R"([{"type": "render.skinned", "settings": {"bones": ["b0", "b1", "b2"],
                     "materials": [{"format": "stage.material/1", "name": "own"}]}},
                     {"type": "anim.clips"}])",
                 R"([{"name": "b0"}, {"name": "b1"}, {"name": "b2", "children": [{"name": "Bip001 Spine1"}]}])");
    }

    // A skinned part with a mesh of `subMeshes` sub-meshes (none: no mesh),
    // one material named after it and these skeleton indices.
    std::shared_ptr<Resource> Skin(std::uint32_t id, int subMeshes, const std::string& indices) {
        const std::string name = "skn_" + std::to_string(id);
        auto info = Info(id, name, eRT_SkinnedCompenont);
        ResInfosResource::m_mapAllResinfo.Set(id, info);
        std::string subs;
        // The sub-meshes all use the same triangle, as only their number matters. For 2 the text
        // becomes "[0, 1, 2], [0, 1, 2]", with the comma left out before the first.
        for (int i = 0; i < subMeshes; ++i) subs += std::string(i ? ", " : "") + "[0, 1, 2]";
        // For 0 the whole "mesh" key is left out rather than written with an empty list, so the
        // loaded renderer has no mesh at all.
        const std::string mesh = subMeshes == 0 ? std::string()
                                                : R"("mesh": {"format": "stage.mesh/1", "vertices": [0, 0, 0, 0, 1, 0, 1, 0, 0],
                                                   "subMeshes": [)" + subs + "]}, ";
        slot->bundles[name] = restest::MakeZip({{name, R"({"format": "stage.nodes/1", "root": {"name": ")" + name +
                                                           R"(", "components": [{"type": "render.skinned", "settings": {)" +
                                                           mesh + R"("materials": [{"format": "stage.material/1", "name": ")" +
                                                           name + R"("}]}}, {"type": "IndexHolder", "settings": {"boneIndics": )" +
                                                           indices + "}}]}}"}});
        return std::make_shared<SkinnedCompenontResource>(info);
    }

    ComponentEntity* MakeCharacter() {
        auto info = Record(60, false);
        records.push_back(info);
        const std::uint32_t h = EntityManager::CreateEntity(eComponentEntity, nullptr, info);
        Deliver();
        return dynamic_cast<ComponentEntity*>(EntityManager::GetEntity(h, false));
    }

    // Empty entries are written as "null", so a lost material shows up in the compared list and
    // does not shorten it.
    static std::vector<std::string> MaterialNames(const stage::SkinnedRenderer& smr) {
        std::vector<std::string> names;
        // Refreshing without a request works on the renderer's own copies.
        for (const auto& m : smr.SharedMaterials()) names.push_back(m ? m->Name() : "null");
        return names;
    }
    static std::vector<std::string> BoneNames(const stage::SkinnedRenderer& smr) {
        std::vector<std::string> names;
        for (const auto& b : smr.Bones()) names.push_back(b.Get() ? b.Get()->Name() : "null");
        return names;
    }
};

TEST_F(ComponentEntityTest, TheSkeletonFollowsTheRenderersBoneOrderAndPartsFollowTheirType) {
    ComponentEntity* e = MakeCharacter();
    ASSERT_NE(e, nullptr);
    // The size is a fatal check because the next line reads index 2.
    ASSERT_EQ(e->m_ComponentEntityBones.size(), 3u);
    EXPECT_EQ(e->m_ComponentEntityBones[2].Get()->Name(), "b2");
    EXPECT_EQ(e->GetObject()->Layer(), 19);

    // There is no Deliver after these calls: the part objects are in their slots as soon as
    // ChangeComponent returns, before their models arrive. The kind of part is chosen by the
    // resource's type, so the plain resource for the head creates nothing and its slot stays
    // empty.
    e->ChangeComponent(eComponent_SkinMesh_body, Skin(61, 1, "[0]"), -1, "");
    e->ChangeComponent(eComponent_Attatch_Hand_r, Part(62), -1, "");
    e->ChangeComponent(eComponent_SkinMesh_head, std::make_shared<Resource>(Info(63, "mdl_63")), -1, "");
    EXPECT_NE(dynamic_cast<SkinnedComponent*>(e->FindComponent(eComponent_SkinMesh_body)), nullptr);
    Compenont* hand = e->FindComponent(eComponent_Attatch_Hand_r);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(dynamic_cast<SkinnedComponent*>(hand), nullptr);
    EXPECT_EQ(hand->m_eComponentType, eComponentType_attach);
    EXPECT_EQ(e->FindComponent(eComponent_SkinMesh_head), nullptr) << "another type adds nothing";
    EXPECT_EQ(hand->m_parentEntity, e);
}

TEST_F(ComponentEntityTest, PartsCombineInArrivalOrderAndLeaveByTheirOwnEntries) {
    ComponentEntity* e = MakeCharacter();
    stage::SkinnedRenderer* smr = e->GetSkinMeshRender();
    // The body brings two sub-meshes, one material and four indices, of which 9 and -1 lie outside
    // the three-bone skeleton. That leaves b0 and b1; the head adds b2, one sub-mesh and one
    // material. The combined result is three bones, three sub-meshes and two materials, so
    // materials are counted by part and not by sub-mesh.
    e->ChangeComponent(eComponent_SkinMesh_body, Skin(64, 2, "[0, 1, 9, -1]"), -1, "");
    e->ChangeComponent(eComponent_SkinMesh_head, Skin(65, 1, "[2]"), -1, "");
    Deliver();
    EXPECT_EQ(MaterialNames(*smr), (std::vector<std::string>{"skn_64 (Instance)", "skn_65 (Instance)"}));
    EXPECT_EQ(BoneNames(*smr), (std::vector<std::string>{"b0", "b1", "b2"})) << "indices outside are skipped";
    ASSERT_NE(smr->Geometry(), nullptr);
    EXPECT_EQ(smr->Geometry()->SubMeshCount(), 3) << "every sub-mesh kept";
    EXPECT_TRUE(smr->Enabled());

    // The renderer was enabled by the first combination. Hiding the model now shows that the next
    // combination respects the setting and does not switch the renderer on again.
    e->SetRenderMesh(false);
    e->ChangeComponent(eComponent_SkinMesh_body, Skin(66, 1, "[1]"), -1, "");
    // Only the head's entries are left: one material, one combine instance and one bone. The old
    // body's share is taken out by what it added itself, which matters because it stood before the
    // head in the lists.
    EXPECT_EQ(e->m_wholeMaterials.size(), 1u) << "the old body leaves the lists at once";
    EXPECT_EQ(e->m_wholeCombineInstances.size(), 1u);
    EXPECT_EQ(e->m_wholeBones.size(), 1u);
    EXPECT_EQ(smr->Geometry()->SubMeshCount(), 3) << "the mesh waits for the next arrival";
    Deliver();
    // The new body is appended behind the head, so the order is now b2, b1 and the sub-meshes are
    // 1 + 1 = 2. Bones and materials must move together, since the combined mesh refers to both by
    // position.
    EXPECT_EQ(MaterialNames(*smr), (std::vector<std::string>{"skn_65 (Instance)", "skn_66 (Instance)"}));
    EXPECT_EQ(BoneNames(*smr), (std::vector<std::string>{"b2", "b1"}));
    EXPECT_EQ(smr->Geometry()->SubMeshCount(), 2);
    EXPECT_FALSE(smr->Enabled());

    stage::LogCapture log;
    // A part without a mesh logs a warning that starts with its slot name, and the combined
    // geometry keeps its two sub-meshes.
    e->ChangeComponent(eComponent_SkinMesh_hand, Skin(67, 0, "[0]"), -1, "");
    Deliver();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "eComponent_SkinMesh_handsmr.sharedMesh null"));
    EXPECT_EQ(smr->Geometry()->SubMeshCount(), 2) << "untouched";
}

TEST_F(ComponentEntityTest, AModelWithoutASkinnedRendererHasNoBones) {
    // The capture starts before the entity is created, because the error is logged while its model
    // is being set up.
    stage::LogCapture log;
    DynModel(68, "[]", R"([{"name": "b0"}])");
    auto info = Record(68, false);
    records.push_back(info);
    const std::uint32_t h = EntityManager::CreateEntity(eComponentEntity, nullptr, info);
    Deliver();
    auto* e = dynamic_cast<ComponentEntity*>(EntityManager::GetEntity(h, false));
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "mdl_68 has no skinned renderer"));
    // Without a skinned renderer the bone map stays empty. Both the child b0 and the root's own
    // name are looked up, to show that not even the root is entered.
    EXPECT_EQ(e->GetBind("b0"), nullptr);
    EXPECT_EQ(e->GetBind("mdl_68"), nullptr);
}

TEST_F(ComponentEntityTest, LegacyActionsByKindAndTheWeaponLayer) {
    ComponentEntity* e = MakeCharacter();
    stage::ClipPlayer* legacy = e->GetObject()->GetComponent<stage::ClipPlayer>();
    // The clips are added before ResetAnimation, which then finds "end" and gives it layer 2 and
    // the spine as its mixing transform. It also leaves the player disabled.
    for (const char* clip : {"run", "slash", "end"}) legacy->AddClip(stage::ClipInfo{clip, 2.0f, false, {}, {}, {}}, clip);
    e->ResetAnimation();
    EXPECT_FALSE(legacy->Enabled());
    ASSERT_EQ(legacy->State("end")->layer, 2);
    EXPECT_EQ(legacy->State("end")->mixingTransforms,
              (std::vector<std::pair<std::string, bool>>{{"b2/Bip001 Spine1", true}}));

    // "slash" is moved to a layer of its own. If the upper and lower clips shared one, starting
    // the second would stop the first, and the two IsPlaying checks could not both hold.
    legacy->State("slash")->layer = 1;
    auto action = std::make_shared<AnimationAction>();
    action->eType = EAT_upperlower;
    action->strUpper(stage::NullableString("slash"));
    action->strLower(stage::NullableString("run"));
    ASSERT_TRUE(e->SyncAction(action));
    EXPECT_TRUE(legacy->IsPlaying("run"));
    EXPECT_TRUE(legacy->IsPlaying("slash")) << "the upper state stops only its own layer";

    // With the lower clip "fly" missing, the full-body name is tried next, which is why the error
    // names "jump".
    action->strLower(stage::NullableString("fly"));
    action->strFull(stage::NullableString("jump"));
    stage::LogCapture log;
    EXPECT_FALSE(e->SyncAction(action));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "jump animation not found "));
    // The literal text "NULL" as the full name also makes the sync fail, but without an error. The
    // log is cleared first so that the count covers this call alone.
    action->strFull(stage::NullableString("NULL"));
    log.Clear();
    EXPECT_FALSE(e->SyncAction(action));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);

    // An action of kind EAT_none in this mode plays no clip. Each sync flips the player's enabled
    // state and returns true, so it goes from off to on and then back to off.
    auto toggle = std::make_shared<AnimationAction>();
    toggle->eType = EAT_none;
    toggle->eMode = stage::ClipState::kPingPong;
    legacy->SetEnabled(false);
    EXPECT_TRUE(e->SyncAction(toggle));
    EXPECT_TRUE(legacy->Enabled());
    EXPECT_TRUE(e->SyncAction(toggle));
    EXPECT_FALSE(legacy->Enabled());
}

TEST_F(ComponentEntityTest, AnimatorActionsFallBackToTheComboTransitionValue) {
    // The controller is kept minimal: one integer parameter, iState, and one state, "stand". The
    // same text serves twice, parsed into the helper and given to the model's animator.
    const char* controller = R"(<AnimatorControls>
  <AnimatorParms><ControlParam Name="iState" Type="Int"/></AnimatorParms>
  <AnimClips><AnimParam ClipName="stand" ClipTime="1"/></AnimClips>
  <States><State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0">
    <AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo></State></States></AnimatorControls>)";
    GlobleConfig::Init();
    auto& mgr = AnimatorControllerHelperManager::GetInstance();
    mgr.OnAnimatorCtrlCfgResLoaded(nullptr);
    auto helper = std::make_shared<AnimatorControllerHelper>();
    const XML::Result doc = XML::Read(controller);
    ASSERT_TRUE(helper->ParseAnimControl(&*doc.root));
    // The helper is stored under "hero", which must match the controllerName in the model settings
    // below.
    mgr.m_DicAnimCtroHelper.Add("hero", helper);
    const nlohmann::json animator = {{"type", "anim.states"},
                                     {"settings", {{"controller", controller}, {"controllerName", "hero"}}}};
    DynModel(69, nlohmann::json::array({animator, {{"type", "render.skinned"}}}).dump());
    auto info = Record(69, false);
    records.push_back(info);
    const std::uint32_t h = EntityManager::CreateEntity(eComponentEntity, nullptr, info);
    Deliver();
    auto* e = dynamic_cast<ComponentEntity*>(EntityManager::GetEntity(h, false));
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->HasAnimator());

    auto action = std::make_shared<AnimationAction>();
    action->strFull(stage::NullableString("stand"));
    action->strWeapon(stage::NullableString("knife"));
    action->strCombSuffix(stage::NullableString("1"));
    action->CombTransValue(7);
    // The lookup key joins the full name, the weapon, an underscore and the suffix: "stand" +
    // "knife" + "_" + "1" gives "standknife_1", configured as 122. The action's own value is 7,
    // and 7 is what reaches the animator, so the configured number was not used.
    ASSERT_EQ(GlobleConfig::GetActionParam("standknife_1"), 122);
    ASSERT_TRUE(e->SyncAction(action));
    EXPECT_EQ(e->GetAnimator()->GetInteger(AnimatorHasID::g_iStateHashID), 7);
    // Now the fallback value equals the configured 122. There is no second value left to try, and
    // the sync reports failure.
    action->CombTransValue(122);
    EXPECT_FALSE(e->SyncAction(action));
}

}  // namespace
