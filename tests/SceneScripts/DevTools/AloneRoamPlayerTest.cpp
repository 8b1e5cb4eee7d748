// The roaming preview's avatar on a baked ground, its menu on the panel,
// and the map mark's pointer.

#include <gtest/gtest.h>

#include "SceneScripts/DevTools/AloneRoamMainPlayerAI.h"
#include "SceneScripts/DevTools/AloneRoamMapMarkCtrl.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/core/LogSink.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/nav/NavDataSource.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/PhysicsBuilders.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Camera/GameMainCamera.h"

namespace {

using stage::KeyCode;
using stage::Vector3;

// Builds a ground, a main camera and an avatar, then steers the avatar by keys and panel buttons
// and reads back its position, clips, material and camera mode. The ground and camera have to
// exist before the avatar is made, because activating the avatar looks for the main camera at once
// and creates one if there is none. Keys and button presses take effect in the next frame step, so
// each is followed by a step before anything is checked. The destructor resets the static state of
// the avatar and of the game's camera controller.
class AloneRoamPlayerTest : public ::testing::Test {
protected:
    ~AloneRoamPlayerTest() override {
        AloneRoamMainPlayerAI::ResetStatics();
        GameMainCamera::ResetStatics();
    }

    // The nav source gives the agent a surface to walk on. Tests in which nobody walks leave the
    // ground out.
    void MakeGround() {
        stage::SceneNode* ground = stage::PhysicsBuilders::GroundBox(fx.GetWorld(), 0.0f, 60.0f)->Node();
        ground->SetLayer(11);
        ground->AddComponent<stage::NavDataSource>();
    }
    void MakeCamera() {
        stage::SceneNode* eye = fx.MakeNode("Eye");
        // The tag lets the avatar find this camera. It looks from (0, 10, -10) to the origin, so
        // forward along the ground is +z, which the walking test relies on.
        eye->SetTag(stage::CameraView::kMainCameraTag);
        eye->AddComponent<stage::CameraView>();
        eye->GetPlacement().SetWorldPosition({0, 10, -10});
        eye->GetPlacement().LookAt({0, 0, 0});
    }
    // Built inactive, so the settings are in place when it is created.
    AloneRoamMainPlayerAI* MakeAvatar(bool withAgent = true) {
        stage::SceneNode* mark = fx.MakeNode("MarkTemplate");
        // The child exists before the mark's component is added, so the component can find it by
        // name when it is created.
        fx.GetWorld().CreateNode("Plane02", mark);
        mark->AddComponent<AloneRoamMapMarkCtrl>();
        stage::SceneNode* node = fx.MakeNode("Avatar");
        node->SetActive(false);
        if (withAgent) node->AddComponent<stage::PathFollower>();
        auto* clips = node->AddComponent<stage::ClipPlayer>();
        // Walking plays "warn" and standing plays "stand". Both loop, so IsPlaying still holds
        // after a second of walking.
        for (const char* name : {"warn", "stand"}) {
            stage::ClipInfo clip;
            clip.name = name;
            clip.loop = true;
            clips->AddClip(clip, name);
        }
        auto* body = fx.GetWorld().CreateNode("Body", node)->AddComponent<stage::SurfaceRenderer>();
        body->SetSharedMaterial(std::make_shared<stage::Material>("Plain"));
        auto* avatar = node->AddComponent<AloneRoamMainPlayerAI>();
        avatar->MapMark = mark->Ref();
        // Activation comes last: the agent, clips, body renderer and MapMark are all in place when
        // the avatar's first callbacks run.
        node->SetActive(true);
        return avatar;
    }
    // Hands out the renderer's first material by reference, so a test sees colour and shader
    // changes made by the avatar.
    stage::Material& BodyMaterial(AloneRoamMainPlayerAI* avatar) {
        return *avatar->Node()->FindChild("Body")->GetComponent<stage::SurfaceRenderer>()->Materials().front();
    }
    Vector3 Where(AloneRoamMainPlayerAI* avatar) { return avatar->Node()->GetPlacement().WorldPosition(); }

