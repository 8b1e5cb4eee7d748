// One frame of the running picture puzzle on a 5 x 5 grid with the player
// tracing: the highlight sequence, the noise timer and the ray from the UI
// camera that finds the cell under the pointer. Time and heap allocations
// per frame, and those of the ray test alone (which must allocate nothing).

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "Stage/assets/BundleFile.h"
#include "Stage/input/InputState.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiKinds.h"
#include "Stage/ui/UiRaycast.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/Verify/VerifyBoxLogic.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"

namespace {

// Puzzle loads the screen, starts a puzzle with a known path, and leaves it in the middle of a
// trace with the first cell pressed. It also records where each cell appears on screen, and both
// benchmarks use these points as pointer positions. BM_TracingFrame feeds them through the input
// state and runs the puzzle's whole update, while BM_RayTest passes them straight to the ray cast.
// The difference shows how much of a frame is spent outside the ray.
struct Puzzle {
    stage::WorldFixture fx;
    stage::UiCamera* camera = nullptr;
    VerifyBoxLogic box;
    std::vector<stage::Vector2> points;

    Puzzle() {
        stage::UiKinds::Register();
        GameKinds::Register();
        auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_verifybox.bundle");
        auto tmpl = bundle ? bundle->LoadAsset<stage::NodeTemplate>("ui_VerifyBox") : nullptr;
        if (tmpl) fx.GetWorld().Instantiate(*tmpl);
        camera = fx.GetWorld().CreateNode("GameUINsxCamera")->AddComponent<stage::UiCamera>();
        camera->SetOrthographicSize(360.0f);
        // The old data is dropped first, so the puzzle starts from newly initialised game data.
        GameData::ResetInstance();
        GameData::GetInstance().InitData();
        box.InitLogic("VerifyBox");
        // Counted row by row on a grid five wide, the path goes right from 0 to 1, down through 6
        // to 11, then right to 12. Each step leads to a neighbouring cell.
        const std::vector<std::int32_t> path{0, 1, 6, 11, 12};
        box.ShowVerfityBox("T", "D", &path, nullptr, 0, 5, eShowVerifyType_Finger, 0.15f);
        box.AckRePlay(false, true, 4102444800);
        fx.Step(1);
        box.UpdateUI(0.0f, 0.05f);
        // The positions are read after one world step and one puzzle update, once the cells have
        // been laid out. Empty references are left out.
        for (const auto& cell : box.Cells()) {
            if (cell.Get()) points.push_back(camera->WorldToScreen(cell->GetPlacement().WorldPosition()));
        }
        if (!box.Cells().empty()) box.VerifyBoxItemCtrlOnBtnPress(box.Cells().front().Get(), true);
    }
};

void BM_TracingFrame(benchmark::State& state) {
    Puzzle p;
    stage::InputState& input = stage::InputState::GetInstance();
    std::size_t at = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The pointer moves to another cell in each frame, so the ray has a new target each time.
        // Input handling counts towards the time but not towards the allocations.
        input.MoveMouse(p.points[at++ % p.points.size()]);
        input.BeginFrame();
        const std::uint64_t before = benchalloc::Count();
        p.box.UpdateUI(0.0f, 0.05f);
        allocations += benchalloc::Count() - before;
    }
    state.counters["cells"] = static_cast<double>(p.points.size());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TracingFrame)->Unit(benchmark::kMicrosecond);

void BM_RayTest(benchmark::State& state) {
    Puzzle p;
    // The caller provides room for ten hits, so the cast needs no heap memory to return its
    // results.
    std::array<stage::UiRayHit, 10> hits{};
    std::size_t at = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        const int n = stage::UiRaycast::CastFromCamera(p.fx.GetWorld(), *p.camera, p.points[at++ % p.points.size()], hits);
        allocations += benchalloc::Count() - before;
        // Keeps the compiler from dropping the cast because its result is otherwise unused.
        benchmark::DoNotOptimize(n);
    }
    state.counters["allocs_per_cast"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RayTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
