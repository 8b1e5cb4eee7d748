// Material swaps, played actions, the hit push-back and the animation points
// of a creature.

#include "CreatureTestSupport.h"

#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Resource/EffectData.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Stage/tween/ValueTweener.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"

namespace crttest {
namespace {

// Prepares ShaderManager with the three replacement materials the swaps look up. Each has a shader
// name of its own, so a test can tell from the shader which look a model wears.
class LooksTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        ResourceHolderKinds::Register();
        Model(7, R"("components": [{"type": "MaterialHolder", "settings": {"arrMaterials": [
            {"name": "XRay", "shader": "Lorvik/XRay"}, {"name": "LorvikToony", "shader": "Lorvik/Toony"},
            {"name": "LorvikToonyTransparent", "shader": "Lorvik/ToonyTransparent"}]}}])");
        const std::shared_ptr<Resource> pack = ResourceManagerFactory::LoadResource(7u);
        // The load is completed by Deliver, so it has to run before the pack is handed to
        // ShaderManager.
        Deliver();
        ShaderManager::GetInstance().OnMaterialsLoaded(pack);
    }
    void TearDown() override {
        // ShaderManager is a singleton, so without this reset its materials would carry over into
        // the next test.
        ShaderManager::ResetInstance();
        CreatureTest::TearDown();
    }
    // The model has one surface whose shader, Mobile/Diffuse, is none of the replacements, so an
    // unswapped model cannot be mistaken for a swapped one.
    std::shared_ptr<TestCreature> Skinned(std::uint32_t model, std::uint64_t id = 11) {
        return OnModel(model, R"([{"type": "render.surface", "settings": {"materials": [{"shader": "Mobile/Diffuse", "name": "skin"}]}}])", id);
    }
    static stage::SurfaceRenderer* Render(const std::shared_ptr<TestCreature>& c) {
        return c->m_ent->GetObject()->GetComponent<stage::SurfaceRenderer>();
    }
};

TEST_F(LooksTest, AReplacementIsRestoredBeforeTheNextAndOnlyTheCurrentKindIsTakenOff) {
    auto c = Skinned(40);
    stage::SurfaceRenderer* render = Render(c);
    // The pointer itself is kept. The comparison at the end then demands the very same material
    // object, and a copy with an equal shader would fail it.
    const auto own = render->SharedMaterial();
    c->SetMaterialEnable(ST_XRAY, true);
    EXPECT_EQ(render->SharedMaterial()->Shader(), "Lorvik/XRay");
    c->SetMaterialEnable(ST_TOONY, true);
    EXPECT_EQ(render->SharedMaterial()->Shader(), "Lorvik/Toony");
    EXPECT_EQ(c->replaceSt, ST_TOONY);
    // replaceSt is ST_TOONY by now, so taking off ST_XRAY must change nothing. A late disable of
    // an earlier kind cannot strip the look that followed it.
    c->SetMaterialEnable(ST_XRAY, false);
    EXPECT_EQ(render->SharedMaterial()->Shader(), "Lorvik/Toony") << "not the current kind";
    EXPECT_TRUE(c->Mapping2NeedRM(c->m_ent.get()));
    c->SetMaterialEnable(ST_TOONY, false);
    // Restored before each new kind: the own material comes back, not the X-ray copy.
    EXPECT_EQ(render->SharedMaterial(), own);
    EXPECT_FALSE(c->Mapping2NeedRM(c->m_ent.get()));
    EXPECT_EQ(c->m_ent->GetMatTypeRequest(), ST_MAX) << "no requested kind: only restored";
}

