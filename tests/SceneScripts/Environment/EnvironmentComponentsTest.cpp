// The environment's scene components: the texture-sheet animation, the
// billboard, the rotator, the hero light, the light that follows the player
// and the weather bridge with its renderer.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MapGenerator/WeatherInstance.h"
#include "SceneScripts/Environment/AloneLightRoundPlayer.h"
#include "SceneScripts/Environment/FadeOut.h"
#include "SceneScripts/Environment/HeroLightTrans.h"
#include "SceneScripts/Environment/LoadingSkin.h"
#include "SceneScripts/Environment/MyBillBoard.h"
#include "SceneScripts/Environment/Rotator.h"
#include "SceneScripts/Environment/UVAnimCtrl.h"
#include "SceneScripts/Environment/Weather.h"
#include "Stage/core/LogSink.h"
#include "Stage/core/MethodTable.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/SceneLook.h"
#include "Stage/render/SkyWeatherControl.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextureImage.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "tests/Tervalo/Creatures/CreatureTestSupport.h"

namespace {

// Puts the environment's components on nodes in a test world, sets their public fields, advances
// frames or calls their update directly, and reads the result from placements, materials, lights
// and UI widgets. The weather tests go through the WeatherInstance singleton, so their fixture
// resets it around each test. The FadeOut tests build on the creature fixture because they need a
// master role with a model.
struct Frame {
    float x;
    float y;
};

TEST(EnvironmentComponents, ASheetWalksTheColumnsOfARowThenTheNextRowAndLoopsOrStops) {
    for (const bool loop : {true, false}) {
        stage::WorldFixture fx;
        // One step lasts as long as one cell of the sheet is shown, so steps and columns can be
        // counted one for one.
        fx.SetFrameDelta(0.2);
        stage::SceneNode* node = fx.GetWorld().CreateNode("Sheet");
        auto* renderer = node->AddComponent<stage::SurfaceRenderer>();
        renderer->SetSharedMaterial(std::make_shared<stage::Material>());
        auto* anim = node->AddComponent<UVAnimCtrl>();
        anim->loop = loop;
        // No frame has run yet, so the scale is set while the component is being added; the
        // renderer and its material have to be on the node first. A scale of 0.25 both ways means
        // four columns by four rows.
        EXPECT_EQ(renderer->Materials()[0]->GetTextureScale("_MainTex"), stage::Vector2(0.25f, 0.25f));
        std::vector<Frame> seen;
        for (int i = 0; i < 3; ++i) {
            fx.Step();
            seen.push_back({anim->offsetX, anim->offsetY});
        }
        EXPECT_EQ(seen[0].x, 0.25f);  // 0.2 s: column 1 of row 0
        EXPECT_EQ(seen[2].x, 0.75f);
        EXPECT_EQ(seen[2].y, 0.0f);
        fx.Step();  // 0.8 s: the row is done
        EXPECT_EQ(anim->offsetY, 0.25f);
        EXPECT_EQ(renderer->Materials()[0]->GetTextureOffset("_MainTex"), stage::Vector2(anim->offsetX, 0.25f));
        fx.Step(4 * 3);  // rows 1 to 3
        EXPECT_EQ(anim->stepy, 4.0f);
        // This is step 17, after the 4 x 4 = 16 cells. A looping sheet goes back to row 0, while
        // the other keeps stepy at 4.
        fx.Step();
        EXPECT_EQ(anim->stepy, loop ? 0.0f : 4.0f) << loop;
    }
}

TEST(EnvironmentComponents, AScrollWrapsBeforeAddingWhenLooping) {
    stage::WorldFixture fx;
    stage::SceneNode* node = fx.GetWorld().CreateNode("Scroll");
    auto* anim = node->AddComponent<UVAnimCtrl>();
    anim->isOffset = true;
    anim->ox = 0.1f;
    anim->offsetX = 1.0f;
    // The wrap test comes before the addition and lets exactly 1.0 through: 1.0 + 0.1 gives 1.1.
    // Wrapping at 1.0 would have given 0.1.
    anim->UpdateFrame();
    EXPECT_FLOAT_EQ(anim->offsetX, 1.1f);
    anim->UpdateFrame();
    EXPECT_FLOAT_EQ(anim->offsetX, 0.2f);  // wrapped to 0.1, then 0.1 added
    anim->loop = false;
    anim->offsetX = 1.1f;
    // With loop off, an offset already past 1 is neither wrapped nor moved on, so the scroll rests
    // at 1.1.
    anim->UpdateFrame();
    EXPECT_FLOAT_EQ(anim->offsetX, 1.1f);
    anim->isEnable(false);
    fx.Step();
    EXPECT_FALSE(anim->Enabled());
    anim->isEnable(true);
    EXPECT_TRUE(anim->Enabled());
}

TEST(EnvironmentComponents, TheBillboardStaysUprightUnlessItLooksAtTheCamera) {
    stage::WorldFixture fx;
    stage::SceneNode* cam = fx.GetWorld().CreateNode("Main Camera");
    // The billboard is handed no camera; this tagged node is the one camera in the world.
    cam->SetTag("MainCamera");
    cam->AddComponent<stage::CameraView>();
    cam->GetPlacement().SetWorldPosition(stage::Vector3(0.0f, 10.0f, -10.0f));
    stage::SceneNode* board = fx.GetWorld().CreateNode("Board");
    auto* bill = board->AddComponent<MyBillBoard>();
    fx.Step();
    // By default the camera's height is ignored: it stands 10 above the board, yet the board's up
    // stays vertical and its forward stays level, along +z.
    EXPECT_NEAR(board->GetPlacement().Up().y, 1.0f, 1e-5f);
    EXPECT_NEAR(board->GetPlacement().Forward().z, 1.0f, 1e-5f);
    bill->isLookAtCamera = true;
    fx.Step();
    // The forward axis points away from the camera. From (0, 10, -10) to the board at the origin
    // is (0, -10, 10), with length 14.142, so y is -10 / 14.142 = -0.7071.
    EXPECT_NEAR(board->GetPlacement().Forward().y, -0.70710677f, 1e-5f);
}

TEST(EnvironmentComponents, TheRotatorTurnsAtItsSpeedAndTheHeroLightIsDrivenByName) {
    stage::WorldFixture fx;
    fx.SetFrameDelta(0.25);
    stage::SceneNode* node = fx.GetWorld().CreateNode("Spin");
    node->AddComponent<Rotator>()->rotateSpeed = 90.0f;
    // Four steps of 0.25 s at 90 degrees per second make a quarter turn, which carries the forward
    // axis from +z to +x.
    fx.Step(4);
    EXPECT_NEAR(node->GetPlacement().Forward().x, 1.0f, 1e-5f);

    stage::SceneNode* lamp = fx.GetWorld().CreateNode("HeroLight");
    auto* light = lamp->AddComponent<stage::LightSource>();
    lamp->AddComponent<HeroLightTrans>();
    stage::MethodTable methods;
    // The handlers are reached through the table by their string names, with one float argument.
    // The lamp gets no reference to its light, so it has to work on the LightSource of its own
    // node.
    lamp->GetComponent<HeroLightTrans>()->RegisterMethods(methods);
    EXPECT_TRUE(methods.CallWith("IntensityValueUpdate", stage::MethodArgument(2.5f)));
    EXPECT_TRUE(methods.CallWith("RangeValueUpdate", stage::MethodArgument(7.0f)));
    EXPECT_EQ(light->Intensity(), 2.5f);
    EXPECT_EQ(light->Range(), 7.0f);
}

TEST(EnvironmentComponents, TheRoundLightFollowsItsTargetAndSaysWhenItHasNone) {
    stage::WorldFixture fx;
    // The capture must exist before the component is added, because the message is checked without
    // a frame in between.
    stage::LogCapture capture;
    fx.GetWorld().CreateNode("Lonely")->AddComponent<AloneLightRoundPlayer>();
    EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"没有跟随目标"}));
    stage::SceneNode* hero = fx.GetWorld().CreateNode("Hero");
    hero->GetPlacement().SetWorldPosition(stage::Vector3(1.0f, 2.0f, 3.0f));
    stage::SceneNode* lamp = fx.GetWorld().CreateNode("Lamp");
    auto* round = lamp->AddComponent<AloneLightRoundPlayer>();
    round->followTarget = stage::NodeRef(hero);
    fx.Step();
    // The light takes the target's x and z and stands 5 above it: 2 + 5 = 7.
    EXPECT_EQ(lamp->GetPlacement().WorldPosition(), stage::Vector3(1.0f, 7.0f, 3.0f));
}

