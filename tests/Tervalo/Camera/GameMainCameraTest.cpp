// The main camera's controller in a small scene: the lock-mode sphere and
// its wheel, the zoom tween and the field of view, the presets, the lock
// view, the shake, the path move, the developer roam modes and the
// login and selection screens.

#include "Tervalo/Camera/GameMainCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/tween/ValueTweener.h"
#include "Tervalo/Camera/CameraSettings.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Utilites/Config/DeveloperTools.h"
#include "Utilites/Core/SingletonManager.h"

namespace {

using stage::Vector3;

// Steps a real GameMainCamera in a small world frame by frame and checks where it stands, what its
// view shows and which mode it is in. SetUp puts the controller and a CameraView on one node,
// gives it a followed node and registers the game flow it looks up. A case then writes the
// camera's public fields or feeds input, steps a frame, and reads the node's placement, the view
// or the running tweens. Zooms run as tweens on the camera's node, so a case that needs the final
// distance waits for them to drain. Static camera state, settings and instances are reset around
// every case.
class GameMainCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameMainCamera::ResetStatics();
        CameraSettings::ResetToDefaults();
        GameMain::ResetInstance();
        GameData::ResetInstance();
        stage::SceneNode* node = fx.GetWorld().CreateNode("GameMainCamera");
        view = node->AddComponent<stage::CameraView>();
        // The view becomes the main camera before the controller joins its node. A controller on a
        // node whose view was not given to GameData does not become the singleton, as a later case
        // checks.
        GameData::GetInstance().SetGameMainCamera(view);
        followed = fx.GetWorld().CreateNode("Followed");
        cam = node->AddComponent<GameMainCamera>();
        cam->player = stage::NodeRef(followed);
        // The controller finds the game flow through this registry entry. Without it a frame
        // leaves the camera where it is, so the placement cases depend on this line.
        SingletonManager::GetInstance().AddSingleton(GameMain::kRegistryName, &GameMain::GetInstance());
        fx.Step(2);  // started: the frame hooks run from here
    }
    void TearDown() override {
        // The registry was given the instance's address, so the entry goes before GameMain is
        // reset.
        SingletonManager::GetInstance().RemoveSingleton(GameMain::kRegistryName);
        GameMainCamera::ResetStatics();
        CameraSettings::ResetToDefaults();
        DeveloperTools::ResetToDefaults();
        GameMain::ResetInstance();
        GameData::ResetInstance();
    }

    stage::Placement& Place() { return cam->Node()->GetPlacement(); }
    stage::ValueTweener& Tweens() { return stage::ValueTweener::For(*cam->Node()); }
    // One frame with the wheel turned by `wheel`.
    void Wheel(float wheel) {
        fx.Input().Scroll({0.0f, wheel});
        fx.Step();
    }
    // Waits until the camera's node has no tween left. The wait is bounded and reports nothing
    // itself, so a tween that did not end shows up in the value checks that follow.
    void Settle() {
        fx.StepUntil([&] { return Tweens().Count() == 0; }, 300);
    }

    stage::WorldFixture fx;
    stage::CameraView* view = nullptr;
    stage::SceneNode* followed = nullptr;
    GameMainCamera* cam = nullptr;
};

TEST_F(GameMainCameraTest, CreationRegistersTheSceneCameraWithTheFarDistance) {
    EXPECT_EQ(&GameMainCamera::getSingleton(), cam);
    EXPECT_EQ(cam->_CurDistance, 12.0f);
    EXPECT_EQ(cam->_targetDistance, 12.0f);
    EXPECT_EQ(cam->m_fResetCurDistance, 12.0f) << "the start set is saved";
    // The start yaw is the 32-bit float the scenes were made with.
    EXPECT_EQ(GameMainCamera{}._angleY, 15.40001f);
    // Floats near 15.4 lie about 0.00000095 apart, so 15.40001 is some ten steps above 15.4. The
    // two literals are different values, and rounding the constant would change the start yaw.
    EXPECT_NE(GameMainCamera{}._angleY, 15.4f);

    // Forgets the registered camera while cam still lives on its node. The next getSingleton call
    // therefore makes a camera of its own, attached to no node and so without a tweener.
    GameMainCamera::ResetStatics();
    GameMainCamera& detached = GameMainCamera::getSingleton();
    EXPECT_NE(&detached, cam);
    EXPECT_EQ(&GameMainCamera::getSingleton(), &detached) << "made once and registered";
    detached.UpdateScrollWheelView();  // no object: the zoom lands at once
    EXPECT_EQ(detached._CurDistance, 12.0f);
}