TEST_F(LooksTest, ARequestedKindComesBackAfterADisable) {
    auto c = Skinned(41);
    // A requested kind is the base look, kept in origSt, while SetMaterialEnable lays a temporary
    // one over it. Taking the temporary one off leads back to origSt and not to the model's own
    // material.
    c->RequestMaterial(c->m_ent.get(), ST_TOONY);
    EXPECT_EQ(c->origSt, ST_TOONY);
    c->SetMaterialEnable(ST_XRAY, true);
    c->SetMaterialEnable(ST_XRAY, false);
    EXPECT_EQ(c->m_ent->GetMatTypeRequest(), ST_TOONY);
    EXPECT_EQ(Render(c)->SharedMaterial()->Shader(), "Lorvik/Toony");
    // Missing models do nothing.
    c->RequestMaterial(nullptr, ST_XRAY);
    c->SetMaterialEnable(nullptr, ST_XRAY, true, {1, 1, 1, 1}, 1.0f);
    // Had the request with the null model been recorded, origSt would now be ST_XRAY.
    EXPECT_EQ(c->origSt, ST_TOONY);
    EXPECT_FALSE(c->Mapping2NeedRM(nullptr));
}

TEST_F(LooksTest, TheDyingLookFadesInGreenAndTheRevivalTakesItOff) {
    auto role = std::make_shared<MainRoleCreature>(1001);
    all.push_back(role);
    DynModel(42, R"([{"type": "render.surface", "settings": {"materials": [{"shader": "Mobile/Diffuse", "name": "skin"}]}}])");
    role->m_ent = Shared(Make(42));
    role->fDisAppearTime = 0.5f;
    auto action = std::make_shared<AnimationAction>();
    role->SyncDieAction(action, false);
    EXPECT_EQ(role->m_ent->GetMatTypeRequest(), ST_TOONYTRANSPARENT);
    EXPECT_EQ(role->m_ent->GetColor(), stage::Vector4(0.0f, 1.0f, 0.0f, 1.0f));
    // With fDisAppearTime at 0.5 the expected alpha is 1 / 0.51, about 1.96, so the value is not
    // limited to 1.
    EXPECT_FLOAT_EQ(role->m_ent->GetAlpha(), 1.0f / 0.51f);
    role->SyncDieAction(action, true);
    EXPECT_FALSE(role->Mapping2NeedRM(role->m_ent.get()));
    // One entry comes from each SyncDieAction call, and both are true: the revival holds just as
    // the dying does.
    EXPECT_EQ(role->holds, (std::vector<bool>{true, true}));
}

TEST_F(LooksTest, PushBackMovesAlongForwardForTwoSeconds) {
    auto c = OnModel(43, "[]");
    c->m_ent->SetPos(stage::Vector3{1.0f, 0.0f, 1.0f});
    HitPointFeedbackParam param;
    param.m_fForcePush = 1.0f;
    // The time is 10.0 and the push began at 7.5, so 2.5 s have passed and the two seconds of
    // pushing are over. With the start at 9.0 below, 1 s has passed and the step of 0.04 along z
    // is made.
    c->SyncHitPointOffPos(10.0f, 0.1f, param, {0.0f, 0.0f, 1.0f}, 7.5f, 0.5f);
    EXPECT_EQ(c->GetPos(), stage::Vector3(1.0f, 0.0f, 1.0f)) << "started 2.5 s ago";
    c->SyncHitPointOffPos(10.0f, 0.1f, param, {0.0f, 0.0f, 1.0f}, 9.0f, 0.5f);
    EXPECT_NEAR(c->GetPos().z, 1.04f, 1e-5f);
    EXPECT_EQ(c->GetPos().x, 1.0f);
    c->SyncHitPointOffPos(10.0f, 0.1f, param, {0.0f, 0.0f, 1.0f}, 9.0f, 0.0f);
    EXPECT_NEAR(c->GetPos().z, 1.04f, 1e-5f) << "no count time: no move";
}