class WeatherTest : public ::testing::Test {
protected:
    // Resetting before the test as well makes it start with no component installed, whatever ran
    // earlier in the process.
    void SetUp() override { WeatherInstance::ResetInstance(); }
    void TearDown() override {
        WeatherInstance::ResetInstance();
        // The ambient light lives in a singleton too, and the hour cases leave it at the night
        // level.
        stage::SceneLook::ResetInstance();
    }
    // The world is a member, so it is destroyed after TearDown has run; the bridge is reset while
    // the components still exist.
    stage::WorldFixture fx;
};

TEST_F(WeatherTest, WithoutAComponentTheBridgeIsSilentAndAnswersNoon) {
    const WeatherInstance& w = WeatherInstance::GetInstance();
    EXPECT_EQ(w.GetTime(), 12.0f);
    float lo = 3.0f;
    float hi = 4.0f;
    // The output arguments keep the caller's values when there is nobody to ask, so callers have
    // to initialise them.
    w.GetRainLevel(lo, hi);
    EXPECT_EQ(lo, 3.0f);
    EXPECT_EQ(hi, 4.0f);
    w.SetRain(400.0f, 15.0f);  // nothing installed: nothing happens
    stage::LogCapture capture;
    fx.GetWorld().CreateNode("Sky")->AddComponent<Weather>();
    // This Weather finds no control node in the world: it warns once, and the bridge goes on
    // answering noon.
    EXPECT_EQ(capture.Count(stage::LogLevel::Warning), 1u);
    EXPECT_EQ(w.GetTime(), 12.0f);
}