TEST_F(GameMainCameraTest, LockModeSitsOnTheSphereAndLooksAboveTheFollowedPoint) {
    followed->GetPlacement().SetLocalPosition({1.0f, 2.0f, 3.0f});
    cam->_CurDistance = 10.0f;
    cam->_ViewAngleYLock = 45.0f;
    cam->_ViewAngleXLock = 45.0f;
    fx.Step();
    // With distance 10 and pitch 45 the height is 10 * sin 45 = 7.071, and the horizontal reach is
    // also 7.071. The yaw of 45 splits that reach into x = 7.071 * cos 45 = 5 and z = 7.071 * sin
    // 45 = 5.
    const Vector3 offset = Place().WorldPosition() - Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_FLOAT_EQ(offset.x, 5.0f);
    EXPECT_FLOAT_EQ(offset.y, 7.071068f);
    EXPECT_FLOAT_EQ(offset.z, 5.0f);
    // The aim is the followed point (1, 2, 3) raised by 0.8. Both vectors have length 1, so a dot
    // product of 1 means they point the same way.
    const Vector3 towards = stage::vec::Normalized(Vector3{1.0f, 2.8f, 3.0f} - Place().WorldPosition());
    EXPECT_NEAR(stage::vec::Dot(Place().Forward(), towards), 1.0f, 1e-6f) << "looks 0.8 above the point";
    EXPECT_EQ(cam->ViewAngle, 45.0f);
    EXPECT_EQ(cam->roleCentreOffsetY, 0.8f);
}

// The camera places itself only when something it reads moved; each of
// those inputs, moved while everything else stands, must bring it back to
// the sphere the same frame.
TEST_F(GameMainCameraTest, AStandingLockCameraIsPlacedAgainWhenAnythingItReadsMoves) {
    // Works out the expected place from the camera's current distance and its two angle methods,
    // which answer in radians. Because the yaw comes from viewAngleY(), the same check serves the
    // row that adjusts the yaw. The look direction is checked as well, since a camera can stand in
    // the right place and still face the wrong way.
    const auto expectOnSphere = [&](const char* what) {
        const Vector3 p = followed->GetPlacement().LocalPosition();
        const float pitch = cam->viewAngle(), yaw = cam->viewAngleY();
        const float h = cam->_CurDistance * std::cos(pitch);
        const Vector3 expected = p + Vector3{h * std::cos(yaw), cam->_CurDistance * std::sin(pitch), h * std::sin(yaw)};
        const Vector3 at = Place().WorldPosition();
        EXPECT_NEAR(at.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(at.y, expected.y, 1e-4f) << what;
        EXPECT_NEAR(at.z, expected.z, 1e-4f) << what;
        const Vector3 towards = stage::vec::Normalized(p + Vector3{0.0f, cam->roleCentreOffsetY, 0.0f} - at);
        EXPECT_NEAR(stage::vec::Dot(Place().Forward(), towards), 1.0f, 1e-5f) << what;
    };
    // Lets the camera come to rest first, so that the first row below tests a standing camera
    // being placed again and not its first placement.
    fx.Step(3);
    expectOnSphere("standing");
    // The moves add up: each row starts from what the rows before it left. When the pitch becomes
    // 30, the distance is still 7.5 and the point still (4, 0.5, -2), so the camera should be 7.5
    // * sin 30 = 3.75 above the point.
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"the followed point", [&] { followed->GetPlacement().SetLocalPosition({4.0f, 0.5f, -2.0f}); }},
        {"the camera moved by another", [&] { Place().SetWorldPosition({50.0f, 50.0f, 50.0f}); }},
        {"the camera turned by another", [&] { Place().SetWorldRotation(stage::Rotation::Euler({0, 90, 0})); }},
        {"the distance", [&] { cam->_CurDistance = 7.5f; }},
        {"the pitch", [&] { cam->_ViewAngleYLock = 30.0f; }},
        {"the yaw", [&] { cam->_ViewAngleXLock = 120.0f; }},
        {"the adjusted yaw", [&] {
             cam->bAdjustRad = true;
             cam->fAjustDegree = -90.0f;
         }},
        {"the look height", [&] { cam->roleCentreOffsetYLock = 2.0f; }},
    };
    for (const auto& [what, move] : moves) {
        move();
        fx.Step();
        expectOnSphere(what);
        // A second frame with nothing moved must leave the camera on the sphere, which catches a
        // placement that lasts for one frame only.
        fx.Step();
        expectOnSphere(what);
    }
}