    stage::WorldFixture fx;
};

TEST_F(AloneRoamPlayerTest, WHeldWalksForwardOnTheMeshAndReleasingStops) {
    MakeGround();
    MakeCamera();
    AloneRoamMainPlayerAI* avatar = MakeAvatar();
    fx.Step();
    // The camera got the game's controller, following the avatar in its editor mode.
    GameMainCamera* controller = avatar->GameCamera();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->bForEditor);
    EXPECT_EQ(controller->player.Get(), avatar->Node());
    EXPECT_NE(avatar->MapMark.Get(), fx.GetWorld().Find("MarkTemplate")) << "the avatar walks with a copy";

    fx.Input().PressKey(KeyCode::W);
    fx.Step();
    auto* clips = avatar->Node()->GetComponent<stage::ClipPlayer>();
    EXPECT_TRUE(clips->IsPlaying("warn"));
    EXPECT_GT(clips->State("warn")->fadeRate, 0.0f) << "cross-faded in";
    fx.StepSeconds(1.0);
    const Vector3 walked = Where(avatar);
    // The walk follows the camera's view along +z, so x stays near zero and only z grows.
    EXPECT_GT(walked.z, 2.0f);
    EXPECT_NEAR(walked.x, 0.0f, 1e-3f);
    EXPECT_NEAR(walked.y, 0.0f, 0.1f);
    EXPECT_TRUE(clips->IsPlaying("warn"));
    // Walking by key leaves no target to reach: the avatar counts as arrived and the mark stays
    // hidden.
    EXPECT_TRUE(avatar->IsArriveMapMark());
    EXPECT_FALSE(avatar->MapMark->ActiveSelf());

    fx.Input().ReleaseKey(KeyCode::W);
    fx.Step();
    EXPECT_TRUE(avatar->NavAgent()->IsStopped());
    EXPECT_TRUE(clips->IsPlaying("stand"));
    // The position is taken after the one step that sees the release. Ten more steps must not
    // change it at all, so the avatar does not glide on.
    const Vector3 stopped = Where(avatar);
    fx.Step(10);
    EXPECT_EQ(Where(avatar), stopped);
}

TEST_F(AloneRoamPlayerTest, KeysDoNothingWithThePointerOverTheMenu) {
    MakeGround();
    MakeCamera();
    AloneRoamMainPlayerAI* avatar = MakeAvatar();
    fx.Step();
    const float height = static_cast<float>(stage::ScreenInfo::GetInstance().Height());
    // The menu is laid out from the top left and the mouse counts from the bottom, hence the
    // height minus y. The menu spans 100..180 downwards, so 120 is inside it and 190 is outside.
    fx.Input().MoveMouse({250.0f, height - 120.0f});  // (250, 120) from the top left
    fx.Input().PressKey(KeyCode::W);
    fx.Step(15);
    EXPECT_EQ(Where(avatar), (Vector3{0, 0, 0}));
    // The key is dropped before any path is requested, not merely slowed on the way.
    EXPECT_FALSE(avatar->NavAgent()->HasPath());
    fx.Input().MoveMouse({250.0f, height - 190.0f});  // below the menu
    // W has been down all along, so leaving the menu is enough to start walking; no new press is
    // needed.
    fx.Step(5);
    EXPECT_GT(Where(avatar).z, 0.1f);
}

