// A dynamic entity's model: what loading sets up, actions through the
// animator and through legacy clips, the combo upkeep, binding under a
// bone with portrait scaling, the material override and the physics switch.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DynamicEntityTestSupport.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Animation/AnimatorHasID.h"
#include "HaldenEngine/Animation/GameObjectHelper.h"
#include "HaldenEngine/Animation/StateMachinesResouceManager.h"
#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/ParticleEmitter.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/script/ScriptMachine.h"

namespace {

using enttest::DynamicEntityTest;

// One text serves the stand-in animator and the game's description: stand
// on the base layer, two combo attacks in the sub-machine "ComboAttack1",
// each entered from stand on its trigger with a half-second blend.
const char* kController = R"(<AnimatorControls>
  <AnimatorParms><ControlParam Name="iState" Type="Int"/><ControlParam Name="bComBox" Type="Bool"/>
    <ControlParam Name="tAtk2" Type="Trigger"/><ControlParam Name="tAtk3" Type="Trigger"/></AnimatorParms>
  <AnimClips><AnimParam ClipName="stand" ClipTime="1"/><AnimParam ClipName="attack02" ClipTime="1.2"/></AnimClips>
  <States>
    <State StateName="stand" StateMachine="Base Layer"><StateInfo bBlendTree="False" BlendTreeType="0">
      <AnimClipNames><Clip ClipName="stand"/></AnimClipNames></StateInfo></State>
    <State StateName="attack02" StateMachine="ComboAttack1"><StateInfo bBlendTree="False" BlendTreeType="0">
      <AnimClipNames><Clip ClipName="attack02"/></AnimClipNames></StateInfo>
      <StateTransitions><Transition FromState="stand" TransitionDuration="0.5"><Conditions>
        <Condition ConditionEvent="tAtk2" ConditionData="0" ConditionMode="1" ExitTime="0"/></Conditions>
      </Transition></StateTransitions></State>
    <State StateName="attack03" StateMachine="ComboAttack1"><StateInfo bBlendTree="False" BlendTreeType="0">
      <AnimClipNames><Clip ClipName="attack02"/></AnimClipNames></StateInfo>
      <StateTransitions><Transition FromState="stand" TransitionDuration="0.5"><Conditions>
        <Condition ConditionEvent="tAtk3" ConditionData="0" ConditionMode="1" ExitTime="0"/></Conditions>
      </Transition></StateTransitions></State>
  </States></AnimatorControls>)";

// Each case starts from two registered models: 20 carries the animator, a box and a surface with a
// child named Root_node, and 21 has no components. The description is stored under "wolf", the
// same name the animator's settings give as controllerName, and that shared name leads a loaded
// entity to its helper. Keep the two in step when either changes.
class DynamicModelTest : public DynamicEntityTest {
protected:
    // The base SetUp has to run first: it resets the controller helper manager, so an entry added
    // before it would be lost, and it registers the component kinds that the model documents below
    // name.
    void SetUp() override {
        DynamicEntityTest::SetUp();
        GlobleConfig::Init();
        auto& mgr = AnimatorControllerHelperManager::GetInstance();
        mgr.OnAnimatorCtrlCfgResLoaded(nullptr);  // read, with nothing in it
        auto wolf = std::make_shared<AnimatorControllerHelper>();
        // ParseAnimControl gets a raw pointer into the parsed tree, so doc has to stay alive
        // through that call.
        const XML::Result doc = XML::Read(kController);
        // A fatal failure here leaves SetUp before the models are registered, and the test
        // framework then skips the case's body instead of running it half prepared.
        ASSERT_TRUE(wolf->ParseAnimControl(&*doc.root));
        mgr.m_DicAnimCtroHelper.Add("wolf", wolf);
        // The animator is built from the same text as the description, so a state or trigger
        // renamed in kController changes on both sides together.
        const nlohmann::json animator = {{"type", "anim.states"},
                                         {"settings", {{"controller", kController}, {"controllerName", "wolf"}}}};
        // The three sides differ, so a swapped axis would show in the record's m_vSize. Their
        // product, 24, is also what the simulation case bases its mass on.
        const nlohmann::json box = {{"type", "phys.box"}, {"settings", {{"size", {2, 3, 4}}}}};
        const nlohmann::json surface = {
            {"type", "render.surface"},
            {"settings", {{"materials", {{{"shader", "Mobile/Diffuse"}, {"name", "body"}}}}}}};
        // Root_node is there to be found by name: the loading case reads its layer, and the
        // binding case uses it as the bone.
        DynModel(20, nlohmann::json::array({animator, box, surface}).dump(), R"([{"name": "Root_node"}])");
        // With no animator in the document, this model exercises the legacy clips and the helper's
        // behaviour without an animator.
        DynModel(21, "[]");
    }