// The wheel moves the target by ten times its turn, towards the point for a positive turn, and the
// result is then clamped. The lower bound here is the larger number and is tested first: 12 - 10 =
// 2 is below 12 and becomes 12, while 12 + 0.5 = 12.5 is not below 12 but is above 4 and becomes
// 4. With these bounds a turn therefore lands on one of the two ends. Swapping the bounds or the
// order of the tests would change the results.
TEST_F(GameMainCameraTest, TheLockWheelTakesTheInvertedBounds) {
    struct Case {
        float lower, upper, target, wheel, expected;
    };
    const Case cases[] = {
        {12.0f, 4.0f, 12.0f, 1.0f, 12.0f},   // 2 is below 12
        {12.0f, 4.0f, 12.0f, -1.0f, 4.0f},   // 22 is above 4
        {12.0f, 4.0f, 12.0f, -0.05f, 4.0f},  // 12.5
        {12.0f, 4.0f, 30.0f, 0.5f, 4.0f},    // 25
        {9.0f, 9.0f, 9.0f, -1.0f, 9.0f},     // a scene's single bound
        {9.0f, 9.0f, 9.0f, 1.0f, 9.0f},
    };
    for (const Case& c : cases) {
        // The field named Min takes the larger value on purpose; the expected results depend on
        // it.
        cam->m_LockDistMin = c.lower;
        cam->m_LockDistMax = c.upper;
        cam->_targetDistance = c.target;
        Wheel(c.wheel);
        EXPECT_EQ(cam->_targetDistance, c.expected) << c.target << " by " << c.wheel;
        EXPECT_TRUE(Tweens().IsRunning(GameMainCamera::CAMERA_ROLL));
        // The rows do not wait for the zoom to end, so every row after the first starts its tween
        // while an earlier one may still run. A count of 1 shows that they do not pile up.
        EXPECT_EQ(Tweens().Count(), 1u) << "a new zoom stops the one before";
    }
    Settle();
    EXPECT_EQ(cam->_CurDistance, 9.0f);
}

// The field of view runs from 40 at the near distance to 60 at the far one. For 8 in the range 4
// to 12 the share is (8 - 4) / 8 = 0.5, which gives 40 + 0.5 * 20 = 50. The share is held within 0
// and 1, but the distance itself is stored unclamped. A range only 0.05 wide already counts as
// flat.
TEST_F(GameMainCameraTest, TheZoomStepSetsTheFieldOfViewUnlessTheRangeIsFlatOrAFight) {
    struct Case {
        float freeMax, freeMin;
        bool fight;
        float value, fov;
    };
    const Case cases[] = {
        {12.0f, 4.0f, false, 8.0f, 50.0f},
        {12.0f, 4.0f, false, 12.0f, 60.0f},
        {12.0f, 4.0f, false, 2.0f, 40.0f},   // clamped below
        {12.0f, 4.0f, false, 20.0f, 60.0f},  // clamped above
        {8.0f, 8.0f, false, 6.0f, 33.0f},    // the tournament's flat range
        {8.05f, 8.0f, false, 6.0f, 33.0f},
        {12.0f, 4.0f, true, 8.0f, 33.0f},
    };
    for (const Case& c : cases) {
        // 33 lies outside the 40 to 60 that the zoom can produce, so a view left alone is told
        // apart from one that was set.
        view->SetFieldOfView(33.0f);
        cam->m_FreeDistMax = c.freeMax;
        cam->m_FreeDistMin = c.freeMin;
        // The fight flag is static and not part of this camera, so each row sets it before the
        // step.
        GameMainCamera::SetFightCamera(c.fight);
        // Calls the zoom's step directly with a distance, so no tween or frame is needed.
        cam->ValueToUpdate(c.value);
        EXPECT_EQ(cam->_CurDistance, c.value);
        EXPECT_FLOAT_EQ(view->FieldOfView(), c.fov) << c.value << " in " << c.freeMin << ".." << c.freeMax;
    }
}

