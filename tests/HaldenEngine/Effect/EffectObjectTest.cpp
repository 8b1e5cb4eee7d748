// Effect objects and their entities: lifetime and live types, the sounds
// started on load (scripted chance draws), placement stored before the
// entity exists, bound effects under portrait parents, the particle
// systems driven by hand for scaled models, reuse and the UI particle
// shader feed.

#include <gtest/gtest.h>

#include <cmath>

#include "HaldenEngine/Effect/BindEffectObject.h"
#include "HaldenEngine/Effect/EffectEntity.h"
#include "HaldenEngine/Effect/EffectObject.h"
#include "HaldenEngine/Effect/UIParticleSystemCtrl.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/math/Matrix4.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "tests/HaldenEngine/Sound/SoundTestSupport.h"

namespace {

// The effect tests run in the sound fixture's world because effects start sounds and load their
// models through the same resources. Models arrive only when a test calls Deliver, which lets it
// look at an effect both before and after its model is in.
class EffectObjectTest : public soundtest::SoundWorldTest {
protected:
    void SetUp() override {
        SoundWorldTest::SetUp();
        SoundManager::GetInstance().InitModule();
        Sound(40, 5.0f);
        Sound(41, 5.0f);
        // Model 30 has two particle systems, one on the root and one on the child, so tests can
        // tell the main system from the whole hierarchy. The root's start size of 2 makes a later
        // scaling by 0.5 visible as 1.
        Bundle(30, eRT_Effect, R"("components": [{"type": "render.particles", "settings": {"startSize": 2}},
            {"type": "render.surface"}],
            "children": [{"name": "spark", "components": [{"type": "render.particles"}]}])");
    }
    void TearDown() override {
        // The chance source is shared by the whole process, so draws queued by one test would
        // otherwise be used up by the next.
        stage::ChanceSource::ResetInstance();
        SoundWorldTest::TearDown();
    }

    // Each call builds a new template, because the effect object takes ownership of the one it is
    // given.
    static std::unique_ptr<EffectData> Template(eEffectLiveType type = eELT_Time, float live = 3.0f) {
        auto t = std::make_unique<EffectData>();
        t->nEffectID = 7;
        t->nResID = 30;
        t->strDesc = "spark";
        t->eLiveType = type;
        t->fLiveTime = live;
        return t;
    }
};

TEST_F(EffectObjectTest, LifetimeComesFromTheDurationOrTheTemplateAndOnlyTimedEffectsAge) {
    // A duration of zero or less falls back to the template's 3 seconds; only a positive one, such
    // as 2.5, replaces it.
    for (const auto& [duration, life] : {std::pair{0.0f, 3.0f}, {-1.0f, 3.0f}, {2.5f, 2.5f}})
        EXPECT_EQ(EffectObject(7, Template(), duration).GetLifeTime(), life) << duration;
    EffectObject timed(7, Template(), 2.0f), forever(7, Template(eELT_NULL), 2.0f);
    // The checks come before each one-second step, so the timed effect is seen at ages 0, 1, 2 and
    // 2: alive twice, then dead as soon as its age reaches 2. The other effect has the same
    // duration, but its live type ignores it.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(timed.IsAlive(), i < 2) << i;
        timed.Update(0.0f, 1.0f);
        forever.Update(0.0f, 1.0f);
    }
    EXPECT_TRUE(forever.IsAlive());
    EXPECT_EQ(timed.GetShowedTime(), 2.0f) << "no ageing once dead";
}

