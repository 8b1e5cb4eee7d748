// The orthographic zoom: the wheel and pinch steps with their one-sided
// bounds, the easing over physics steps onto the three cameras, the stored
// size (and a damaged one), the save timer, enabling and disabling, and
// the dragged screen.

#include "Tervalo/Camera/CameraZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"

namespace {

class CameraZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        CameraZoom::ResetStatics();
        GameMain::ResetInstance();
        GameData::ResetInstance();
        stage::World& world = fx.GetWorld();
        role = world.CreateNode("GameMainCamera_Role")->AddComponent<stage::CameraView>();
        layer2 = world.CreateNode("GameMainCamera_Layer2")->AddComponent<stage::CameraView>();
        GameData::GetInstance().InitData();
    }
    void TearDown() override {
        CameraZoom::ResetStatics();
        GameMain::ResetInstance();
        GameData::ResetInstance();
    }

    // The zoomed camera with its component, made now (the stored size is
    // read at creation).
    CameraZoom& Make() {
        stage::SceneNode* node = fx.GetWorld().CreateNode("ZoomCamera");
        camera = node->AddComponent<stage::CameraView>();
        camera->SetOrthographic(true);
        zoom = node->AddComponent<CameraZoom>();
        return *zoom;
    }
    // One physics step with this input made current.
    void PhysicsStep(float wheel = 0.0f) {
        if (wheel != 0.0f) fx.Input().Scroll({0.0f, wheel});
        fx.Input().BeginFrame();
        zoom->OnPhysicsStep();
    }
    // Physics steps until the easing ends; their number.
    int Ease() {
        int steps = 0;
        while (zoom->ZoomStart && steps < 1000) {
            PhysicsStep();
            ++steps;
        }
        return steps;
    }

    stage::WorldFixture fx;
    stage::CameraView* role = nullptr;
    stage::CameraView* layer2 = nullptr;
    stage::CameraView* camera = nullptr;
    CameraZoom* zoom = nullptr;
};

TEST_F(CameraZoomTest, AWheelStepEasesToTheBoundInItsOwnDirection) {
    Make();
    struct Case {
        float size, wheel, end;
        bool eases;
    };
    const Case cases[] = {
        {18.0f, -1.0f, 20.0f, true},  // grows to the upper bound, not 28
        {25.0f, 1.0f, 15.0f, true},   // above the range: only the lower bound applies
        {12.0f, 1.0f, 10.0f, true},
        {15.0f, 0.5f, 10.0f, true},
        {8.0f, -1.0f, 18.0f, true},   // below the range: only the upper bound applies
        {20.0f, -1.0f, 20.0f, false}, // already at the bound: no easing
        {10.0f, 1.0f, 10.0f, false},
    };
    for (const Case& c : cases) {
        zoom->SetCameraZoom(c.size);
        PhysicsStep(c.wheel);
        EXPECT_EQ(zoom->ZoomStart, c.eases) << c.size << " by " << c.wheel;
        EXPECT_EQ(zoom->ZoomLerpSpeed, 1.0f) << "the wheel eases at speed 1";
        Ease();
        EXPECT_NEAR(camera->OrthographicSize(), c.end, 1e-4f) << c.size << " by " << c.wheel;
    }
}

// Still steps end at the input check; the step that brings input acts on it.
TEST_F(CameraZoomTest, InputAfterStillStepsActsOnItsOwnStep) {
    Make();
    zoom->SetCameraZoom(15.0f);
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_EQ(zoom->ZoomLerpSpeed, 1.0f);
    EXPECT_FALSE(zoom->ZoomStart);
    PhysicsStep(-0.5f);
    EXPECT_TRUE(zoom->ZoomStart);
    EXPECT_EQ(zoom->fZoomDelta, 5.0f);
    Ease();

    // A phone: the still steps' speed is 0, and two fingers start a pinch at once.
    zoom->mobile = true;
    for (int i = 0; i < 3; ++i) PhysicsStep();
    EXPECT_EQ(zoom->ZoomLerpSpeed, 0.0f);
    fx.Input().BeginTouch(0, {100.0f, 100.0f});
    fx.Input().BeginTouch(1, {200.0f, 100.0f});
    PhysicsStep();
    EXPECT_TRUE(zoom->wasZoomingLastFrame);
    EXPECT_FALSE(GameState::GetInstance().CanProcessInput());
}