    // Only the name is filled in; a case that depends on mode, speed or fade time sets them on the
    // returned action.
    static std::shared_ptr<AnimationAction> Action(const std::string& name) {
        auto a = std::make_shared<AnimationAction>();
        a->strFull(name);
        return a;
    }
};

// Everything is read right after Make has delivered the model, so the layer, helper, bounds and
// shadow flags must all be in place by the end of loading.
TEST_F(DynamicModelTest, LoadingSetsLayerStateBoundsAndShadows) {
    DynamicEntity* e = Make(20);
    ASSERT_TRUE(e->HasAnimator());
    stage::SceneNode* obj = e->GetObject();
    // The model document gives no layer for the root or the child, so both values come from
    // loading, which has to reach below the root.
    EXPECT_EQ(obj->Layer(), 9);
    EXPECT_EQ(obj->FindChild("Root_node")->Layer(), 9);
    // The pointers are compared: the entity uses the manager's own helper and not a copy of it.
    EXPECT_EQ(e->GetAnimatorControllerHelper(), AnimatorControllerHelperManager::GetInstance().m_DicAnimCtroHelper.Get("wolf"));
    EXPECT_EQ(e->GetAnimator()->GetInteger(AnimatorHasID::g_iStateHashID), 122) << "no state yet";
    // The record's size comes from the phys.box settings, axis by axis.
    EXPECT_EQ(e->GetEntityBaseInfo()->m_vSize, (stage::Vector3{2.0f, 3.0f, 4.0f}));
    const auto* render = obj->GetComponent<stage::SurfaceRenderer>();
    EXPECT_FALSE(render->CastShadows());
    EXPECT_FALSE(render->ReceiveShadows());
    EXPECT_FALSE(e->GetEntityBaseInfo()->m_bCastShadow);
    EXPECT_FALSE(e->GetEntityBaseInfo()->m_bReceShadow);
    EXPECT_FLOAT_EQ(e->GetAnimationClipTime("attack02"), 1.2f) << "lengths come from the description";
    // Three names against two described clips: attack03 plays the clip attack02, so the list
    // follows the three states' entries and not the distinct clips.
    EXPECT_EQ(e->GetAnimationNameList().size(), 3u);
    EXPECT_NE(e->GetObjectHelper(), nullptr);
    EXPECT_EQ(e->GetObjectHelper()->GetHelpObject(), e);
    // Asking changes the answer. The first call meets stand as a new clip and remembers it, so the
    // second call on the same layer reports the same clip; the order of these two lines matters.
    EXPECT_FALSE(e->IsPlayingSameAnimClip(0)) << "stand is new";
    EXPECT_TRUE(e->IsPlayingSameAnimClip(0));
    // ComboAttack1 is a sub-machine and adds no layer of its own, so the three states still give a
    // count of one.
    EXPECT_EQ(e->GetControllerLayerCount(), 1);
}

