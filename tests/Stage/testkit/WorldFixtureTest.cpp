/*
 * Drives the world fixture the way tests of game code do: input is scripted by frame, the world is
 * stepped, and the results are read from components, the clock and the recorded bridge calls. The
 * components reach input and platform through shared instances, so the fixture has to be built
 * before they run. Also checked are the folders, the clean state of a second fixture, and UI
 * clicks sent directly or through the frame loop.
 */
#include "../TempDir.h"

#include "Stage/assets/TextAsset.h"
#include "Stage/device/PlatformBridge.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Game-side code that only knows the shared instances.
class EscapeWatcher : public stage::NodeComponent {
public:
    int escapes = 0;
    void OnFrame() override {
        if (stage::InputState::GetInstance().GetKeyDown(stage::KeyCode::Escape)) {
            ++escapes;
            // The count is raised first, so the argument is the running total: the second press
            // sends 2, which the test reads back.
            stage::PlatformBridge::GetInstance().CallStatic("com.pub.Sdk", "exitGame", {escapes});
        }
    }
};

TEST(WorldFixture, StepsScriptedInputThroughGameCodeAndRecordsBridgeCalls) {
    stage::WorldFixture fx;
    auto* w = fx.MakeNode("Game/Input")->AddComponent<EscapeWatcher>();
    // Asking for the same path again gives the existing node, not a second one.
    EXPECT_EQ(fx.MakeNode("Game/Input"), w->Node());
    fx.Script().Tap(2, stage::KeyCode::Escape);
    fx.Script().Tap(4, stage::KeyCode::Escape);
    fx.Step(6);
    EXPECT_EQ(w->escapes, 2);
    ASSERT_EQ(fx.Bridge().CallsTo("exitGame").size(), 2u);
    EXPECT_EQ(fx.Bridge().CallsTo("exitGame")[1].args[0], stage::BridgeValue(2));
    EXPECT_EQ(fx.Clock().FrameCount(), 6);
    fx.StepSeconds(1.0);
    // One second adds 30 frames to the 6 already run, so the default frame is 1/30 s.
    EXPECT_EQ(fx.Clock().FrameCount(), 36);
    EXPECT_TRUE(fx.StepUntil([&] { return fx.Clock().FrameCount() == 40; }));
}

TEST(WorldFixture, AssetRootPersistentFolderAndFreshStateEachTime) {
    stagetest::TempDir data;
    data.Write("config/hello.txt", "hi");
    {
        // Lives in its own block, so it is gone before the next fixture is built; the key and node
        // left in it must not show up there.
        stage::WorldFixture fx({1.0 / 60.0, data.Path()});
        auto text = std::dynamic_pointer_cast<stage::TextAsset>(fx.Assets()->LoadAsset("config/hello.txt"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), "hi");
        EXPECT_EQ(stage::AppFolders::DataPath(), data.Path());
        EXPECT_EQ(stage::AppFolders::PersistentDataPath().parent_path(), fx.DataFolder());
        stage::KeyValueStore::GetInstance().SetInt("k", 1);
        fx.GetWorld().CreateNode("leftover");
        fx.Step();
    }
    stage::WorldFixture fx;
    EXPECT_EQ(fx.GetWorld().RootCount(), 0u);
    EXPECT_FALSE(stage::KeyValueStore::GetInstance().HasKey("k"));
    EXPECT_EQ(fx.Clock().FrameCount(), 0);
    EXPECT_EQ(fx.Bridge().CallCount(), 0u);
}

}  // namespace

namespace {

// A listener on a button, as game components are.
class ClickCounter : public stage::NodeComponent, public stage::PointerListener {
public:
    int clicks = 0;
    void OnClick() override { ++clicks; }
};

TEST(WorldFixture, TheUiOptionRegistersTheKindsAndDrivesTheRouter) {
    stage::WorldFixture::Options o;
    // Set before the fixture is built, because the options are handed to its constructor.
    o.ui = true;
    stage::WorldFixture fx(o);
    EXPECT_TRUE(stage::ComponentFactory::GetInstance().Has("ui.button"));
    stage::SceneNode* cam = fx.GetWorld().CreateNode("UICamera");
    cam->AddComponent<stage::UiCamera>()->SetOrthographicSize(360.0f);
    stage::SceneNode* button = fx.MakeNode("Screen/Button");
    button->AddComponent<stage::Widget>()->SetDimensions(100, 40);
    button->AddComponent<stage::UiCollider>();
    auto* counter = button->AddComponent<ClickCounter>();
    // Clicks by node path, with no pointer input and no frame stepped.
    EXPECT_TRUE(fx.Router().SimulateClick("Screen/Button"));
    EXPECT_EQ(counter->clicks, 1);
    // Through the frame loop: the pointer over the button's centre.
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    // The button was never moved from the origin, so it is expected at the middle of the screen.
    const stage::Vector2 centre(screen.Width() * 0.5f, screen.Height() * 0.5f);
    // Press and release fall on separate frames over the same spot, and together make one click,
    // taking the count from 1 to 2.
    fx.Script().At(0).MoveMouse(centre).PressMouse(0);
    fx.Script().At(1).ReleaseMouse(0);
    fx.Step(3);
    EXPECT_EQ(counter->clicks, 2);
}

}  // namespace