TEST_F(CameraZoomTest, EachEasingStepLerpsAndEveryCameraTakesTheSize) {
    Make();
    zoom->SetCameraZoom(12.0f);
    PhysicsStep(-0.5f);  // +5, then the first step: lerp(0, 5, 0.1)
    EXPECT_EQ(zoom->ZoomStartOrthgraphicSize, 12.0f);
    EXPECT_EQ(zoom->fZoomDelta, 5.0f);
    EXPECT_FLOAT_EQ(zoom->fCurZoom, 0.5f);
    PhysicsStep();
    EXPECT_FLOAT_EQ(zoom->fCurZoom, 0.5f + 4.5f * 0.1f);
    for (const stage::CameraView* c : {camera, role, layer2}) EXPECT_FLOAT_EQ(c->OrthographicSize(), 12.95f);
    const int steps = Ease();
    EXPECT_GT(steps, 10);
    // The step that reaches the target is not applied: the size stops just short.
    EXPECT_LT(camera->OrthographicSize(), 17.0f);
    EXPECT_NEAR(camera->OrthographicSize(), 17.0f, 1e-4f);
    EXPECT_EQ(role->OrthographicSize(), camera->OrthographicSize());
    EXPECT_EQ(layer2->OrthographicSize(), camera->OrthographicSize());

    // A new input restarts the easing from the size reached so far.
    const float reached = camera->OrthographicSize();
    PhysicsStep(1.0f);
    EXPECT_EQ(zoom->ZoomStartOrthgraphicSize, reached);
    EXPECT_FLOAT_EQ(zoom->fZoomDelta, 10.0f - reached);
}

TEST_F(CameraZoomTest, APinchZoomsByTheChangeOfTheFingersDistance) {
    Make();
    zoom->mobile = true;
    zoom->SetCameraZoom(10.0f);
    struct Case {
        float spread, delta, speed;
    };
    const Case cases[] = {
        {50.0f, 10.0f, 1.0f},   // a = -1: the camera shows more
        {25.0f, 5.0f, 0.5f},
        {200.0f, 10.0f, 2.0f},  // a = -4: bound 20, speed at most 2
        {-25.0f, 0.0f, 0.5f},   // at the lower bound already: nothing to ease
    };
    for (const Case& c : cases) {
        zoom->SetCameraZoom(10.0f);
        zoom->ZoomStart = false;
        fx.Input().BeginTouch(0, {100.0f, 100.0f});
        fx.Input().BeginTouch(1, {200.0f, 100.0f});
        PhysicsStep();
        EXPECT_FALSE(GameState::GetInstance().CanProcessInput()) << "two fingers hold the game's touches";
        EXPECT_FALSE(zoom->ZoomStart) << "the first step only starts the pinch";
        fx.Input().MoveTouch(1, {200.0f + c.spread, 100.0f});
        PhysicsStep();
        EXPECT_FLOAT_EQ(zoom->ZoomLerpSpeed, c.speed) << c.spread;
        if (c.delta != 0.0f) {
            EXPECT_FLOAT_EQ(zoom->fZoomDelta, c.delta) << c.spread;
        }
        EXPECT_EQ(zoom->ZoomStart, c.delta != 0.0f) << c.spread;
        fx.Input().EndTouch(0);
        fx.Input().EndTouch(1);
        PhysicsStep();
        fx.Input().BeginTouch(2, {5.0f, 5.0f});
        PhysicsStep();
        EXPECT_TRUE(GameState::GetInstance().CanProcessInput()) << "a new single touch gives them back";
        EXPECT_FALSE(zoom->wasZoomingLastFrame);
        fx.Input().EndTouch(2);
        PhysicsStep();
    }
}

TEST_F(CameraZoomTest, TheSizeIsStoredOnATimerAndAcrossEnabling) {
    Make();
    EXPECT_EQ(camera->OrthographicSize(), 10.0f) << "without the preference: size 10";
    EXPECT_EQ(role->OrthographicSize(), 10.0f);
    stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
    EXPECT_FALSE(prefs.HasKey("camerazoom"));
    zoom->SetCameraZoom(14.0f);
    fx.StepSeconds(1.05);
    EXPECT_EQ(prefs.GetFloat("camerazoom"), 14.0f) << "saved 1 s after creation";
    zoom->SetCameraZoom(16.0f);
    fx.StepSeconds(5.0);
    EXPECT_EQ(prefs.GetFloat("camerazoom"), 14.0f) << "not on every change";
    fx.StepSeconds(5.0);
    EXPECT_EQ(prefs.GetFloat("camerazoom"), 16.0f) << "then every 10 s";

    zoom->SetEnabled(false);
    EXPECT_EQ(zoom->SavedZoomValue, 16.0f);
    zoom->SetCameraZoom(11.0f);
    zoom->SetEnabled(true);
    EXPECT_EQ(camera->OrthographicSize(), 16.0f);
}

TEST_F(CameraZoomTest, AStoredSizeIsUsedOnlyWhenItIsASize) {
    // The store itself keeps no NaN or infinity (refused when written, a
    // damaged file when read); the zoom refuses what is no size on its own.
    struct Case {
        float stored, size;
        bool warned;
    };
    const Case cases[] = {
        {14.0f, 14.0f, false}, {25.0f, 25.0f, false}, {5.0f, 5.0f, false},  // outside 10..20: as it is
        {0.0f, 10.0f, true},   {-0.0f, 10.0f, true},  {-3.0f, 10.0f, true},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min(), false},
    };
    stage::KeyValueStore& prefs = stage::KeyValueStore::GetInstance();
    for (const Case& c : cases) {
        prefs.SetFloat("camerazoom", c.stored);
        stage::LogCapture logs;
        Make();
        EXPECT_EQ(camera->OrthographicSize(), c.size) << c.stored;
        EXPECT_EQ(zoom->SavedZoomValue, c.size) << c.stored;
        EXPECT_EQ(logs.Count(stage::LogLevel::Warning), c.warned ? 1u : 0u) << c.stored;
        fx.GetWorld().DestroyImmediate(camera->Node());
    }
    prefs.DeleteKey("camerazoom");
    prefs.SetFloat("camerazoom", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(prefs.HasKey("camerazoom"));
    Make();
    EXPECT_EQ(camera->OrthographicSize(), 10.0f);
}

