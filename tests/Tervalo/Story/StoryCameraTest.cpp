// The story clip's camera command on a main camera with its controller and
// clip player: the authored clip read from its settings, the camera taken
// from the controller and played, a skip that gives it back, and a camera
// without a clip player left to its controller.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>

#include "Stage/anim/ClipPlayer.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Story/SceneAnimCmd.h"

namespace {

// Runs SceneAnimCmd_MoveCamera on a main camera and checks which component holds it, the
// controller or the clip player. SetUp publishes the camera through GameData before any command
// runs. Run disables the controller and enables the player, and Skip undoes this once. Adding the
// player is left to each test, because one of them needs a camera without it.
class StoryCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before the camera is made, since a reset after SetGameMainCamera would drop the
        // camera just set.
        GameMainCamera::ResetStatics();
        GameData::ResetInstance();
        camera = fx.GetWorld().CreateNode("GameMainCamera");
        GameData::GetInstance().SetGameMainCamera(camera->AddComponent<stage::CameraView>());
        controller = camera->AddComponent<GameMainCamera>();
        fx.Step();
    }
    void TearDown() override {
        GameMainCamera::ResetStatics();
        GameData::ResetInstance();
    }
    // The player starts disabled and does not play by itself, so an enabled player or a running
    // clip can only be the command's doing.
    stage::ClipPlayer* AddPlayer() {
        stage::ClipPlayer* player = camera->AddComponent<stage::ClipPlayer>();
        player->playAutomatically = false;
        player->SetEnabled(false);
        return player;
    }
    static SceneAnimCmd_MoveCamera Command(const nlohmann::json& settings) {
        SceneAnimCmd_MoveCamera cmd;
        cmd.ReadFields(stage::SettingsReader(settings, nullptr, "test"));
        return cmd;
    }

    stage::WorldFixture fx;
    stage::SceneNode* camera = nullptr;
    GameMainCamera* controller = nullptr;
};

const nlohmann::json kPan = {{"clip", {{"name", "pan"}, {"length", 1.0}, {"loop", false}}}};

TEST_F(StoryCameraTest, RunPlaysTheClipOnTheCameraAndSkipGivesItBackToTheController) {
    stage::ClipPlayer* player = AddPlayer();
    // Starting from Normal makes the change to NormalReal in Run visible.
    controller->ThisRoamMode(GameMainCamera::Normal);
    SceneAnimCmd_MoveCamera cmd = Command(kPan);
    ASSERT_TRUE(cmd.m_clip.has_value());
    EXPECT_FLOAT_EQ(cmd.m_clip->length, 1.0f);

    cmd.Run();
    EXPECT_EQ(controller->ThisRoamMode(), GameMainCamera::NormalReal);
    EXPECT_FALSE(controller->Enabled());
    EXPECT_TRUE(player->Enabled());
    EXPECT_TRUE(player->IsPlaying("pan"));
    EXPECT_EQ(cmd.cameraAnimation.Get(), player);
    fx.Step(3);
    EXPECT_GT(player->State("pan")->time, 0.0) << "the clip runs in the animation step";

    cmd.Skip();
    EXPECT_FALSE(player->Enabled());
    EXPECT_FALSE(player->IsPlaying("pan"));
    EXPECT_TRUE(controller->Enabled());
    // Disabled by hand, so that a second Skip which enabled the controller again would show.
    controller->SetEnabled(false);
    cmd.Skip();
    EXPECT_FALSE(controller->Enabled()) << "a second skip has nothing to give back";
}

TEST_F(StoryCameraTest, AFreshCopyOfTheCommandHoldsNoCameraAndItsSkipTouchesNothing) {
    stage::ClipPlayer* player = AddPlayer();
    const SceneAnimCmd_MoveCamera authored = Command(kPan);
    const auto copy = std::dynamic_pointer_cast<SceneAnimCmd_MoveCamera>(authored.Clone());
    ASSERT_TRUE(copy);
    controller->SetEnabled(false);
    // This copy has not run, so it holds no camera, and its Skip must leave the controller as
    // disabled as the line above made it.
    copy->Skip();
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(player->Enabled());
    copy->Run();
    EXPECT_TRUE(player->IsPlaying("pan")) << "the copy keeps the authored clip";
}

TEST_F(StoryCameraTest, ACameraWithoutAClipPlayerStaysWithItsController) {
    controller->ThisRoamMode(GameMainCamera::Normal);
    SceneAnimCmd_MoveCamera cmd = Command(kPan);
    stage::LogCapture log;
    // A missing player stops Run before it takes anything: the controller stays enabled and its
    // roam mode stays Normal.
    cmd.Run();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "the main camera has no clip player"));
    EXPECT_TRUE(controller->Enabled());
    EXPECT_EQ(controller->ThisRoamMode(), GameMainCamera::Normal);
    cmd.Skip();
    EXPECT_TRUE(controller->Enabled());
}

TEST_F(StoryCameraTest, ACommandWithoutAUsableClipIsLoggedAndStillTakesTheCamera) {
    stage::ClipPlayer* player = AddPlayer();
    // Three settings give no clip: no clip entry at all, an entry without a name, and a length of
    // 0.
    for (const nlohmann::json& settings : {nlohmann::json::object(), nlohmann::json{{"clip", {{"length", 2}}}},
                                          nlohmann::json{{"clip", {{"name", "x"}, {"length", 0}}}}}) {
        SCOPED_TRACE(settings.dump());
        stage::LogCapture log;
        SceneAnimCmd_MoveCamera cmd = Command(settings);
        EXPECT_FALSE(cmd.m_clip.has_value());
        EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "has no camera clip"));
        // Run disables the controller even with nothing to play, so the Skip below is needed to
        // give it back before the next settings are tried.
        cmd.Run();
        EXPECT_FALSE(controller->Enabled());
        EXPECT_FALSE(player->IsPlaying());
        cmd.Skip();
        EXPECT_TRUE(controller->Enabled());
    }
}

}  // namespace
