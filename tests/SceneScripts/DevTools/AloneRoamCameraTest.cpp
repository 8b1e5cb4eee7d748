// The roaming preview's follow camera: mode keys, zoom tween against a
// python3 float32 model, the lock placement, the lock switch, the roam
// modes' limits and the shake.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SceneScripts/DevTools/AloneRoamCameraCtrl.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/MapGenerator/MapGenTestSupport.h"
#include "tests/TestPaths.h"

namespace {

using stage::KeyCode;
using stage::Vector3;

// Runs a camera controller in a small world: input goes in before a frame step, and the
// controller's fields and the camera's placement are read after it. Where the result depends on
// float rounding, a script is put together as text, run by an outside Python process, and its
// printed numbers are read back for comparison. The fixture puts the camera view and the
// controller on one node and lets the controller follow another at (3, 1, -2). Part of the
// controller's state is static, such as the shake, so the fixture's destructor resets it.
std::vector<float> Python(const std::string& script) {
    // The shell gets the script inside single quotes, so the script text may use double quotes
    // only.
    const std::string command = std::string(TERVALO_PYTHON) + " -c '" + script + "'";
    int status = 0;
    const std::string out = mapgentest::Capture(command, &status);
    std::vector<float> values;
    std::istringstream in(out);
    // Reading stops at the first text that is not a number. A script that fails gives a short or
    // empty vector, which is why callers assert the size before indexing.
    for (double v; in >> v;) values.push_back(static_cast<float>(v));
    return values;
}

// Seventeen significant digits carry a double through text unchanged, so Python works with the
// very same frame time.
std::string Text(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}

// f rounds a Python double to a 32-bit float. Each step that the camera computes in float has to
// be wrapped in it, or the last bits differ.
const std::string kF32 = "import struct, math\nf = lambda x: struct.unpack(\"f\", struct.pack(\"f\", x))[0]\n";

class AloneRoamCameraTest : public ::testing::Test {
protected:
    AloneRoamCameraTest() {
        stage::SceneNode* eye = fx.MakeNode("Camera");
        // The view is on the node before the controller is added, so the controller can find it
        // from its first callback on.
        camera = eye->AddComponent<stage::CameraView>();
        followed = fx.MakeNode("Avatar");
        followed->GetPlacement().SetLocalPosition({3, 1, -2});
        cam = eye->AddComponent<AloneRoamCameraCtrl>();
        cam->player = followed->Ref();
    }
    ~AloneRoamCameraTest() override { AloneRoamCameraCtrl::ResetStatics(); }
    Vector3 CameraAt() const { return camera->Node()->GetPlacement().WorldPosition(); }