TEST_F(CameraZoomTest, NothingHappensWhileAScreenIsDraggedOrThePerspectiveIsOn) {
    Make();
    zoom->SetCameraZoom(12.0f);
    GameData::GetInstance().m_bMovingUI = true;
    PhysicsStep(-1.0f);
    EXPECT_FALSE(zoom->ZoomStart);
    GameData::GetInstance().m_bMovingUI = false;
    camera->SetOrthographic(false);
    PhysicsStep(-1.0f);
    EXPECT_FALSE(zoom->ZoomStart) << "the input is read only for an orthographic camera";
    EXPECT_EQ(camera->OrthographicSize(), 12.0f);
}

}  // namespace

// Driven by the world's physics pass: a zoom with nothing to ease rests out
// of it, and the wheel or a pinch brings it back on the step of the frame
// that reads them, as a zoom visited every step would move.
TEST_F(CameraZoomTest, AStillZoomRestsOutOfThePassAndInputWakesItOnItsOwnStep) {
    fx.SetFrameDelta(stage::FrameClock::kDefaultFixedDeltaTime);  // one step a frame
    Make();
    zoom->SetCameraZoom(15.0f);
    fx.Step(3);
    EXPECT_FALSE(zoom->HasPhysicsWork());
    EXPECT_EQ(fx.GetWorld().PhysicsHookCount(), 0u);

    fx.Input().Scroll({0.0f, -0.5f});
    fx.Step();
    EXPECT_TRUE(zoom->ZoomStart);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 15.5f) << "the wheel's frame takes its first easing step";
    ASSERT_TRUE(fx.StepUntil([&] { return !zoom->ZoomStart; }));
    EXPECT_NEAR(camera->OrthographicSize(), 20.0f, 1e-3f);
    fx.Step(2);
    EXPECT_FALSE(zoom->HasPhysicsWork());

    // A phone: the first frame with two fingers starts the pinch.
    zoom->mobile = true;
    zoom->SetPhysicsWork(true);
    fx.Step(2);
    EXPECT_FALSE(zoom->HasPhysicsWork());
    fx.Input().BeginTouch(0, {100.0f, 100.0f});
    fx.Input().BeginTouch(1, {200.0f, 100.0f});
    fx.Step();
    EXPECT_TRUE(zoom->wasZoomingLastFrame);
    EXPECT_TRUE(zoom->HasPhysicsWork());

    // Turned off and on, it steps again; destroyed, no input change reaches it.
    fx.Input().EndTouch(0);
    fx.Input().EndTouch(1);
    fx.Step(3);
    EXPECT_FALSE(zoom->HasPhysicsWork());
    zoom->SetEnabled(false);
    zoom->SetEnabled(true);
    EXPECT_TRUE(zoom->HasPhysicsWork());
    fx.GetWorld().DestroyImmediate(zoom->Node());
    zoom = nullptr;
    fx.Input().Clear();
}

// Off the orthographic view the step writes nothing, so the zoom rests
// whatever its speed; the camera turned orthographic wakes it, and its
// first step there sets the speed a zoom stepped every time would have.
TEST_F(CameraZoomTest, APerspectiveZoomRestsUntilTheCameraTurnsOrthographic) {
    fx.SetFrameDelta(stage::FrameClock::kDefaultFixedDeltaTime);  // one step a frame
    Make();
    camera->SetOrthographic(false);
    zoom->ZoomLerpSpeed = 5.0f;
    fx.Step(3);
    EXPECT_FALSE(zoom->HasPhysicsWork());
    EXPECT_EQ(zoom->ZoomLerpSpeed, 5.0f);
    fx.Input().Scroll({0.0f, -0.5f});
    fx.Step();
    EXPECT_FALSE(zoom->ZoomStart) << "the wheel zooms no perspective camera";

    camera->SetOrthographic(true);
    EXPECT_TRUE(zoom->HasPhysicsWork());
    fx.Step();
    EXPECT_EQ(zoom->ZoomLerpSpeed, 1.0f);
    fx.Step();
    EXPECT_FALSE(zoom->HasPhysicsWork());

    camera->SetOrthographic(false);  // the step would still write nothing
    EXPECT_FALSE(zoom->HasPhysicsWork());
    fx.Input().Scroll({0.0f, -0.5f});
    fx.Step(2);  // a step off the orthographic view waits for the camera again
    EXPECT_FALSE(zoom->HasPhysicsWork());
    fx.GetWorld().DestroyImmediate(zoom->Node());
    zoom = nullptr;
    camera = nullptr;
    role->SetFieldOfView(33.0f);  // no wake reaches the destroyed zoom
}
