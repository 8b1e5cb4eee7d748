// The world frame's creature work with N monsters on an exploration map: the
// monster manager's frame (each monster's update with its name plate placed
// through the main camera and the UI camera, as the running client does) for
// 0, 1, 10, 100 and 300 monsters, each set up from its row with a plate of
// the shipped template on a model whose scene object is there from the
// start (nothing is loaded). The cameras stand as the client's do: the main
// one under a rig, looking down on the role, tagged as the main camera; the
// UI camera orthographic. Reports the frame and ns per monster; the cost of
// a monster above the empty frame is the difference of two cases over
// their monster counts.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMonsterWorld.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"

namespace {

void BM_WorldCreatureFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    stage::World::ResetInstance();
    {
        benchmonsters::MonsterWorld world;
        benchmonsters::PlaceCameras(stage::World::GetInstance());
        for (int i = 0; i < count; ++i) {
            world.Add(i, std::make_shared<benchmonsters::LoadedModel>(static_cast<std::uint32_t>(i + 1),
                                                                      benchmonsters::GridX(i), benchmonsters::GridZ(i)));
        }
        benchmonsters::MonsterWorld::Measure(state, count);
    }
    GameData::ResetInstance();
    stage::World::ResetInstance();
}
BENCHMARK(BM_WorldCreatureFrame)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