TEST_F(GameMainCameraTest, PresetsZoomOutToTheirFarDistance) {
    view->SetFieldOfView(33.0f);
    cam->_CurDistance = 3.0f;
    // The preset sets the target at once but reaches it by a tween: the distance goes from 3 to 8
    // while Settle runs. Both free bounds are 8, a flat range, so the field of view stays at 33.
    cam->CompetionView();
    EXPECT_EQ(cam->m_FreeDistMax, 8.0f);
    EXPECT_EQ(cam->m_FreeDistMin, 8.0f);
    EXPECT_EQ(cam->_ViewAngleYLock, 40.0f);
    EXPECT_EQ(cam->_ViewAngleXLock, 15.7f);
    EXPECT_EQ(cam->roleCentreOffsetYLock, 2.5f);
    EXPECT_EQ(cam->_targetDistance, 8.0f);
    Settle();
    EXPECT_EQ(cam->_CurDistance, 8.0f);
    EXPECT_EQ(view->FieldOfView(), 33.0f) << "the tournament view never changes the field of view";

    // The range is now 8 to 13, and the zoom ends at its top: (13 - 8) / 5 = 1 gives 60 degrees.
    // This preset lets the zoom change the field of view, unlike the static fight flag in the case
    // above.
    cam->FightView();
    EXPECT_EQ(cam->m_FreeDistMax, 13.0f);
    EXPECT_EQ(cam->m_FreeDistMin, 8.0f);
    EXPECT_EQ(cam->_ViewAngleYLock, 40.0f);
    EXPECT_EQ(cam->_ViewAngleXLock, 15.5f);
    EXPECT_EQ(cam->roleCentreOffsetYLock, 0.8f);
    Settle();
    EXPECT_EQ(cam->_CurDistance, 13.0f);
    EXPECT_FLOAT_EQ(view->FieldOfView(), 60.0f);

    // Two fingers down: the zoom back out does nothing.
    fx.Input().BeginTouch(0, {10.0f, 10.0f});
    fx.Input().BeginTouch(1, {50.0f, 10.0f});
    fx.Step();
    // 9 differs from the far distance of 13, so a zoom that ran in spite of the touches would show
    // both in the target and as a new tween.
    cam->_targetDistance = 9.0f;
    cam->UpdateScrollWheelView();
    EXPECT_EQ(cam->_targetDistance, 9.0f);
    EXPECT_EQ(Tweens().Count(), 0u);
}