// The two refusals differ in noise. A missing template is an error, logged once on construction
// and again by Init, while switched-off effects are a normal setting and must log nothing. Both
// return handle 0, which callers have to treat as no entity.
TEST_F(EffectObjectTest, AMissingTemplateOrSwitchedOffEffectsMakeNoEntity) {
    stage::LogCapture log;
    EffectObject missing(9, nullptr, 1.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Effect not found! ID:9"));
    EXPECT_FALSE(missing.IsAlive());
    EXPECT_EQ(missing.Init(true), 0u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "effect config is null"));
    GlobleConfig::m_bCanCreateEffect = false;
    // A second capture starts here so that the errors of the missing template are not counted.
    stage::LogCapture quiet;
    EffectObject off(7, Template(), 1.0f);
    EXPECT_EQ(off.Init(true), 0u);
    EXPECT_EQ(quiet.Count(), 0u);
    EXPECT_EQ(EntityManager::GetEntitysNum(), 0u);
}

// Init returns a handle and an entity before the model is loaded. The place set earlier must
// therefore travel in the entity's base info, or the effect would first show up somewhere else.
// Once the model is in, SetPosition moves it directly.
TEST_F(EffectObjectTest, APlaceSetBeforeInitIsWhereTheEntityAppearsWithItsSound) {
    auto t = Template();
    t->uSoundID = 40;
    EffectObject fx(7, std::move(t), 0.0f);
    fx.SetPosition({4.0f, 0.0f, 2.0f});
    const std::uint32_t h = fx.Init(true);
    ASSERT_NE(h, 0u);
    EffectEntity* ent = fx.GetEntity();
    ASSERT_NE(ent, nullptr);
    EXPECT_EQ(ent->GetEntityBaseInfo()->m_vPos, (stage::Vector3{4.0f, 0.0f, 2.0f}));
    EXPECT_EQ(ent->GetEntityBaseInfo()->ilayer, EffectEntity::kEffectLayer);
    EXPECT_EQ(fx.GetSoundHandle(), EffectObject::kNoSound) << "sounds start once the model is in";
    Deliver();
    ASSERT_NE(ent->GetObject(), nullptr);
    EXPECT_EQ(ent->GetPos(), (stage::Vector3{4.0f, 0.0f, 2.0f}));
    EXPECT_EQ(ent->GetObject()->Layer(), EffectEntity::kEffectLayer);
    ASSERT_NE(fx.GetSoundHandle(), EffectObject::kNoSound);
    EXPECT_EQ(Sound(fx.GetSoundHandle())->eSG, eSG_Effect);
    fx.SetPosition({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(ent->GetPos(), (stage::Vector3{1.0f, 1.0f, 1.0f})) << "applied at once when shown";
    // The handle is read before Dead, which clears it, so that a failure message can still name
    // the sound that was left over.
    const std::uint32_t sound = fx.GetSoundHandle();
    fx.Dead();
    EXPECT_EQ(fx.GetSoundHandle(), EffectObject::kNoSound);
    EXPECT_TRUE(SoundManager::GetInstance().GroupSounds(eSG_Effect)->empty()) << sound;
}

TEST_F(EffectObjectTest, AMoodSoundOfRate100AlwaysPlaysAndOfRate0Never) {
    for (const auto& [rate, plays] : {std::pair{100, true}, {0, false}}) {
        auto t = Template();
        // The text is a sound id and a rate, as in "41*100". The roll must be below the rate: 99
        // passes at rate 100, and 0 fails at rate 0. A comparison that let equal values through
        // would play a sound of rate 0 on the lowest roll.
        t->AddMoodSound("41*" + std::to_string(rate));
        EffectObject fx(7, std::move(t), 0.0f);
        // The entry drawn, then the roll: the least and the greatest roll.
        stage::ChanceSource::GetInstance().QueueDraws({0, rate == 100 ? 99 : 0});
        fx.Sound();
        EXPECT_EQ(fx.GetMoodSoundHandle() != EffectObject::kNoSound, plays) << rate;
        if (plays) {
            EXPECT_EQ(Sound(fx.GetMoodSoundHandle())->eSG, eSG_Speak);
        }
    }
}

// The effect factory changes the record it is handed: it clears the static and both shadow flags,
// so a record shared with other entities would lose them too. Handle 0 and a missing record each
// give no entity.
TEST_F(EffectObjectTest, TheKindsMakeTheirEntitiesAndEffectsAreNeverStatic) {
    const auto info = Record(30, true);
    info->m_bCastShadow = info->m_bReceShadow = true;
    EXPECT_NE(dynamic_cast<EffectEntity*>(EntityManager::GetFactory(eEffectEntity)->CreateEntity(info, nullptr, 5).get()),
              nullptr);
    EXPECT_FALSE(info->m_bStatic);
    EXPECT_FALSE(info->m_bCastShadow || info->m_bReceShadow);
    EXPECT_NE(dynamic_cast<SoundEntity*>(EntityManager::GetFactory(eSoundEntity)->CreateEntity(info, nullptr, 6).get()),
              nullptr);
    EXPECT_EQ(EntityManager::GetFactory(eSoundEntity)->CreateEntity(info, nullptr, 0), nullptr);
    EXPECT_EQ(EntityManager::GetFactory(eEffectEntity)->CreateEntity(nullptr, nullptr, 5), nullptr);
}

// Resource 30 is in the catalogue as b_30, which wins over the description. Id 999 has no entry,
// so the template's own text is used.
TEST_F(EffectObjectTest, TheNameIsTheCatalogueEntryElseTheDescription) {
    EXPECT_EQ(EffectObject(7, Template(), 0.0f).GetName(), "b_30");
    auto t = Template();
    t->nResID = 999;
    EXPECT_EQ(EffectObject(7, std::move(t), 0.0f).GetName(), "spark");
}

TEST_F(EffectObjectTest, ABoundEffectUnderAPortraitParentMovesToLayer24AtHalfSize) {
    const std::uint32_t ph = EntityManager::CreateEntity(eStaticEntity, nullptr, Record(1));
    Deliver();
    Entity* parent = EntityManager::GetEntity(ph, true);
    ASSERT_NE(parent->GetObject(), nullptr);
    // Layer 21 on the parent is what marks it as a portrait; the bound effect then goes to its own
    // portrait layer instead of the usual effect layer.
    parent->GetObject()->SetLayer(21);
    stage::SceneNode* bone = parent->GetObject()->FindChild("Root_node");

    BindEffectObject fx(7, Template(), 0.0f);
    fx.Init(true);
    fx.SetPosition({0.0f, 2.0f, 0.0f});
    // Bind comes before the effect's model has arrived, so bone and parent have to be kept and
    // applied on loading. Only then can the layer, the particle scale of 0.5 (start size 2 becomes
    // 1) and the stored place take effect.
    fx.Bind(bone, parent);
    EXPECT_FALSE(fx.IsEntityLoaded());
    Deliver();
    EffectEntity* ent = fx.GetEntity();
    ASSERT_TRUE(fx.IsEntityLoaded());
    EXPECT_EQ(ent->GetObject()->Parent(), bone);
    EXPECT_EQ(ent->GetObject()->Layer(), BindEffectObject::kPortraitEffectLayer);
    EXPECT_EQ(ent->GetParticleSystem()->StartSize(), 1.0f) << "particle scale 0.5";
    EXPECT_EQ(ent->GetPos(), (stage::Vector3{0.0f, 2.0f, 0.0f})) << "the stored place re-applied";
}

TEST_F(EffectObjectTest, OnlyAModelScaledOnXHasItsParticlesDrivenByHand) {
    EffectObject plain(7, Template(), 0.0f), wide(7, Template(), 0.0f);
    // Only x differs from 1 here, and that is enough for the entity to collect its particle
    // systems and simulate them itself.
    wide.SetScale({2.0f, 1.0f, 1.0f});
    plain.Init(true);
    wide.Init(true);
    Deliver();
    EXPECT_EQ(plain.GetEntity()->HandDrivenCount(), 0u);
    ASSERT_EQ(wide.GetEntity()->HandDrivenCount(), 2u) << "every system of the hierarchy";
    Frame();
    EXPECT_EQ(plain.GetEntity()->GetParticleSystem()->SimulateCount(), 0);
    // Each hand-driven call restarts the system and runs it up to the given time. The time is
    // therefore a total and not a frame's step; passing a step here would hold the particles near
    // their start.
    const stage::ParticleEmitter::SimulateCall& call = wide.GetEntity()->GetParticleSystem()->LastSimulate();
    EXPECT_EQ(call.time, stage::FrameClock::GetInstance().UnscaledTime()) << "up to the time since start";
    EXPECT_TRUE(call.restart && call.withChildren && call.fixedTimeStep);
}

TEST_F(EffectObjectTest, ReuseClearsTheMainSystemAndReParentingStopsParticles) {
    EffectObject fx(7, Template(), 0.0f);
    // The scale makes the entity collect its systems, which puts the root system in two places:
    // the main system and the collected list. That is why stopping the effect reaches it twice.
    fx.SetScale({2.0f, 1.0f, 1.0f});
    fx.Init(true);
    Deliver();
    EffectEntity* ent = fx.GetEntity();
    ASSERT_NE(Entity::Hooks().stopEffect, nullptr) << "installed with the effect kind";
    Entity::Hooks().stopEffect(*ent);
    EXPECT_EQ(ent->GetParticleSystem()->StopCount(), 2) << "as the main system and as a collected one";
    // Reuse gives the entity a new handle and record. It must drop the systems collected from the
    // old model, or it would go on driving particles that the new use may not want driven.
    ent->ReAlive(50, Record(30, false), nullptr);
    EXPECT_EQ(ent->GetParticleSystem()->ClearCount(), 1);
    EXPECT_EQ(ent->HandDrivenCount(), 0u);
}

TEST_F(EffectObjectTest, TheUIParticleFeedUsesEachCamerasWorldToCameraMatrix) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* camNode = world.CreateNode("cam");
    camNode->GetPlacement().SetWorldPosition({0.0f, 0.0f, -10.0f});
    // The camera is both moved and turned so that a plain copy of the position, or one that
    // includes the camera's offset, gives a different result from the expected one.
    camNode->GetPlacement().SetWorldRotation(stage::Rotation::Euler({0.0f, 90.0f, 0.0f}));
    auto* camera = camNode->AddComponent<stage::CameraView>();
    stage::SceneNode* node = world.CreateNode("ui_fx");
    node->GetPlacement().SetWorldPosition({1.0f, 2.0f, 3.0f});
    node->GetPlacement().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* renderer = node->AddComponent<stage::SurfaceRenderer>();
    renderer->SetSharedMaterial(std::make_shared<stage::Material>());
    // The draw callback is called by hand, so no rendering is needed. The renderer gets a material
    // first, because the feed writes its values there.
    node->AddComponent<UIParticleSystemCtrl>()->OnAboutToDraw(*camera);
    const stage::Vector3 turned = stage::mat::MultiplyVector(camera->WorldToCameraMatrix(), {1.0f, 2.0f, 3.0f});
    const stage::Vector4 pos = renderer->GetMaterial()->GetVector("_Position");
    EXPECT_NEAR(pos.x, turned.x, 1e-5f);
    EXPECT_NEAR(pos.z, turned.z, 1e-5f);
    const stage::Vector3 placed = stage::mat::MultiplyPoint3x4(camera->WorldToCameraMatrix(), {1.0f, 2.0f, 3.0f});
    // The quarter turn about y carries the camera's offset of 10 along z over to x, so the full
    // transform lies about 10 away from the fed value, far above the limit of 1.
    EXPECT_GT(std::abs(placed.x - pos.x) + std::abs(placed.z - pos.z), 1.0f) << "the camera's offset is left out (w 0)";
    EXPECT_EQ(pos.w, 0.0f);
    EXPECT_EQ(renderer->GetMaterial()->GetVector("_Scale"), (stage::Vector4{2.0f, 2.0f, 2.0f, 0.0f}));
}

}  // namespace
