// The monster manager's frame: 500 map monsters on an exploration map, each
// set up from its row with a plate of the shipped template on a stub model
// (made and notified, never loaded), the main role standing among them so
// that the proximity trigger measures every monster each frame (a few are
// in range and have triggered). Reports ns per monster per frame and the
// heap allocations per frame in steady state.

#include <benchmark/benchmark.h>

#include "BenchMonsterWorld.h"
#include "BenchStates.h"

namespace {

constexpr int kMonsters = 500;

void BM_MonsterManagerFrame(benchmark::State& state) {
    benchmonsters::MonsterWorld world;
    for (int i = 0; i < kMonsters; ++i) {
        // A 25 x 20 grid two units apart around the role.
        world.Add(i, benchstates::NotifiedModel(static_cast<std::uint32_t>(i + 1),
                                                25.0f + 2.0f * static_cast<float>(i % 25),
                                                30.0f + 2.0f * static_cast<float>(i / 25)));
    }
    benchmonsters::MonsterWorld::Measure(state, kMonsters);
}
BENCHMARK(BM_MonsterManagerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