// The free view starts at the near free distance and the lock view at the far one, both set in the
// call itself without a frame. The far clip is cut to 150 in the free view; the old 300 is kept in
// tempFar and put back on locking.
TEST_F(GameMainCameraTest, LockViewSwitchesTheFreeViewAndBack) {
    view->SetFarClip(300.0f);
    cam->m_FreeDistMin = 4.0f;
    cam->m_FreeDistMax = 12.0f;
    cam->LockView(false);
    EXPECT_FALSE(cam->IsLockView());
    EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::Normal);
    // The mode being left is what gets saved, so the two values change places when the view is
    // locked again.
    EXPECT_EQ(cam->SavedRoamMode, GameMainCamera::NormalReal);
    EXPECT_EQ(view->FarClip(), 150.0f);
    EXPECT_EQ(cam->tempFar, 300.0f);
    EXPECT_EQ(cam->_angleY, 12.26001f);
    // As with the start yaw, the extra 0.00001 is several float steps and makes a different value.
    EXPECT_NE(cam->_angleY, 12.26f);
    EXPECT_EQ(cam->ViewAngle, 25.25f);
    EXPECT_EQ(cam->_CurDistance, 4.0f);

    cam->LockView(true);
    EXPECT_TRUE(cam->IsLockView());
    EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::NormalReal);
    EXPECT_EQ(cam->SavedRoamMode, GameMainCamera::Normal);
    EXPECT_EQ(view->FarClip(), 300.0f);
    EXPECT_EQ(cam->_CurDistance, 12.0f);
}

TEST_F(GameMainCameraTest, TheShakeRaisesTheCameraByAScriptedDrawAndRunsOut) {
    fx.Step();
    const float restY = Place().WorldPosition().y;
    GameMainCamera::shake = 0.5f;
    GameMainCamera::shakeDis = 0.5f;
    // Fixes the random draw of the next frame, which makes the rise exact: 0.6 * 1.7 * 0.5 * 0.5 =
    // 0.255.
    stage::ChanceSource::GetInstance().QueueFloatDraws({0.6f});
    fx.Step();
    EXPECT_NEAR(Place().WorldPosition().y - restY, 0.6f * 1.7f * 0.5f * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(GameMainCamera::shake, 0.5f - static_cast<float>(fx.FrameDelta()));
    // Less than one frame's time, which is 1/30 of a second. Plain subtraction would go to about
    // -0.023, so this row shows the stop at 0.
    GameMainCamera::shake = 0.01f;
    fx.Step();
    EXPECT_EQ(GameMainCamera::shake, 0.0f) << "stops at 0";
    // The height returns exactly to the rest height because the shake is not added up in the
    // placement from frame to frame.
    fx.Step();
    EXPECT_EQ(Place().WorldPosition().y, restY);
}

TEST_F(GameMainCameraTest, APathMoveEndsByItsDirection) {
    // The route is the positions of this node's children, and the move finds the node by its name.
    stage::SceneNode* path = fx.GetWorld().CreateNode("CamPath");
    for (const Vector3& p : {Vector3{0, 5, -10}, Vector3{5, 5, -5}, Vector3{10, 5, 0}}) {
        fx.GetWorld().CreateNode("p", path)->GetPlacement().SetWorldPosition(p);
    }
    int called = 0;
    stage::LogCapture logs;
    // Leaves the lock mode first, so that the path move starts from Normal.
    cam->ThisRoamMode(GameMainCamera::Normal);
    cam->StartPathMove("CamPath", {0, 0, 0}, [&] { ++called; }, false, 0.3f, 21);
    EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::PathMove);
    // Two frames in, the move is still under way, so this checks that the camera faces the target
    // while it travels. The aim is again 0.8 above the given point.
    fx.Step(2);
    const Vector3 towards = stage::vec::Normalized(Vector3{0, 0.8f, 0} - Place().WorldPosition());
    EXPECT_NEAR(stage::vec::Dot(Place().Forward(), towards), 1.0f, 1e-5f) << "looks at the target";
    Settle();
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "saved mode 1"));
    EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::PathMove) << "until the caller changes it";
    // The move ends exactly on the last child's position, not merely near it.
    EXPECT_EQ(Place().WorldPosition(), (Vector3{10, 5, 0}));

    // A plain assignment goes past the ThisRoamMode setter and so leaves SavedRoamMode alone. The
    // reversed move then has a saved Normal to go back to.
    cam->thisRoamMode = GameMainCamera::Normal;
    cam->StartPathMove("CamPath", {0, 0, 0}, [&] { ++called; }, true, 0.3f, 21);
    EXPECT_EQ(cam->SavedRoamMode, GameMainCamera::Normal);
    Settle();
    EXPECT_EQ(called, 1) << "a reversed move calls nothing";
    EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::Normal) << "and the camera follows again";
}

