// The frame driver's three passes over the registry as the game fills it at
// start-up: time per idle frame, and heap allocations per idle frame (which
// must be zero).

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>

#include "Stage/core/LogSink.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Utilites/Core/SingletonManager.h"

namespace {

// An idle frame of the game as it starts: the whole start-up registration
// (every resource manager, every registry entry with the stand-ins that answer
// until the game installs its own, the tables, the network callbacks), nothing
// loading, no connection.
void BM_IdleFramePasses(benchmark::State& state) {
    const std::uint64_t setupStart = benchalloc::Count();
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    GameFrame::InitDataAndModule();
    GameFrame& frame = GameFrame::GetInstance();

    // Non-zero: shows that the counter sees the allocations of the set-up.
    state.counters["allocs_setup"] = benchmark::Counter(static_cast<double>(benchalloc::Count() - setupStart));
    state.counters["registered"] =
        benchmark::Counter(static_cast<double>(SingletonManager::GetInstance().Names().size()));

    float now = 0;
    const float elapsed = 1.0f / 30.0f;
    frame.Update(elapsed, now);  // the managers' first-use work stays out of the count
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        now += elapsed;
        frame.Update(elapsed, now);
    }
    const std::uint64_t allocations = benchalloc::Count() - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (allocations != 0) state.SkipWithError("an idle frame allocated");
}
BENCHMARK(BM_IdleFramePasses);

}  // namespace

BENCHMARK_MAIN();