TEST_F(LooksTest, ShakePointsFreezeTheCameraWithTheirNumbersOrTheDefaults) {
    // The main camera, and the main role it follows facing +z.
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("GameMainCamera");
    node->AddComponent<stage::CameraView>();
    GameMainCamera* cam = node->AddComponent<GameMainCamera>();
    // The role is never given this camera directly, so the test first makes sure that the
    // singleton is the component just added.
    ASSERT_EQ(&GameMainCamera::getSingleton(), cam);
    DynModel(45, "[]");
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    role->m_ent = Shared(Make(45));
    stage::ValueTweener& tweens = stage::ValueTweener::For(*node);
    // The camera's shake runs to its end: the offset it holds and the time
    // it took, in steps of 10 ms.
    const auto run = [&] {
        float t = 0.0f;
        // The 5 s bound ends the loop even if the tween never finishes. Time is counted in whole
        // steps, so 1.5 / 8 = 0.1875 s is measured as about 0.19, which is why the durations are
        // compared with a tolerance of 0.011.
        for (; tweens.IsRunning(GameMainCamera::CAMERA_SHAKE) && t < 5.0f; t += 0.01f) tweens.Advance(0.01f, 0.01f);
        return std::pair{cam->m_vShakePos.z, t};
    };
    struct Case {
        std::string name;
        float offset;   // held along the role's facing at the end
        float seconds;  // the distance over the speed
        std::string warning;
    };
    // An end starts from the offset 1.5 a first start holds.
    const std::vector<Case> cases{
        {"ShakePointStart|8|1.5", 1.5f, 1.5f / 8.0f, ""},
        {"ShakePointStart|8", 0.5f, 0.5f / 5.0f, "震屏点字串错误"},
        {"ShakePointStart|x|1.5", 0.5f, 0.5f / 5.0f, "震屏点字串错误"},
        {"ShakePointEnd|3", 0.0f, 1.5f / 3.0f, ""},
        {"ShakePointEnd", 0.0f, 1.5f / 5.0f, "震屏点字串错误 "},
    };
    // The name carries the speed and, for a start, the distance, split by bars. If either is
    // missing or unreadable, both fall back to speed 5 and distance 0.5: "ShakePointStart|8" takes
    // 0.5 / 5 = 0.1 s and its 8 is dropped. An end needs only the speed, so a bare one returns
    // over 1.5 / 5 = 0.3 s.
    for (const Case& k : cases) {
        if (k.name.starts_with("ShakePointEnd")) {
            // An end has nothing to undo unless a start has run to its finish. This happens before
            // the log capture opens, so the preparation cannot add to the messages counted.
            role->ProcessOnShakeCameraFeedback(0, 0, "ShakePointStart|8|1.5");
            run();
        }
        stage::LogCapture logs;
        role->ProcessOnShakeCameraFeedback(0, 0, k.name);
        // If no tween were running, run would return at once with a time of 0 and the later
        // failures would hide the real cause.
        ASSERT_TRUE(tweens.IsRunning(GameMainCamera::CAMERA_SHAKE)) << k.name;
        const auto [offset, seconds] = run();
        EXPECT_NEAR(offset, k.offset, 1e-5f) << k.name;
        EXPECT_NEAR(seconds, k.seconds, 0.011f) << k.name;
        if (k.warning.empty()) {
            EXPECT_EQ(logs.Count(), 0u) << k.name;
        } else {
            ASSERT_EQ(logs.Count(), 1u) << k.name;
            // The whole text is compared, so the trailing space in the ShakePointEnd warning
            // counts.
            EXPECT_EQ(logs.Messages()[0], k.warning) << k.name;
        }
    }
    // The last case has run its tween to the end, so a running one after this call could come only
    // from this creature.
    Creature(12)->ProcessOnShakeCameraFeedback(0, 0, "ShakePointStart|8|1.5");
    EXPECT_FALSE(tweens.IsRunning(GameMainCamera::CAMERA_SHAKE)) << "only the main role";
    role->Destroy();
    GamePlayerMgr::ResetInstance();
    GameMainCamera::ResetStatics();
}