// An unknown name must be refused without touching the state number, and a known one must take
// effect even in the middle of a blend.
TEST_F(DynamicModelTest, AnimatorActionsSetTheStateNumberAndCutATransitionShort) {
    DynamicEntity* e = Make(20);
    stage::StateAnimator* animator = e->GetAnimator();
    EXPECT_FALSE(e->SyncAction(Action("no such action")));
    EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), 122) << "left as it was";

    animator->SetTrigger("tAtk2");
    // The blend lasts 0.5 seconds, so after 0.1 it is still running and there is a transition to
    // cut short.
    animator->Advance(0.1f);
    // Without this check the later expectation of no transition would also pass if the trigger had
    // never started one.
    ASSERT_TRUE(animator->IsInTransition(0));
    ASSERT_TRUE(e->SyncAction(Action("stand")));
    EXPECT_FALSE(animator->IsInTransition(0)) << "the state's hash plays at once";
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, AnimatorHasID::g_iStandHashID);
    EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), GlobleConfig::GetActionParam("stand"));
}

TEST_F(DynamicModelTest, ComboUpkeepInATransitionClosesTheWindowAndFollowsTheNextAttack) {
    DynamicEntity* e = Make(20);
    stage::StateAnimator* animator = e->GetAnimator();
    GameObjectHelper* helper = e->GetObjectHelper();
    // Both blends leave stand, so a number taken from the state being left would be the same in
    // both passes. Expecting 18 for tAtk2 and 19 for tAtk3 shows that the number follows the state
    // being entered.
    const struct {
        const char* trigger;
        int state;
    } cases[] = {{"tAtk2", 18}, {"tAtk3", 19}};
    for (const auto& c : cases) {
        // Both attacks are entered from stand only, so the second pass has to be put back there or
        // its trigger would find no transition.
        animator->Play("stand");
        // One call opens the window in two places, the helper's flag and the animator's bool. The
        // upkeep has to close both, which is why both are checked after the frame.
        helper->SetComboPointStart(true);
        ASSERT_TRUE(animator->GetBool(AnimatorHasID::g_strComboxParmHashID));
        animator->SetTrigger(c.trigger);
        animator->Advance(0.1f);
        ASSERT_TRUE(animator->IsInTransition(0));
        // Nothing in the case closes the window by hand; the frame alone has to do it while the
        // blend is under way.
        Frame();
        EXPECT_FALSE(animator->GetBool(AnimatorHasID::g_strComboxParmHashID)) << c.trigger;
        EXPECT_FALSE(helper->IsComboPointStarted()) << c.trigger;
        EXPECT_EQ(animator->GetInteger(AnimatorHasID::g_iStateHashID), c.state) << c.trigger;
    }
}

// Without an animator, SyncAction works on the clip player: it refuses a name the player has no
// clip for, and otherwise fades the named clip in and the others out.
TEST_F(DynamicModelTest, LegacyActionsCrossFadeStoppingAllOthers) {
    DynamicEntity* e = Make(21);
    ASSERT_TRUE(e->AttachAnimation("wave")) << "no clip of the name in the registry: nothing added";
    // Model 21 has no clip player in its document, so the one found here was added by
    // AttachAnimation, although no clip came with it.
    stage::ClipPlayer* legacy = e->GetObject()->GetComponent<stage::ClipPlayer>();
    ASSERT_NE(legacy, nullptr);
    EXPECT_EQ(e->GetAnimationsCount(), 0);
    // The clips go straight into the player because the registry has none to offer under these
    // names.
    legacy->AddClip(stage::ClipInfo{"idle", 1.0f, true, {}, {}, {}}, "idle");
    legacy->AddClip(stage::ClipInfo{"wave", 2.0f, false, {}, {}, {}}, "wave");
    // Something has to be playing, or the cross-fade would have nothing to fade out.
    legacy->Play("idle");
    auto wave = Action("wave");
    wave->eMode = stage::ClipState::kOnce;
    wave->playSpeed = 2.0f;
    wave->crosstime = 0.25f;
    // A refused action comes first, so the accepted one after it also shows that a refusal leaves
    // the player usable.
    EXPECT_FALSE(e->SyncAction(Action("jump")));
    ASSERT_TRUE(e->SyncAction(wave));
    EXPECT_EQ(legacy->State("wave")->wrapMode, stage::ClipState::kOnce);
    EXPECT_EQ(legacy->State("wave")->speed, 2.0f);
    EXPECT_TRUE(legacy->State("wave")->enabled);
    // The target is read and not the current weight, because no time has passed since the fade of
    // 0.25 seconds was asked for.
    EXPECT_EQ(legacy->State("idle")->targetWeight, 0.0f) << "fading out";
    // The answer is the clip's own length: at speed 2 the clip would be over after 1 second, but
    // the speed is not taken into account.
    EXPECT_FLOAT_EQ(e->GetAnimationClipTime("wave"), 2.0f);
    EXPECT_EQ(e->GetAnimationNameList(), (std::vector<std::string>{"idle", "wave"}));
    e->ResetAnimation();
    EXPECT_FALSE(legacy->Enabled());
    EXPECT_FALSE(legacy->IsPlaying());
}