TEST_F(WeatherTest, TheComponentForwardsTheBridgeToTheRenderer) {
    // Weather looks its renderer up by this node name, so the node has to be there before the
    // component is added.
    stage::SceneNode* ctl = fx.GetWorld().CreateNode(Weather::kControlName);
    auto* sky = ctl->AddComponent<stage::SkyWeatherControl>();
    sky->SetHourOfDay(3.0f);
    sky->SetRainEmission(10.0f, 90.0f);
    auto* weather = fx.GetWorld().CreateNode("Sky")->AddComponent<Weather>();
    EXPECT_EQ(sky->SkyCreations(), 1);
    const WeatherInstance& w = WeatherInstance::GetInstance();
    // The renderer was put at hour 3 before the component came, yet the bridge answers 12: that
    // hour does not reach GetTime.
    EXPECT_EQ(w.GetTime(), 12.0f);
    // An hour past the end of the day wraps, 26 - 24 = 2, and the glide then heads for hour 5.
    w.SetTime(true, 26.0f, true, 5.0f, 3.0f);
    EXPECT_EQ(sky->HourOfDay(), 2.0f);
    EXPECT_EQ(sky->LastTimeGlide().toHour, 5.0f);
    w.SetRain(400.0f, 15.0f);
    EXPECT_EQ(sky->LastRainGlide().level, 400.0f);
    EXPECT_EQ(sky->LastRainGlide().intensity, 1.0f);
    // The bridge takes seconds and the renderer milliseconds: 15 becomes 15000 here, and 1.5
    // becomes 1500 for the wind below.
    EXPECT_EQ(sky->LastRainGlide().milliseconds, 15000.0f);
    w.SetWind(2.0f, 1.5f);
    EXPECT_EQ(sky->LastWindGlide().milliseconds, 1500.0f);
    w.SetLighting(100.0f);
    EXPECT_EQ(sky->ThunderFrequency(), 100.0f);
    float lo = 0.0f;
    float hi = 0.0f;
    w.GetRainLevel(lo, hi);
    EXPECT_EQ(lo, 10.0f);
    EXPECT_EQ(hi, 90.0f);
    w.PauseSun(true);
    w.PauseWeather(true);
    EXPECT_TRUE(sky->SunPaused());
    EXPECT_TRUE(sky->WeatherPaused());

    struct Case {
        float hour;
        float level;
    };
    // Dawn and dusk sit halfway between night and noon: (0.13 + 0.3) / 2 = 0.215. Hour 28 lies
    // past the end of the day and still gets the night level.
    for (const Case& c : {Case{6.0f, 0.215f}, Case{18.0f, 0.215f}, Case{12.0f, 0.3f}, Case{22.0f, 0.13f},
                          Case{28.0f, 0.13f}}) {
        weather->timeOfDay = c.hour;
        weather->UpdateTimeOfDay();
        EXPECT_FLOAT_EQ(stage::SceneLook::GetInstance().ambientLight.r, c.level) << c.hour;
        EXPECT_EQ(stage::SceneLook::GetInstance().ambientLight.a, 1.0f);
    }
}