TEST_F(GameMainCameraTest, FunctionKeysSwitchModesOnlyForDevelopers) {
    using K = stage::KeyCode;
    for (K key : {K::F1, K::F2, K::F3, K::F4}) {
        fx.Input().PressKey(key);
        fx.Step();
        // The key is let go and a frame passes, so the next press counts as a new one.
        fx.Input().ReleaseKey(key);
        fx.Step();
        EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::NormalReal) << "the setting is off by default";
    }
    // Two switches must both be on: the camera's own roam setting and the developer tools. With
    // only the first one set, F4 changes nothing.
    CameraSettings::SetDeveloperRoam(true);
    fx.Input().PressKey(K::F4);
    fx.Step();
    fx.Input().ReleaseKey(K::F4);
    fx.Step();
    EXPECT_EQ(cam->ThisRoamMode(), GameMainCamera::NormalReal) << "the roam waits for the developer setting";
    DeveloperTools::SetOn(true);
    struct Case {
        K key;
        GameMainCamera::RoamMode mode, saved;
    };
    // The rows run in sequence, each from the mode the row before it left. F2 and F1 save the mode
    // they leave, while F3 and F4 do not: going from Normal to HalfRoam keeps NormalReal as the
    // saved mode, and only F1 then stores FullRoam.
    const Case cases[] = {
        {K::F2, GameMainCamera::Normal, GameMainCamera::NormalReal},
        {K::F3, GameMainCamera::HalfRoam, GameMainCamera::NormalReal},  // not remembered
        {K::F4, GameMainCamera::FullRoam, GameMainCamera::NormalReal},
        {K::F1, GameMainCamera::NormalReal, GameMainCamera::FullRoam},
    };
    for (const Case& c : cases) {
        fx.Input().PressKey(c.key);
        fx.Step();
        fx.Input().ReleaseKey(c.key);
        fx.Step();
        EXPECT_EQ(cam->ThisRoamMode(), c.mode);
        EXPECT_EQ(cam->SavedRoamMode, c.saved);
    }
}

// Accepts exactly four spellings and is sensitive to case. Other text, the empty one included, is
// refused with a single error and leaves the roam off.
TEST(CameraSettings, DeveloperRoamReadsOnlyAYesOrANo) {
    // The tools are on for all rows, so an off result comes from the text alone. This case has no
    // fixture and puts the setting back itself at its end.
    DeveloperTools::SetOn(true);
    struct Case {
        const char* text;
        bool accepted, on;
    };
    const Case cases[] = {
        {"true", true, true}, {"1", true, true}, {"false", true, false}, {"0", true, false},
        {"yes", false, false}, {"", false, false}, {"TRUE", false, false},
    };
    for (const Case& c : cases) {
        // Without the reset an accepted true would carry over into the next row and hide what a
        // refused text leaves behind.
        CameraSettings::ResetToDefaults();
        stage::LogCapture logs;
        EXPECT_EQ(CameraSettings::SetFromConfig({{"Camera.DeveloperRoam", c.text}}), c.accepted) << c.text;
        EXPECT_EQ(CameraSettings::DeveloperRoam(), c.on) << c.text;
        EXPECT_EQ(logs.Count(stage::LogLevel::Error), c.accepted ? 0u : 1u) << c.text;
    }
    // A config without the key is not an error: the call answers true and the value stays as it
    // was.
    EXPECT_TRUE(CameraSettings::SetFromConfig({{"Other", "x"}})) << "absent: kept";
    EXPECT_FALSE(CameraSettings::DeveloperRoam());
    DeveloperTools::ResetToDefaults();
}

