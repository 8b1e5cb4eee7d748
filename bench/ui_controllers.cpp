// One frame of the screen layer at rest: the registry's UpdateUI pass over
// 100 idle controllers and the world's frame over 2,000 idle EventNotify
// components (no press in progress). Time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/Logic.h"

namespace {

class IdleLogic : public Logic {
public:
    explicit IdleLogic(eAllUIs n) : Logic(n) {}
};

void BM_IdleUIFrame(benchmark::State& state) {
    stage::WorldFixture fx;
    std::vector<std::unique_ptr<Logic>> controllers;
    for (int n = 1; n <= eUI_SelectServer; ++n) {
        if (n == eUI_SideBarReward) continue;
        controllers.push_back(std::make_unique<IdleLogic>(static_cast<eAllUIs>(n)));
    }
    stage::SceneNode* screen = fx.MakeNode("Screen");
    for (int i = 0; i < 2000; ++i) {
        fx.GetWorld().CreateNode("Button_" + std::to_string(i), screen)->AddComponent<EventNotify>();
    }
    fx.Step(2);  // created and started
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (const auto& logic : controllers) logic->UpdateUI(0.0f, 1.0f / 30.0f);
        fx.Step();
        allocations += benchalloc::Count() - before;
    }
    state.counters["controllers"] = static_cast<double>(controllers.size());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_IdleUIFrame)->Unit(benchmark::kMicrosecond);

// A component whose frame hook does nothing: the world's own cost of
// calling 2,000 frame hooks.
class EmptyFrameHook : public stage::NodeComponent {
public:
    void OnFrame() override {}
};

// The same frame with bare nodes (range 0) or with do-nothing frame hooks
// (range 1) in place of the EventNotify components.
void BM_ReferenceFrame(benchmark::State& state) {
    stage::WorldFixture fx;
    stage::SceneNode* screen = fx.MakeNode("Screen");
    for (int i = 0; i < 2000; ++i) {
        stage::SceneNode* n = fx.GetWorld().CreateNode("Button_" + std::to_string(i), screen);
        if (state.range(0) == 1) n->AddComponent<EmptyFrameHook>();
    }
    fx.Step(2);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        fx.Step();
        allocations += benchalloc::Count() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReferenceFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
