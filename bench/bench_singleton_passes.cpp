// The frame driver's three passes over the registry as the game fills it at
// start-up: time per idle frame, and heap allocations per idle frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/GameData.h"
#include "Tervalo/GameFlow/GameFrame.h"
#include "Utilites/Core/SingletonManager.h"

namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

// Kept out of line: inlined into a new-expression, g++ would pair the free()
// below with the expression's operator new and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// An idle frame of the game as it starts: every resource manager and every
// registry entry of the start-up (the placeholders of the managers that
// come later included), nothing loading, no connection.
void BM_IdleFramePasses(benchmark::State& state) {
    const std::uint64_t setupStart = g_allocations.load(std::memory_order_relaxed);
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    GameData& data = GameData::GetInstance();
    data.RegisterAllResourceInstance();
    data.RegisterAllUpdateSingletons();
    GameFrame& frame = GameFrame::GetInstance();

    // Non-zero: shows that the counter sees the allocations of the set-up.
    state.counters["allocs_setup"] =
        benchmark::Counter(static_cast<double>(g_allocations.load(std::memory_order_relaxed) - setupStart));
    state.counters["registered"] =
        benchmark::Counter(static_cast<double>(SingletonManager::GetInstance().Names().size()));

    float now = 0;
    const float elapsed = 1.0f / 30.0f;
    frame.Update(elapsed, now);  // first-use work of the managers stays out of the count
    const std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
    for (auto _ : state) {
        now += elapsed;
        frame.Update(elapsed, now);
    }
    const std::uint64_t allocations = g_allocations.load(std::memory_order_relaxed) - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleFramePasses);

}  // namespace

BENCHMARK_MAIN();
