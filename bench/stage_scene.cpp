// Costs of the scene operations that game code runs every frame: searches
// by name and tag over a screen-sized tree, world transforms of deep nodes,
// and a frame of hooks over many components.
#include "Stage/core/FrameLoop.h"
#include "Stage/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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

// A chain of `depth` nodes, each one along and turned from its parent: the last.
stage::SceneNode* DeepChain(stage::World& w, std::int64_t depth) {
    stage::SceneNode* n = w.CreateNode("n0");
    for (std::int64_t i = 1; i < depth; ++i) {
        n = w.CreateNode("n" + std::to_string(i), n);
        n->GetPlacement().SetLocalPosition({1, 0, 0});
        n->GetPlacement().SetLocalEulerAngles({0, 10, 0});
    }
    return n;
}

void BM_DeepWorldPosition(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World w(clock);
    stage::SceneNode* n = DeepChain(w, state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(n->GetPlacement().WorldPosition());
}
BENCHMARK(BM_DeepWorldPosition)->Arg(4)->Arg(16);

// A deep node read while another root moves every time (a sliding map
// piece): the count of all changes moves, the node's own chain stands.
void BM_StandingBesideMoving(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World w(clock);
    stage::SceneNode* n = DeepChain(w, state.range(0));
    stage::SceneNode* sliding = w.CreateNode("sliding");
    float x = 0.0f;
    for (auto _ : state) {
        sliding->GetPlacement().SetLocalPosition({x += 0.01f, 0, 0});
        benchmark::DoNotOptimize(n->GetPlacement().WorldPosition());
    }
}
BENCHMARK(BM_StandingBesideMoving)->Arg(4)->Arg(16);

// A parent that moves every time over N children: reads=1, each child's
// world position is read after the move (the change reaches every child
// once); reads=0, none is (a creature's bones nobody asks for).
void BM_MovingParentOfChildren(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World w(clock);
    stage::SceneNode* parent = w.CreateNode("parent");
    std::vector<stage::SceneNode*> children;
    for (int i = 0; i < state.range(0); ++i) {
        children.push_back(w.CreateNode("c" + std::to_string(i), parent));
        children.back()->GetPlacement().SetLocalPosition({0, 1, 0});
        benchmark::DoNotOptimize(children.back()->GetPlacement().WorldPosition());
    }
    const bool read = state.range(1) != 0;
    float x = 0.0f;
    for (auto _ : state) {
        parent->GetPlacement().SetLocalPosition({x += 0.01f, 0, 0});
        if (read) {
            for (auto* c : children) benchmark::DoNotOptimize(c->GetPlacement().WorldPosition());
        }
    }
}
BENCHMARK(BM_MovingParentOfChildren)->Args({30, 0})->Args({30, 1});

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
