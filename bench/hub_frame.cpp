// One idle frame of the logic hub: the battle core, the
// registry's UpdateUI pass over the 99 registered controllers (their roots
// present and hidden), the world models and the effect list, then the
// world's own frame. Time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"

namespace {

// Range 0: the hub's pass and the world's frame; range 1: the hub's pass only.
void BM_IdleHubFrame(benchmark::State& state) {
    stage::WorldFixture::Options options;
    options.ui = true;
    stage::WorldFixture fx(options);
    GameKinds::Register();
    fx.MakeNode("ui_game_main");
    for (const AllUIRegistration& row : AllUIRegistrations()) {
        fx.MakeNode(std::string("ui_game_main/Module/") + row.root);
    }
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.InitAllLogicsData();
    fx.Step(2);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        hub.SingletonUpdate(0.0f, 1.0f / 30.0f);
        if (state.range(0) == 0) fx.Step();
        allocations += benchalloc::Count() - before;
    }
    state.counters["controllers"] = static_cast<double>(hub.UILogic()->LogicCount());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    GameLogicManager::ResetInstance();
    GameUIManager::ResetInstance();
    GameData::ResetInstance();
}
BENCHMARK(BM_IdleHubFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