TEST(EnvironmentComponents, TheLoadingSkinSetsItsTexturesAndTintsInactiveWidgetsToo) {
    stage::WorldFixture fx;
    stage::World& world = fx.GetWorld();
    stage::SceneNode* root = world.CreateNode("Loading");
    // The root stays inactive while the skin's fields are filled in, so that its activation finds
    // them complete.
    root->SetActive(false);
    stage::SceneNode* logo = world.CreateNode("Logo", root);
    auto* logoTex = logo->AddComponent<stage::TextureImage>();
    stage::SceneNode* hidden = world.CreateNode("Hidden", root);
    // This node is still inactive itself after the root is switched on, so its tint shows that the
    // search includes inactive children.
    hidden->SetActive(false);
    auto* sprite = hidden->AddComponent<stage::ImageSprite>();
    auto* skin = root->AddComponent<LoadingSkin>();
    skin->UseSkin = true;
    skin->Logo = "tex_logo_alt";
    skin->LogoGo = stage::NodeRef(logo);
    skin->UIColorTint = stage::Colour{0.5f, 0.5f, 1.0f, 1.0f};
    // Activation alone applies the skin; no frame is stepped before the checks.
    root->SetActive(true);
    EXPECT_EQ(logoTex->Texture(), "tex_logo_alt");
    EXPECT_EQ(logoTex->GetColour(), skin->UIColorTint);
    EXPECT_EQ(sprite->GetColour(), skin->UIColorTint);
}

// The main role is the player manager's master, standing on its model.
class FadeOutTest : public crttest::CreatureTest {
protected:
    static constexpr std::uint32_t kRoleModel = 70;
    // A wall with its collider and material, watched by a FadeOut.
    FadeOut* Wall(const stage::Vector3& at) {
        stage::World& world = stage::World::GetInstance();
        const auto material = std::make_shared<stage::Material>();
        // The colour starts fully opaque, which lets a test see whether FadeOut has touched the
        // alpha.
        material->SetMainColour(stage::Colour{1.0f, 1.0f, 1.0f, 1.0f});
        stage::SurfaceRenderer* wall = stage::RenderBuilders::Box(world, "Wall", at, {4.0f, 4.0f, 1.0f});
        wall->SetSharedMaterial(material);
        // The collider repeats the box's size, so a ray meets the wall exactly where it is drawn.
        wall->Node()->AddComponent<stage::BoxCollider>()->SetSize({4.0f, 4.0f, 1.0f});
        return wall->Node()->AddComponent<FadeOut>();
    }
};

TEST_F(FadeOutTest, ItTestsWhetherItBlocksTheMasterFromTheCameraAndChangesNothing) {
    // Camera, wall and master will stand in line along z at -20, -10 and 0, which puts the wall
    // between the other two.
    stage::RenderBuilders::Camera(stage::World::GetInstance(), {0.0f, 0.0f, -20.0f}, {0.0f, 0.0f, 0.0f});
    FadeOut* fade = Wall({0.0f, 0.0f, -10.0f});
    fade->OnFrame();
    EXPECT_FALSE(fade->Blocking()) << "no master, nothing to test";

    DynModel(kRoleModel, "[]");
    // The FadeOut is never given the role; it can reach it only through the player manager.
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(7);
    ASSERT_NE(role, nullptr);
    fade->OnFrame();
    EXPECT_FALSE(fade->Blocking()) << "a master without its model";

    role->m_ent = Shared(Make(kRoleModel, {0.0f, 0.0f, 0.0f}));
    ASSERT_NE(role->m_ent, nullptr);
    fade->OnFrame();
    EXPECT_TRUE(fade->Blocking());
    // Blocking is merely recorded: the material keeps its alpha of 1.
    EXPECT_EQ(fade->Node()->GetComponent<stage::SurfaceRenderer>()->GetMaterial()->MainColour().a, 1.0f);
    // The line from (10, 0, 0) to the camera at (0, 0, -20) crosses the wall's depth, z = -10, at
    // x = 5, while the wall reaches only to x = 2.
    role->m_ent->GetObject()->GetPlacement().SetWorldPosition({10.0f, 0.0f, 0.0f});
    fade->OnFrame();
    EXPECT_FALSE(fade->Blocking()) << "the ray from the model's new place misses the wall";
    role->Destroy();
}

}  // namespace