TEST_F(AloneRoamPlayerTest, EscapeTogglesTheMenuWhoseButtonsSetModeLabelAndShader) {
    MakeCamera();
    AloneRoamMainPlayerAI* avatar = MakeAvatar();
    auto& panel = stage::ImmediatePanel::GetInstance();
    // The panel must be on before the step, or there are no controls to find or press.
    panel.SetOn(true);
    fx.Step();
    // The first frame repaints: the stored alpha differs.
    const stage::Colour painted = BodyMaterial(avatar).MainColour();
    EXPECT_FLOAT_EQ(painted.r, 200.0f / 255.0f);
    EXPECT_FLOAT_EQ(painted.a, 1.0f);
    // The menu starts hidden, so its buttons are absent from the panel and not just disabled.
    EXPECT_EQ(panel.Find(stage::GuiControlKind::Button, "半漫游"), nullptr);

    fx.Input().PressKey(KeyCode::Escape);
    fx.Step();
    EXPECT_FALSE(avatar->ShowMenu) << "on release";
    fx.Input().ReleaseKey(KeyCode::Escape);
    fx.Step();
    ASSERT_TRUE(avatar->ShowMenu);
    // The group opens the menu, so it is the first control of the frame. Its rectangle is the same
    // area that keeps keys from moving the avatar.
    const stage::GuiControl* group = &panel.Controls().front();
    EXPECT_EQ(group->kind, stage::GuiControlKind::BeginGroup);
    EXPECT_EQ(group->rect, (stage::Rect{200, 100, 200, 80}));
    const stage::GuiControl* caption = panel.Find(stage::GuiControlKind::Label, "人物受光:");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->fontSize, 13);
    EXPECT_EQ(caption->width, 60.0f);
    const stage::GuiControl* mode = panel.Find(stage::GuiControlKind::Label, "当前相机模式：锁视角");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->colour.g, 0.0f);
    EXPECT_EQ(mode->width, 100.0f);

    // A press is only noted here; the menu handles it when it is drawn in the next step.
    panel.Press("半漫游");
    fx.Step();
    EXPECT_EQ(avatar->currentCameraMode, "当前相机模式：半漫游");
    // The label text and the controller's mode are separate state, and the button has to change
    // both.
    EXPECT_EQ(avatar->GameCamera()->ThisRoamMode(), GameMainCamera::HalfRoam);
    panel.Press("全漫游");
    fx.Step();
    EXPECT_EQ(avatar->GameCamera()->ThisRoamMode(), GameMainCamera::FullRoam);
    EXPECT_NE(panel.Find(stage::GuiControlKind::Label, "当前相机模式：全漫游"), nullptr);

    // The mode buttons have left the shader alone, so the change below comes from the shader
    // button.
    EXPECT_EQ(BodyMaterial(avatar).Shader(), "Plain");
    panel.Press("自发光");
    fx.Step();
    EXPECT_EQ(BodyMaterial(avatar).Shader(), "Lorvik/Common/Toony Gooch RimLight");

    fx.Input().PressKey(KeyCode::Escape);
    fx.Step();
    fx.Input().ReleaseKey(KeyCode::Escape);
    fx.Step();
    EXPECT_FALSE(avatar->ShowMenu);
    EXPECT_EQ(panel.Find(stage::GuiControlKind::Button, "半漫游"), nullptr);
}

TEST_F(AloneRoamPlayerTest, WithoutAgentItLogsAndWithoutCameraItMakesOne) {
    // The capture starts before the avatar is made, because the error is logged during activation.
    stage::LogCapture log;
    AloneRoamMainPlayerAI* avatar = MakeAvatar(false);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Avatar 没有包含NavMeshAgent组件"));
    // No step has run yet, so the camera must have been created during activation too. The game's
    // controller is already on it.
    stage::SceneNode* made = fx.GetWorld().Find("Main Camera");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Tag(), "MainCamera");
    EXPECT_NE(made->GetComponent<stage::CameraView>(), nullptr);
    EXPECT_EQ(avatar->GameCamera(), made->GetComponent<GameMainCamera>());
    fx.Input().PressKey(KeyCode::W);
    fx.Step(3);  // no agent: nothing to steer, nothing fails
}

TEST_F(AloneRoamPlayerTest, TheMarksPointerFacesTheCameraOnItsOwnLevel) {
    MakeCamera();
    stage::SceneNode* mark = fx.MakeNode("Mark");
    mark->GetPlacement().SetWorldPosition({5, 2, 5});
    stage::SceneNode* pointer = fx.GetWorld().CreateNode("Plane02", mark);
    mark->AddComponent<AloneRoamMapMarkCtrl>();
    fx.Step();
    // The eye at (0, 10, -10) is lowered to the mark's height of 2, which leaves the direction
    // (-5, 0, -15): the pointer turns towards the camera without tilting up.
    const Vector3 want = glm::normalize(Vector3{0, 2, -10} - Vector3{5, 2, 5});
    EXPECT_NEAR(glm::dot(pointer->GetPlacement().Forward(), want), 1.0f, 1e-6f);
}

}  // namespace
