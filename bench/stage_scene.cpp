// Costs of the scene operations that game code runs every frame: searches
// by name and tag over a screen-sized tree, world transforms of deep nodes,
// and a frame of hooks over many components.
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct Ticker : stage::NodeComponent {
    int n = 0;
    void OnFrame() override { ++n; }
};

// roots x children x grandchildren nodes, one tagged leaf at the end.
void Build(stage::World& w, int roots, int children, int grand) {
    for (int r = 0; r < roots; ++r) {
        auto* root = w.CreateNode("root" + std::to_string(r));
        for (int c = 0; c < children; ++c) {
            auto* ch = w.CreateNode("c" + std::to_string(c), root);
            for (int g = 0; g < grand; ++g) w.CreateNode("g" + std::to_string(g), ch)->AddComponent<Ticker>();
        }
    }
    w.CreateNode("target")->SetTag("Player");
}

void BM_FindByName(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World w(clock);
    Build(w, 10, 10, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(w.Find("target"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindByName)->Arg(10)->Arg(100);

void BM_FindWithTag(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World w(clock);
    Build(w, 10, 10, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(w.FindWithTag("Player"));
}
BENCHMARK(BM_FindWithTag)->Arg(10)->Arg(100);

void BM_DeepWorldPosition(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World w(clock);
    stage::SceneNode* n = w.CreateNode("n0");
    for (int i = 1; i < state.range(0); ++i) {
        n = w.CreateNode("n" + std::to_string(i), n);
        n->GetPlacement().SetLocalPosition({1, 0, 0});
        n->GetPlacement().SetLocalEulerAngles({0, 10, 0});
    }
    for (auto _ : state) benchmark::DoNotOptimize(n->GetPlacement().WorldPosition());
}
BENCHMARK(BM_DeepWorldPosition)->Arg(4)->Arg(16);

void BM_FrameOfHooks(benchmark::State& state) {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    stage::World w(clock);
    w.Attach(loop);
    Build(w, 10, 10, static_cast<int>(state.range(0)));
    loop.Step(0.02);
    for (auto _ : state) loop.Step(0.02);
    state.SetItemsProcessed(state.iterations() * 100 * state.range(0));
}
BENCHMARK(BM_FrameOfHooks)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
