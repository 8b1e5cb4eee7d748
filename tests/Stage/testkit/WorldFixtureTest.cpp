#include "../TempDir.h"

#include "Stage/assets/TextAsset.h"
#include "Stage/device/PlatformBridge.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/testkit/WorldFixture.h"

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
            stage::PlatformBridge::GetInstance().CallStatic("com.pub.Sdk", "exitGame", {escapes});
        }
    }
};

TEST(WorldFixture, StepsScriptedInputThroughGameCodeAndRecordsBridgeCalls) {
    stage::WorldFixture fx;
    auto* w = fx.MakeNode("Game/Input")->AddComponent<EscapeWatcher>();
    EXPECT_EQ(fx.MakeNode("Game/Input"), w->Node());
    fx.Script().Tap(2, stage::KeyCode::Escape);
    fx.Script().Tap(4, stage::KeyCode::Escape);
    fx.Step(6);
    EXPECT_EQ(w->escapes, 2);
    ASSERT_EQ(fx.Bridge().CallsTo("exitGame").size(), 2u);
    EXPECT_EQ(fx.Bridge().CallsTo("exitGame")[1].args[0], stage::BridgeValue(2));
    EXPECT_EQ(fx.Clock().FrameCount(), 6);
    fx.StepSeconds(1.0);
    EXPECT_EQ(fx.Clock().FrameCount(), 36);
    EXPECT_TRUE(fx.StepUntil([&] { return fx.Clock().FrameCount() == 40; }));
}

TEST(WorldFixture, AssetRootPersistentFolderAndFreshStateEachTime) {
    stagetest::TempDir data;
    data.Write("config/hello.txt", "hi");
    {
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
