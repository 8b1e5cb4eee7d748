// The headless client's idle frame as `tervalo --no-launcher` runs it: the
// content's start scene under the world, the asset loads and the pointer
// router on one frame loop, its root script registering the game's modules
// and running the frame passes. Time and heap allocations per idle frame
// (which must be zero), counted after the start-up has settled.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SceneScripts/GameSettings.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/assets/AssetLoader.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/audio/SoundVoice.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/FrameLoop.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/UI/GameUIKinds.h"

namespace {

namespace fs = std::filesystem;

// The content's own settings file, key=value lines.
GameSettings ContentSettings(const fs::path& content) {
    GameSettings settings;
    std::ifstream in(content / "Game.settings");
    for (std::string line; std::getline(in, line);) {
        const std::size_t eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
        const auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(' '));
            s.erase(s.find_last_not_of(' ') + 1);
            return s;
        };
        (void)settings.Set(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
    }
    return settings;
}

std::shared_ptr<stage::NodeTemplate> StartScene(const fs::path& content) {
    stage::ComponentFactory& factory = stage::ComponentFactory::GetInstance();
    stage::UiKinds::Register(factory);
    GameUIKinds::Register(factory);
    stage::RenderKinds::Register(factory);
    stage::SoundVoice::Register(factory);
    SceneScriptKinds::Register(factory, ContentSettings(content));
    std::ifstream in(content / "scenes/StartScene.json", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    stage::NodeDocumentLoader loader(nullptr, &factory);
    return loader.Load(bytes, "StartScene");
}

void BM_IdleClientFrame(benchmark::State& state) {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    const fs::path content = TERVALO_CONTENT_DIR;
    const fs::path data = fs::temp_directory_path() / "tervalo_bench_client_frame";
    stage::AppFolders::SetDataPath(content);
    stage::AppFolders::SetPersistentDataPath(data);
    stage::AppFolders::SetTemporaryCachePath(data / "cache");
    (void)stage::AppFolders::Ensure(data);
    stage::AppInfo::GetInstance().SetDataPath(content.string());
    const std::shared_ptr<stage::NodeTemplate> scene = StartScene(content);
    if (!scene) {
        state.SkipWithError("the content's start scene does not load");
        return;
    }

    stage::FrameLoop loop(stage::FrameClock::GetInstance());
    stage::World& world = stage::World::GetInstance();
    world.Attach(loop);
    stage::AssetLoader::GetInstance().Attach(loop);
    stage::PointerRouter::GetInstance().Attach(loop);
    if (stage::SceneNode* root = world.Instantiate(*scene)) root->SetPersistent();
    constexpr double kFrame = 1.0 / 30.0;
    // The start-up's frames (the root script's registration, the tables)
    // stay out of the count.
    loop.StepFrames(90, kFrame);

    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) loop.Step(kFrame);
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));

    stage::PointerRouter::GetInstance().Detach();
    stage::AssetLoader::GetInstance().Detach();
    world.Detach();
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_IdleClientFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