TEST_F(GameMainCameraTest, HalfRoamKeepsThePitchWithinTheLimit) {
    // Almost straight above the pivot: 80 degrees is turned back to 74.
    followed->GetPlacement().SetLocalPosition({0, 0, 0});
    cam->_CurDistance = 10.0f;
    cam->half_RotationRate = 40.0f;
    // Puts the camera 10 away from the pivot at height 0.8 and 80 degrees up: y = 0.8 + 9.848 =
    // 10.648 and z = -1.736. One frame has to bring the pitch back to the limit.
    Place().SetWorldPosition({0.0f, 0.8f + 10.0f * std::sin(80.0f * GameMainCamera::kDegToRad),
                              -10.0f * std::cos(80.0f * GameMainCamera::kDegToRad)});
    cam->thisRoamMode = GameMainCamera::HalfRoam;
    fx.Step();
    EXPECT_NEAR(Place().LocalEulerAngles().x, 74.0f, 1e-3f);
    // The rotation rate has a ceiling as well, and the same frame brings the 40 down to 15.
    EXPECT_EQ(cam->half_RotationRate, 15.0f);
}

// In this mode the wheel changes the flying speed, which is held between 0 and 500. A flight set
// by MoveTo moves in whole steps and stops as soon as less than one step is left.
TEST_F(GameMainCameraTest, FullRoamClampsItsSpeedAndEndsAFlightWithoutAFinalMove) {
    cam->thisRoamMode = GameMainCamera::FullRoam;
    Wheel(60.0f);
    EXPECT_EQ(cam->Full_MoveRate, 500.0f);
    Wheel(-100.0f);
    EXPECT_EQ(cam->Full_MoveRate, 0.0f);

    Place().SetWorldPosition({0, 0, 0});
    const stage::Rotation turned = stage::Rotation::Euler(0.0f, 90.0f, 0.0f);
    // At 1/30 of a second a frame, a speed of 30 gives 30 / 30 = 1 unit. The rotation does not
    // follow that pace: it has arrived after the first frame.
    cam->MoveTo({0, 0, 10}, turned, 30.0f);  // one unit a frame
    EXPECT_TRUE(cam->vAutoMove);
    fx.Step();
    EXPECT_NEAR(Place().WorldPosition().z, 1.0f, 1e-5f);
    EXPECT_NEAR(stage::Rotation::Angle(Place().WorldRotation(), turned), 0.0f, 1e-2f);
    // Only 0.5 is left and a step is 1, so the next frame ends the flight. It clears the flag and
    // the destination and leaves the camera at 9.5 rather than at 10.
    Place().SetWorldPosition({0, 0, 9.5f});
    fx.Step();
    EXPECT_FALSE(cam->vAutoMove);
    EXPECT_EQ(cam->v_Dest, stage::vec::Zero);
    EXPECT_EQ(Place().WorldPosition(), (Vector3{0, 0, 9.5f})) << "the last step is not taken";
}

// Login uses 60 degrees, while selection and creation share 30. Each row gives the two
// orthographic flags opposite values, so reading the other screen's flag would give the wrong
// projection.
TEST_F(GameMainCameraTest, LoginAndSelectionOnlySetTheViewAndProjection) {
    struct Case {
        GameMain::eGameState state;
        bool loginOrtho, selectOrtho;
        float fov;
        bool ortho;
    };
    const Case cases[] = {
        {GameMain::eLogin, false, true, 60.0f, false},
        {GameMain::eLogin, true, false, 60.0f, true},
        {GameMain::eSelect, true, false, 30.0f, false},
        {GameMain::eCreate, false, true, 30.0f, true},
    };
    for (const Case& c : cases) {
        Place().SetWorldPosition({1, 2, 3});
        cam->m_bLoginUseOrthographic = c.loginOrtho;
        cam->m_bSelectUseOrthographic = c.selectOrtho;
        GameMain::GetInstance().SetGameState(c.state);
        fx.Step();
        EXPECT_EQ(view->FieldOfView(), c.fov);
        EXPECT_EQ(view->Orthographic(), c.ortho);
        EXPECT_EQ(Place().WorldPosition(), (Vector3{1, 2, 3})) << "nothing else moves";
    }
}

