#pragma once
// A whole stand-in platform for one test: fresh shared instances (clock,
// main-thread queue, world, input, random source, preferences, device
// recorders), a frame loop with everything attached, fixed-step stepping,
// an asset root on test data, scripted input and a recording bridge
// installed as the platform bridge. Game code that reaches the platform
// through the shared instances sees exactly this. Everything is reset again
// when the fixture ends, so tests never leak state into each other.
//
//   stage::WorldFixture fx;                       // 30 frames per second
//   fx.Script().Tap(2, stage::KeyCode::Escape);
//   fx.Step(5);
//   EXPECT_EQ(fx.Bridge().CallsTo("login").size(), 1u);
//
// With Options::ui the UI kinds are registered and the shared pointer router
// is attached, so game tests raise widget events by path:
//   fx.Router().SimulateClick("Login/Button_Login");

#include "Stage/assets/AssetFolder.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/core/MainThreadQueue.h"
#include "Stage/device/RecordingBridge.h"
#include "Stage/input/InputScript.h"
#include "Stage/input/InputState.h"
#include "Stage/scene/World.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace stage {

class PointerRouter;

class WorldFixture {
public:
    struct Options {
        double frameDelta = 1.0 / 30.0;
        std::filesystem::path assetRoot;  // empty: none
        std::uint32_t seed = ChanceSource::kDefaultSeed;
        // The UI kinds (fresh atlas and font libraries) and the shared
        // pointer router, attached to the loop.
        bool ui = false;
    };

    WorldFixture();
    explicit WorldFixture(Options options);
    ~WorldFixture();
    WorldFixture(const WorldFixture&) = delete;
    WorldFixture& operator=(const WorldFixture&) = delete;

    FrameClock& Clock() { return FrameClock::GetInstance(); }
    FrameLoop& Loop() { return *loop_; }
    MainThreadQueue& Queue() { return MainThreadQueue::GetInstance(); }
    World& GetWorld() { return World::GetInstance(); }
    InputState& Input() { return InputState::GetInstance(); }
    InputScript& Script() { return *script_; }
    RecordingBridge& Bridge() { return *bridge_; }
    AssetLoader& Loader() { return AssetLoader::GetInstance(); }
    // The shared router; attached only with Options::ui.
    PointerRouter& Router();

    // The persistent data folder of this test (a fresh temporary folder).
    const std::filesystem::path& DataFolder() const { return dataFolder_; }

    void SetAssetRoot(const std::filesystem::path& root);
    // Raw-mode assets under the root; null when none was set.
    const std::shared_ptr<AssetFolder>& Assets() const { return assets_; }

    double FrameDelta() const { return delta_; }
    void SetFrameDelta(double seconds) { delta_ = seconds; }
    void Step(int frames = 1);
    // Frames of the fixed delta until at least `seconds` of real time passed.
    void StepSeconds(double seconds);
    // Steps until the condition holds (checked after each frame); false when
    // maxFrames passed first.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 1000);

    // Makes (or finds) the nodes of a path "a/b/c" from a root down.
    SceneNode* MakeNode(std::string_view path);

private:
    static void ResetShared();

    double delta_;
    std::unique_ptr<FrameLoop> loop_;
    std::unique_ptr<InputScript> script_;
    RecordingBridge* bridge_ = nullptr;
    bool ui_ = false;
    std::shared_ptr<AssetFolder> assets_;
    std::filesystem::path dataFolder_;
};

}  // namespace stage
