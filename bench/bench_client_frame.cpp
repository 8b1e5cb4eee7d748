// The headless client's idle frame as `tervalo --no-launcher` runs it: the
// content's start scene under the world, the asset loads and the pointer
// router on one frame loop, its root script registering the game's modules
// and running the frame passes. Time and heap allocations per idle frame
// (which must be zero), counted after the start-up has settled.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>
#include <cstdio>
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

constexpr double kFrame = 1.0 / 30.0;

// The client as the app starts it, once for the program: Google Benchmark
// calls a benchmark several times, and a second start-up's frames would run
// inside the first one's count.
class Client {
public:
    bool Start() {
        stage::LogSinkOptions quiet;
        quiet.quiet = true;
        stage::LogSink::Configure(quiet);
        const fs::path content = TERVALO_CONTENT_DIR;
        stage::AppFolders::SetDataPath(content);
        stage::AppFolders::SetPersistentDataPath(data_);
        stage::AppFolders::SetTemporaryCachePath(data_ / "cache");
        (void)stage::AppFolders::Ensure(data_);
        stage::AppInfo::GetInstance().SetDataPath(content.string());
        scene_ = StartScene(content);
        if (!scene_) return false;
        stage::World& world = stage::World::GetInstance();
        world.Attach(loop_);
        stage::AssetLoader::GetInstance().Attach(loop_);
        stage::PointerRouter::GetInstance().Attach(loop_);
        if (stage::SceneNode* root = world.Instantiate(*scene_)) root->SetPersistent();
        // The start-up's frames (the root script's registration, the tables)
        // stay out of the count.
        loop_.StepFrames(90, kFrame);
        return true;
    }

    void Stop() {
        stage::PointerRouter::GetInstance().Detach();
        stage::AssetLoader::GetInstance().Detach();
        stage::World::GetInstance().Detach();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    stage::FrameLoop& Loop() { return loop_; }

private:
    const fs::path data_ = fs::temp_directory_path() / "tervalo_bench_client_frame";
    std::shared_ptr<stage::NodeTemplate> scene_;
    stage::FrameLoop loop_{stage::FrameClock::GetInstance()};
};

Client* g_client = nullptr;

void BM_IdleClientFrame(benchmark::State& state) {
    stage::FrameLoop& loop = g_client->Loop();
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) loop.Step(kFrame);
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleClientFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Client client;
    if (!client.Start()) {
        std::fprintf(stderr, "the content's start scene does not load\n");
        return 1;
    }
    g_client = &client;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    client.Stop();
    return 0;
}