// Only the registry entry is removed; the GameMain instance still exists. The camera has to go by
// the registry, or it would move to its sphere here.
TEST_F(GameMainCameraTest, WithoutTheGameFlowTheCameraStaysWhereItIs) {
    SingletonManager::GetInstance().RemoveSingleton(GameMain::kRegistryName);
    Place().SetWorldPosition({1, 2, 3});
    fx.Step();
    EXPECT_EQ(Place().WorldPosition(), (Vector3{1, 2, 3}));
}

TEST_F(GameMainCameraTest, SceneSettingsAndTheResetSet) {
    stage::SceneNode* node = fx.GetWorld().CreateNode("Other");
    node->AddComponent<stage::CameraView>();
    auto* other = node->AddComponent<GameMainCamera>();
    EXPECT_EQ(&GameMainCamera::getSingleton(), cam) << "only the main camera registers";
    other->_ViewAngleYLock = 30.0f;
    other->_CurDistance = 7.0f;
    // Stores the current values as the set to return to. The look height is still 0.8 at this
    // point, so the 3.0 written later goes back to 0.8 along with the 30 and the 7.
    other->SaveInitSet();
    other->_ViewAngleYLock = 60.0f;
    other->_CurDistance = 2.0f;
    other->roleCentreOffsetYLock = 3.0f;
    other->ResetCameraSet();
    EXPECT_EQ(other->_ViewAngleYLock, 30.0f);
    EXPECT_EQ(other->_CurDistance, 7.0f);
    EXPECT_EQ(other->roleCentreOffsetYLock, 0.8f);

    fx.GetWorld().CreateNode("tree root node");
    // With the reference empty, the call fills it with the node of this name in the scene.
    cam->player = {};
    cam->SetEditorReferenceTransform();
    ASSERT_NE(cam->player.Get(), nullptr);
    EXPECT_EQ(cam->player->Name(), "tree root node");
}

}  // namespace

// On the login and selection screens a still camera's late frame rests, and
// each thing it reads brings it back on the frame that changes it: the
// screen, the mouse, and another writer of the camera's projection, undone
// the same frame as a camera visited every frame would.
TEST_F(GameMainCameraTest, AStillLoginCameraRestsUntilTheStateTheMouseOrTheProjectionChanges) {
    GameMain::GetInstance().SetGameState(GameMain::eLogin);
    // The first frame applies the login view and the second finds nothing changed, after which the
    // camera has no late work.
    fx.Step(2);
    EXPECT_FALSE(cam->HasLateFrameWork());
    EXPECT_EQ(view->FieldOfView(), cam->m_LoginFileOfView);

    // The write alone raises the work flag, before a frame runs. The next frame puts the login
    // value back, and one more quiet frame lets the camera rest again.
    view->SetFieldOfView(20.0f);
    EXPECT_TRUE(cam->HasLateFrameWork()) << "woken by the write";
    fx.Step();
    EXPECT_EQ(view->FieldOfView(), cam->m_LoginFileOfView);
    fx.Step();
    EXPECT_FALSE(cam->HasLateFrameWork());

    fx.Input().MoveMouse({40.0f, 30.0f});
    fx.Step();
    EXPECT_TRUE(cam->HasLateFrameWork()) << "the mouse moved this frame";
    // The frame of the mouse move still counts as work, so more frames without input are needed
    // before the camera rests.
    fx.Step(2);
    EXPECT_FALSE(cam->HasLateFrameWork());

    GameMain::GetInstance().SetGameState(GameMain::eSelect);
    fx.Step();
    EXPECT_EQ(view->FieldOfView(), cam->m_SelectFileOfView);
    fx.Step();
    EXPECT_FALSE(cam->HasLateFrameWork());

    // Into the game: the lock mode places the camera every frame it works.
    GameMain::GetInstance().SetGameState(GameMain::eGame);
    // A place off the sphere, so that the lock mode taking over shows as a change of position.
    Place().SetWorldPosition({1, 2, 3});
    fx.Step();
    EXPECT_TRUE(cam->HasLateFrameWork());
    EXPECT_NE(Place().WorldPosition(), (Vector3{1, 2, 3}));
}
