// The mouse-look camera: angles wrapped once and clamped, turned about up
// then left, Escape quits, a rigid body's rotation frozen at start.

#include <gtest/gtest.h>

#include <cmath>

#include "SceneScripts/DevTools/FreelookCamera.h"
#include "Stage/input/AppInfo.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"

namespace {

// Each mouse unit turns 15 degrees. The vertical angle goes 45, then 195 clamped to 60, then 30,
// then -420 brought to -60, then 690 wrapped to 330 and clamped to 60.
TEST(FreelookCamera, TheVerticalAngleNeverLeavesItsLimits) {
    stage::WorldFixture fx;
    auto* look = fx.MakeNode("eye")->AddComponent<FreelookCamera>();
    for (const float dy : {3.0f, 10.0f, -2.0f, -30.0f, 50.0f}) {
        fx.Input().MoveMouseAxes({0.5f, dy});
        fx.Step();
        EXPECT_GE(look->rotationY, -60.0f);
        EXPECT_LE(look->rotationY, 60.0f);
    }
    EXPECT_EQ(look->rotationY, 60.0f);
    EXPECT_EQ(look->rotationX, 5 * 0.5f * 15.0f);
    // Up axis first, then the left axis.
    const stage::Rotation expected =
        stage::Rotation::AngleAxis(37.5f, {0, 1, 0}) * stage::Rotation::AngleAxis(60.0f, {-1, 0, 0});
    const stage::Rotation got = look->Node()->GetPlacement().LocalRotation();
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(stage::Rotation::Dot(got, expected)), 1.0f, 1e-6f);
}

TEST(FreelookCamera, AnglesWrapOncePastAFullTurn) {
    FreelookCamera look;
    look.rotationX = 370.0f;
    look.Adjust360andClamp();
    EXPECT_EQ(look.rotationX, 10.0f);
    look.rotationX = -1000.0f;
    look.Adjust360andClamp();
    // A single wrap takes -1000 to -640, still out of range, and the clamp then stops it at -360.
    EXPECT_EQ(look.rotationX, -360.0f) << "once per call, then clamped";
    stage::WorldFixture fx;
    auto* placed = fx.MakeNode("eye")->AddComponent<FreelookCamera>();
    // With the MouseY axis the horizontal movement of 4 is ignored, and the vertical 1 becomes 15
    // degrees.
    placed->Axis = FreelookCamera::MouseY;
    fx.Input().MoveMouseAxes({4, 1});
    fx.Step();
    EXPECT_EQ(placed->rotationX, 0.0f);
    EXPECT_EQ(placed->rotationY, 15.0f);
}

TEST(FreelookCamera, EscapeQuitsAndARigidBodyKeepsItsRotation) {
    stage::WorldFixture fx;
    stage::SceneNode* node = fx.MakeNode("eye");
    auto* body = node->AddComponent<stage::PhysicsBody>();
    body->constraints = stage::body_constraints::kFreezePositionY;
    node->AddComponent<FreelookCamera>();
    fx.Step();
    // The rotation freeze is added to the constraints with a bitwise or, so the position freeze
    // set beforehand survives.
    EXPECT_EQ(body->constraints, stage::body_constraints::kFreezePositionY | stage::body_constraints::kFreezeRotation);
    EXPECT_FALSE(stage::AppInfo::GetInstance().QuitRequested());
    fx.Input().PressKey(stage::KeyCode::Escape);
    fx.Step();
    EXPECT_TRUE(stage::AppInfo::GetInstance().QuitRequested());
}

}  // namespace