TEST_F(LooksTest, RepeatedActionsAimBonesAndTheSearchPoint) {
    auto c = OnModel(44, "[]");
    auto action = std::make_shared<AnimationAction>();
    EXPECT_TRUE(c->SyncAction(action, 3, 17));
    EXPECT_EQ(c->m_pRepeat_Anim, action);
    EXPECT_EQ(c->m_nRepeat_PlayCnt, 3);
    EXPECT_EQ(c->m_nRepeat_EffectID, 17);
    EXPECT_TRUE(c->StopAction());
    EXPECT_FALSE(c->m_pRepeat_Anim);
    EXPECT_EQ(c->m_nRepeat_PlayCnt, 0);
    EXPECT_FALSE(Creature(12)->StopAction()) << "no models";

    stage::SceneNode* a = c->m_ent->GetObject();
    stage::SceneNode* b = stage::World::GetInstance().CreateNode("bone");
    // Null is treated differently by whether the key exists: an unknown key stays absent, while a
    // known one keeps its entry with a null bone. Code reading m_AimBones must therefore expect
    // null values.
    c->AimBone(2, nullptr);
    EXPECT_TRUE(c->m_AimBones.empty()) << "a null bone is not added";
    c->AimBone(2, a);
    c->AimBone(2, b);
    EXPECT_EQ(c->m_AimBones.at(2), b);
    c->AimBone(2, nullptr);
    EXPECT_EQ(c->m_AimBones.at(2), nullptr) << "a recorded bone is replaced";
    c->AimBone(2, a);
    EXPECT_EQ(c->m_AimBones.at(2), a) << "a null entry takes the next bone";

    // The base finds no target at a search point.
    c->SetTarget(Creature(13));
    stage::LogCapture logs;
    c->ProcessSearchAnimFeedback(0, 0, "atk");
    // The target set just before must be gone, so a failed search clears the old target instead of
    // keeping it.
    EXPECT_FALSE(c->Target());
    ASSERT_EQ(logs.Count(), 1u);
    EXPECT_EQ(logs.Messages()[0], "需要扩大搜索范围并移动到攻击范围");
}

TEST_F(LooksTest, BoundEffectsAreListedUntilTheManagerReportsTheirEnd) {
    GameEffectMgr::ResetInstance();
    auto c = Creature(12);
    auto effect = std::make_shared<BindEffectObject>(5u, nullptr, 1.0f);
    const std::uint32_t id = effect->GetUID();
    c->BindEffect(effect);
    c->PhotoBindEffect(nullptr);
    EXPECT_EQ(c->m_setBindEffect, (std::set<std::uint32_t>{id}));
    EXPECT_TRUE(c->m_setCopyBindEffect.empty());
    GameEffectMgr::OnEffectDestory listener;
    ASSERT_TRUE(GameEffectMgr::GetInstance().m_EffectDestoryEvent.TryGetValue(id, listener));
    {
        stage::LogCapture logs;
        // The effect's id already has a listener from BindEffect, so this second registration is
        // the one that gets logged.
        c->PhotoBindEffect(effect);
        EXPECT_EQ(logs.Count(), 1u) << "an id registered twice is logged";
    }
    // One call with the id clears it from both sets and removes the manager's entry, which is why
    // the same effect can be bound again below.
    listener(id);
    EXPECT_TRUE(c->m_setBindEffect.empty());
    EXPECT_TRUE(c->m_setCopyBindEffect.empty());
    EXPECT_FALSE(GameEffectMgr::GetInstance().m_EffectDestoryEvent.ContainsKey(id));
    // A listener outliving its creature does nothing.
    c->BindEffect(effect);
    ASSERT_TRUE(GameEffectMgr::GetInstance().m_EffectDestoryEvent.TryGetValue(id, listener));
    // The fixture's list and the manager each hold the creature, so both are emptied first and
    // c.reset() can drop the last reference. The listener is then called with no creature behind
    // it.
    all.clear();
    manager.creatures.clear();
    c->Destroy();
    c.reset();
    listener(id);
    GameEffectMgr::ResetInstance();
}

}  // namespace
}  // namespace crttest