// Two entities share one model of three particle children, one per render mode. plain is bound
// without a photo scale and serves as the control, photo is bound with 0.5, so every difference
// between them comes from the scale.
TEST_F(DynamicModelTest, BindingHangsTheModelUnderTheBoneAndScalesPortraitParticles) {
    // The text stops inside the opening quote of the renderMode value; each child below adds its
    // mode and closes the string and both objects.
    const std::string ps = R"({"type": "render.particles", "settings": {"startSize": 2, "startLifetime": 4, "renderMode": ")";
    // This piece also closes the child's component array, so it has to come last in each child.
    const std::string surface = R"(, {"type": "render.surface"}])";
    DynModel(22, "[]",
             R"([{"name": "billboard", "components": [)" + ps + R"(billboard"}})" + surface + R"(},
                 {"name": "stretched", "components": [)" + ps + R"(stretched"}})" + surface + R"(},
                 {"name": "mesh", "active": false, "transform": {"scale": [3, 3, 3]}, "components": [)" + ps +
                 R"(mesh"}})" + surface + "}]");
    DynamicEntity* parent = Make(20);
    DynamicEntity* plain = Make(22);
    DynamicEntity* photo = Make(22);
    stage::SceneNode* bone = parent->GetObject()->FindChild("Root_node");
    plain->Bind(bone, parent);
    // The scale is set before the bind, and its effects are read after it.
    photo->SetPhotoScale(0.5f);
    photo->Bind(bone, parent);

    stage::SceneNode* obj = photo->GetObject();
    EXPECT_EQ(obj->Parent(), bone);
    // Make puts the entity at (1, 0, 3) by default, so a local position of zero shows that binding
    // resets the offset and does not keep the old place.
    EXPECT_EQ(obj->GetPlacement().LocalPosition(), (stage::Vector3{0.0f, 0.0f, 0.0f}));
    // The root's scale stays at one: the photo scale goes to the particle children and not to the
    // whole model.
    EXPECT_EQ(obj->GetPlacement().LocalScale(), (stage::Vector3{1.0f, 1.0f, 1.0f}));
    auto emitter = [](DynamicEntity* e, const char* name) {
        return e->GetObject()->FindChild(name)->GetComponent<stage::ParticleEmitter>();
    };
    // A billboard takes the scale in its size alone, 2 * 0.5 = 1, and keeps its lifetime of 4.
    EXPECT_EQ(emitter(photo, "billboard")->StartSize(), 1.0f);
    EXPECT_EQ(emitter(photo, "billboard")->StartLifetime(), 4.0f);
    // A stretched system takes it twice: the size goes from 2 to 1 and the lifetime from 4 to 4 *
    // 0.5 = 2.
    EXPECT_EQ(emitter(photo, "stretched")->StartSize(), 1.0f);
    EXPECT_EQ(emitter(photo, "stretched")->StartLifetime(), 2.0f);
    stage::SceneNode* mesh = obj->FindChild("mesh");
    // The mesh child's own scale of 3 is replaced by 1, not multiplied to 1.5, and a
    // UIParticleSystemCtrl is added to the child.
    EXPECT_EQ(mesh->GetPlacement().LocalScale(), (stage::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_NE(mesh->GetComponent<UIParticleSystemCtrl>(), nullptr);
    EXPECT_FALSE(mesh->ActiveSelf()) << "an inactive system stays inactive";
    EXPECT_EQ(emitter(plain, "billboard")->StartSize(), 2.0f) << "photo scale 1: untouched";
    EXPECT_EQ(plain->GetObject()->FindChild("mesh")->GetComponent<UIParticleSystemCtrl>(), nullptr);

    // Only the parent is deleted. photo is still alive and owns obj, so its node has to leave the
    // bone and end up under the common parent of dynamic entities.
    EntityManager::DeleteEntity(parent->GetEntityHandle(), false);
    Frames(2);
    EXPECT_EQ(obj->Parent(), EntityParentSingleton::GetInstance().DynamicEntityObjParent.Get())
        << "the parent's release hands the bound model back";
}

TEST_F(DynamicModelTest, TheHelperOpensTheComboWindowOnlyWithAnAnimatorAndForwardsToItsEntity) {
    DynamicEntity* plain = Make(21);
    plain->GetObjectHelper()->ComboPoint("ComboPoint");
    EXPECT_FALSE(plain->GetObjectHelper()->IsComboPointStarted());
    EXPECT_EQ(plain->GetObjectHelper()->GetActionRecord().m_strActionFuncName, "ComboPoint") << "still recorded";

    DynamicEntity* wolf = Make(20);
    wolf->GetObjectHelper()->ComboPoint("ComboPoint");
    // The same call that was only recorded for the plain model opens the window here, in the
    // helper and in the animator alike.
    EXPECT_TRUE(wolf->GetObjectHelper()->IsComboPointStarted());
    EXPECT_TRUE(wolf->GetAnimator()->GetBool(AnimatorHasID::g_strComboxParmHashID));

    stage::SceneNode* other = Floor(0.0f);
    std::vector<stage::Collider*> entered, left;
    wolf->evtIn = [&](stage::Collider* c) { entered.push_back(c); };
    wolf->evtOut = [&](stage::Collider* c) { left.push_back(c); };
    // The helper is given the other node, but the callbacks receive that node's collider.
    wolf->GetObjectHelper()->OnTriggerEnter(*other);
    wolf->GetObjectHelper()->OnTriggerLeave(*other);
    EXPECT_EQ(entered, (std::vector<stage::Collider*>{other->GetComponent<stage::BoxCollider>()}));
    EXPECT_EQ(left, entered);
    plain->GetObjectHelper()->OnTriggerEnter(*other);  // no callback: nothing happens

    // Two counted frames make the expected timer 2: drawing stores the running frame count, so the
    // value also relies on nothing else in this case counting a rendered frame.
    stage::FrameClock::GetInstance().CountRenderedFrame();
    stage::FrameClock::GetInstance().CountRenderedFrame();
    auto camera = std::make_shared<stage::CameraView>();
    wolf->GetObjectHelper()->OnAboutToDraw(*camera);
    EXPECT_EQ(wolf->GetLastRenderTimer(), 2u);
}

// ApplyMaterial and RestoreMaterial are followed through three material pointers: own is the
// loaded one, look is the one passed in, and swapped is what the renderer then shows.
TEST_F(DynamicModelTest, RestoringTheCurrentKindChangesOnlyTheRequest) {
    DynamicEntity* e = Make(20);
    auto* render = e->GetObject()->GetComponent<stage::SurfaceRenderer>();
    // Holding a shared pointer keeps the original alive while the renderer shows another material,
    // so the comparison at the end is against the same object.
    const std::shared_ptr<stage::Material> own = render->SharedMaterial();
    // The texture marks the original, so that it can be recognised in the material that replaces
    // it.
    own->SetTexture(stage::Material::kMainTexture, std::string("wolf_skin"));
    auto look = std::make_shared<stage::Material>("Custom/Transparent", "look");
    e->ApplyMaterial(look, ST_TRANSPARENT, {1.0f, 1.0f, 1.0f, 1.0f}, 0.5f);
    const std::shared_ptr<stage::Material> swapped = render->SharedMaterial();
    ASSERT_NE(swapped, own);
    EXPECT_EQ(swapped->Shader(), "Custom/Transparent");
    EXPECT_EQ(swapped->GetTextureName(stage::Material::kMainTexture), "wolf_skin");
    EXPECT_EQ(swapped->RenderQueue(), 3000) << "set up by the shader manager for its kind";
    EXPECT_EQ(look->GetTextureName(stage::Material::kMainTexture), "") << "a copy takes the texture";

    // The kind asked for is the one already showing, so the renderer and the current kind stay as
    // they are and only the request becomes ST_MAX.
    e->RestoreMaterial(ST_TRANSPARENT);
    EXPECT_EQ(render->SharedMaterial(), swapped);
    EXPECT_EQ(e->GetMatTypeRequest(), ST_MAX);
    EXPECT_EQ(e->GetCurMatType(), ST_TRANSPARENT);
    // Asking for ST_MAX is what brings the model's own material back, and the current kind then
    // reads ST_MAX too.
    e->RestoreMaterial(ST_MAX);
    EXPECT_EQ(render->SharedMaterial(), own);
    EXPECT_EQ(e->GetCurMatType(), ST_MAX);
}

TEST_F(DynamicModelTest, AStateMachineTakesItsTemplateFromTheRegistryByFileName) {
    // The registry is a singleton that outlives the case, so it is emptied here and again at the
    // end to keep wolf_motion away from other tests.
    StateMachinesResouceManager::ResetInstance();
    StateMachinesResouceManager& registry = StateMachinesResouceManager::GetInstance();
    registry.OnStateMachinesResLoaded(nullptr);
    auto tmpl = stage::ScriptTemplate::Load(
        nlohmann::json::parse(R"({"format": "stage.script/1", "name": "wolf_motion", "start": "Idle", "states": [{"name": "Idle"}]})"), "");
    ASSERT_NE(tmpl, nullptr);
    // The key is the bare file name: the path below, Assets/Fsm/wolf_motion.asset, has to lose its
    // folders and its extension to match it.
    registry.m_DicStateMachines.Add("wolf_motion", tmpl);
    DynamicEntity* e = Make(21);
    stage::ScriptMachine* fsm = e->AddFSMComponent("Assets/Fsm/wolf_motion.asset", true);
    ASSERT_NE(fsm, nullptr);
    // The machine refers to the registered template itself, not to a copy.
    EXPECT_EQ(fsm->Template(), tmpl);
    StateMachinesResouceManager::ResetInstance();
}

TEST_F(DynamicModelTest, SimulationSwitchesTheRigidBody) {
    DynamicEntity* e = Make(20);
    stage::PhysicsBody* body = e->Simulation(true);
    ASSERT_NE(body, nullptr);
    // The mass is the box's volume times 0.01, here 24 * 0.01 = 0.24.
    EXPECT_FLOAT_EQ(body->mass, 2.0f * 3.0f * 4.0f * 0.01f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(body->DetectCollisions());
    EXPECT_EQ(body->constraints, stage::body_constraints::kFreezeRotation);
    EXPECT_FALSE(body->IsSleeping());
    // Switching off returns the same body: it stays on the object, asleep and without collision
    // detection, and is not removed.
    EXPECT_EQ(e->Simulation(false), body);
    EXPECT_FALSE(body->DetectCollisions());
    EXPECT_TRUE(body->IsSleeping());
}

}  // namespace
