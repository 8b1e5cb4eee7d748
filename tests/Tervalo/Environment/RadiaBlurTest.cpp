// The developer capture: an orthographic picture one second after the
// request, written as an RGB "Screenshot.png" to the persistent data folder.

#include "Tervalo/Environment/RadiaBlur.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Stage/core/LogSink.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/Stage/TempDir.h"
#include "tests/Stage/render/RenderTestSupport.h"

namespace {

// Notes the projection of each render into the capture's target.
class ProjectionProbe : public stage::CopyableComponent<ProjectionProbe> {
public:
    const RadiaBlur* capture = nullptr;
    int captures = 0;
    bool orthographic = false;
    void OnBeforeCull() override {
        const auto* camera = Node()->GetComponent<stage::CameraView>();
        // Frames drawn without a target are skipped before capture is touched; the pointer
        // therefore has to be set before the first frame that renders into a texture.
        if (camera->Target() == nullptr || camera->Target() != capture->rt) return;
        ++captures;
        orthographic = camera->Orthographic();
    }
};

TEST(RadiaBlur, CapturesOrthographicallyOneSecondLaterAndRestoresPerspective) {
    stage::WorldFixture fx;
    stagetest::TempDir dir;
    stage::AppFolders::SetPersistentDataPath(dir.Path());
    // Four steps of 0.25 make up the one second of delay: after three, at 0.75, nothing may have
    // been captured.
    fx.SetFrameDelta(0.25);
    stage::CameraView* camera = stage::RenderBuilders::Camera(fx.GetWorld(), {0, 5, -10}, {0, 0, 0});
    camera->SetClearMode(stage::ClearMode::SolidColour);
    // Plain red with nothing else in view, so both opposite corners of the picture must read 255 0
    // 0 255.
    camera->SetBackground(stage::Colour{1.0f, 0.0f, 0.0f, 1.0f});
    auto* capture = camera->Node()->AddComponent<RadiaBlur>();
    auto* probe = camera->Node()->AddComponent<ProjectionProbe>();
    probe->capture = capture;
    EXPECT_EQ(capture->rt->Width(), 1024);
    EXPECT_EQ(capture->rt->DepthBits(), 24);

    EXPECT_TRUE(capture->Methods().Call("GetCapture"));
    // The projection changes at the request itself, not at the capture, so the frames in between
    // are orthographic too.
    EXPECT_TRUE(camera->Orthographic());
    // Has to exist before the steps, since the message is logged during the last of them.
    stage::LogCapture log;
    fx.Step(3);
    EXPECT_EQ(probe->captures, 0);
    fx.Step();
    EXPECT_EQ(probe->captures, 1);
    EXPECT_TRUE(probe->orthographic);
    EXPECT_FALSE(camera->Orthographic());
    // A target left on the camera would send later frames into the texture instead of the screen.
    EXPECT_EQ(camera->Target(), nullptr);
    EXPECT_EQ(stage::RenderTarget::Active(), nullptr);

    const std::string path = (dir.Path() / "Screenshot.png").string();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "截屏了一张照片: " + path));
    EXPECT_EQ(rendertest::Images("info '" + path + "'"), "PNG 1024 1024 RGB\n");
    EXPECT_EQ(rendertest::Images("pixels '" + path + "' 0,0 1023,1023"), "255 0 0 255\n255 0 0 255\n");
    // The folder path is static and would otherwise still name the temporary directory in later
    // tests.
    stage::AppFolders::ResetToDefaults();
}

}  // namespace