    stage::WorldFixture fx;
    stage::CameraView* camera = nullptr;
    stage::SceneNode* followed = nullptr;
    AloneRoamCameraCtrl* cam = nullptr;
};

TEST_F(AloneRoamCameraTest, HeldFunctionKeysChooseTheModeInTheirOrder) {
    EXPECT_EQ(AloneRoamCameraCtrl::getSingleton(), cam);
    EXPECT_EQ(cam->ThisRoamMode(), AloneRoamCameraCtrl::Normal);
    cam->_angleY = 2.5f;
    // F3 goes down first and F1 still wins, so the order of the checks decides, not the order of
    // the presses. With F1 released, the held F3 takes over.
    fx.Input().PressKey(KeyCode::F3);
    fx.Input().PressKey(KeyCode::F1);
    fx.Step();
    EXPECT_EQ(cam->ThisRoamMode(), AloneRoamCameraCtrl::NormalReal);
    // Entering this mode by key copies the current yaw into the lock yaw.
    EXPECT_EQ(cam->_angleYLock, 2.5f);
    fx.Input().ReleaseKey(KeyCode::F1);
    fx.Step();
    EXPECT_EQ(cam->ThisRoamMode(), AloneRoamCameraCtrl::HalfRoam);
}

TEST_F(AloneRoamCameraTest, NormalRealPlacesTheCameraOnTheLockAnglesAsPython) {
    // Writing the field skips the key handling that overwrites the lock yaw, so the default angles
    // are the ones tested.
    cam->thisRoamMode = AloneRoamCameraCtrl::NormalReal;
    fx.Step();
    // The yaw is taken as radians as it stands, the pitch as degrees.
    const std::vector<float> want = Python(kF32 +
                                           "d = f(15.0); p = f(f(43.0) * f(0.017453292)); y = f(15.40001)\n"
                                           "h = f(d * f(math.cos(p))); v = f(d * f(math.sin(p)))\n"
                                           "print(f(3 + f(h * f(math.cos(y))))); print(f(1 + v)); "
                                           "print(f(-2 + f(h * f(math.sin(y)))))\n");
    ASSERT_EQ(want.size(), 3u);
    const Vector3 at = CameraAt();
    // With distance 15 and pitch 43 degrees the flat part is about 10.97 and the rise about 10.23,
    // which puts the camera near (-7.45, 11.23, 1.33).
    EXPECT_FLOAT_EQ(at.x, want[0]);
    EXPECT_FLOAT_EQ(at.y, want[1]);
    EXPECT_FLOAT_EQ(at.z, want[2]);
    // It looks at the followed position + (0, 0.8, 0).
    const Vector3 look = Vector3{3, 1.8f, -2} - at;
    const Vector3 forward = camera->Node()->GetPlacement().Forward();
    EXPECT_NEAR(glm::dot(forward, look / glm::length(look)), 1.0f, 1e-6f);
}

TEST_F(AloneRoamCameraTest, TheWheelZoomFollowsAnOutSineTweenAtTenUnitsASecond) {
    fx.Input().Scroll({0, 0.5f});
    fx.Step();
    // Half a wheel unit takes 5 off the starting distance of 15; scrolling forward zooms in.
    EXPECT_EQ(cam->_targetDistance, 10.0f);
    const double delta = fx.Clock().DeltaTime();
    // The tween starts in the late frame and advances from the next frame.
    const std::vector<float> want = Python(
        kF32 + "dt = f(" + Text(delta) +
        "); a, b = f(15.0), f(10.0); dur = abs(f(b - a)) / 10.0; e = 0.0\n"
        "while True:\n"
        "    e += dt\n"
        "    if e >= dur * (1 - 1e-6):\n"
        "        print(b); break\n"
        "    t = f(e / dur); s = f(math.sin(t * math.pi * 0.5))\n"
        "    print(f(a + f(f(b - a) * s)))\n");
    ASSERT_GT(want.size(), 10u);
    std::vector<float> got;
    for (std::size_t i = 0; i < want.size(); ++i) {
        fx.Step();
        got.push_back(cam->_distance);
    }
    EXPECT_EQ(got, want);
    // The field of view follows the distance between 40 and 60.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40.0f + 20.0f * 6.0f / 11.0f);

    // The target stays within the zoom range.
    fx.Input().Scroll({0, 5});
    fx.Step();
    // From 10 the wheel asks for 10 - 50 = -40 and is held at 4. The scroll back asks for 4 + 90 =
    // 94 and is held at 15.
    EXPECT_EQ(cam->_targetDistance, 4.0f);
    fx.Input().Scroll({0, -9});
    fx.Step();
    EXPECT_EQ(cam->_targetDistance, 15.0f);
}

TEST_F(AloneRoamCameraTest, TheFieldOfViewFollowsTheDistanceOnlyOverARange) {
    cam->ValueToUpdate(9.5f);
    EXPECT_EQ(cam->_distance, 9.5f);
    EXPECT_EQ(camera->FieldOfView(), 50.0f);
    // Equal limits leave a range of zero to divide by. The distance is still taken over, but the
    // field of view keeps its last value of 50.
    cam->distcMin = cam->distcMax = 8.0f;
    cam->ValueToUpdate(7.0f);
    EXPECT_EQ(cam->_distance, 7.0f);
    EXPECT_EQ(camera->FieldOfView(), 50.0f);
}

TEST_F(AloneRoamCameraTest, LockViewKeepsAndRestoresTheFarClip) {
    camera->SetFarClip(321.0f);
    // Unlocking stores the current far clip in tempFar before setting its own, and locking again
    // reads it back from there.
    cam->LockView(false);
    EXPECT_FALSE(cam->IsLockView());
    EXPECT_EQ(cam->ThisRoamMode(), AloneRoamCameraCtrl::Normal);
    EXPECT_EQ(cam->tempFar, 321.0f);
    EXPECT_EQ(camera->FarClip(), 150.0f);
    EXPECT_EQ(cam->_angleY, 12.26001f);
    EXPECT_EQ(cam->ViewAngle, 25.25f);
    EXPECT_EQ(cam->_distance, 4.0f);
    cam->LockView(true);
    EXPECT_EQ(cam->ThisRoamMode(), AloneRoamCameraCtrl::NormalReal);
    EXPECT_EQ(camera->FarClip(), 321.0f);
    EXPECT_EQ(cam->_distance, 15.0f);
}

TEST_F(AloneRoamCameraTest, FullRoamKeepsItsSpeedWithinRangeAndEndsAShortFlightAtOnce) {
    cam->thisRoamMode = AloneRoamCameraCtrl::FullRoam;
    // A scroll up must not pass 500, and below, a scroll down from 3 stops at zero instead of
    // turning negative.
    cam->Full_MoveRate = 500.0f;
    fx.Input().Scroll({0, 1});
    fx.Step();
    EXPECT_EQ(cam->Full_MoveRate, 500.0f);
    cam->Full_MoveRate = 3.0f;
    fx.Input().Scroll({0, -1});
    fx.Step();
    EXPECT_EQ(cam->Full_MoveRate, 0.0f);

    camera->Node()->GetPlacement().SetWorldPosition({0, 10, 0});
    // Only 0.1 is left to go, less than one step, so the flight ends in its first frame. The
    // camera stays where it was and is not set onto the destination.
    cam->MoveTo({0, 10, 0.1f}, stage::Rotation::Euler(0, 90, 0), 10.0f);  // one step is 1/3
    EXPECT_TRUE(cam->vAutoMove);
    fx.Step();
    EXPECT_FALSE(cam->vAutoMove);
    EXPECT_EQ(cam->v_Dest, (Vector3{0.0f}));
    EXPECT_EQ(cam->ThisRoamMode(), AloneRoamCameraCtrl::Normal);
    EXPECT_EQ(CameraAt(), (Vector3{0, 10, 0}));

    cam->MoveTo({0, 10, 30}, stage::Rotation::Euler(0, 90, 0), 30.0f);
    fx.Step();
    EXPECT_TRUE(cam->vAutoMove);
    // At speed 30 one frame covers 1 of the 30 units, so the flight goes on.
    EXPECT_NEAR(CameraAt().z, 1.0f, 1e-5f);
}

TEST_F(AloneRoamCameraTest, HalfRoamKeepsThePitchOutOfTheForbiddenBand) {
    fx.Step();
    cam->ThisRoamMode(AloneRoamCameraCtrl::HalfRoam);
    fx.Input().PressMouse(1);
    for (const float dy : {-1.0f, -1.0f, -1.0f, -5.0f, -1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f,
                           5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f, 5.0f}) {
        fx.Input().MoveMouseAxes({0.5f, dy});
        fx.Step();
        const float pitch = camera->Node()->GetPlacement().LocalEulerAngles().x;
        // Euler angles read as 0..360, so a pitch of -74 shows as 286. The forbidden band lies
        // between 74 and 286, with 0.01 left for rounding.
        EXPECT_FALSE(pitch > 74.01f && pitch < 285.99f) << pitch;
    }
}

TEST_F(AloneRoamCameraTest, TheShakeRaisesTheCameraBySeededChanceAndDecays) {
    cam->thisRoamMode = AloneRoamCameraCtrl::NormalReal;
    fx.Step();
    const Vector3 still = CameraAt();
    AloneRoamCameraCtrl::shake = 1.0f;
    // A second source with the default seed repeats the controller's draw, provided nothing has
    // drawn from the shared source earlier in the test.
    stage::ChanceSource same(stage::ChanceSource::kDefaultSeed);
    const float r = same.Range(0.0f, 1.0f);
    fx.Step();
    EXPECT_NEAR(CameraAt().y - still.y, r * 1.7f, 1e-5f);
    EXPECT_FLOAT_EQ(AloneRoamCameraCtrl::shake, 1.0f - fx.Clock().DeltaTime());
    AloneRoamCameraCtrl::shake = -0.5f;
    fx.Step();
    EXPECT_EQ(AloneRoamCameraCtrl::shake, 0.0f);
    // The offset is added to a freshly computed position each frame, so the camera returns exactly
    // to its old place once the shake is over.
    EXPECT_EQ(CameraAt(), still);
}

}  // namespace
