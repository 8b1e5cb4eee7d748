// The exploration frame's pick and transparency: GameMain's before-update
// pass over a field of 1,000 box colliders (ground, walls near the camera,
// creature layers), with the camera looking down on it and transparency on:
// the sphere test, the ground ray and the creature ray each frame. Reports
// µs per frame and the heap allocations per frame in steady state.

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

constexpr int kColliders = 1000;

void BM_ExplorationPickFrame(benchmark::State& state) {
    stage::World& world = stage::World::GetInstance();
    constexpr int kLayers[] = {30, 9, 15, 8, 13, 14};
    for (int i = 0; i < kColliders; ++i) {
        stage::SceneNode* n = world.CreateNode("Box");
        n->AddComponent<stage::BoxCollider>();
        n->SetLayer(kLayers[i % 6]);
        n->GetPlacement().SetWorldPosition({static_cast<float>(i % 40) - 20.0f, 0.0f,
                                            static_cast<float>(i / 40) - 12.0f});
    }
    stage::SceneNode* eye = world.CreateNode("GameMainCamera");
    auto* camera = eye->AddComponent<stage::CameraView>();
    eye->GetPlacement().SetWorldPosition({0.0f, 2.0f, 0.0f});
    eye->GetPlacement().SetWorldRotation(stage::Rotation::Euler(60.0f, 0.0f, 0.0f));
    GameData::GetInstance().SetGameMainCamera(camera);
    GlobleConfig::s_bTransparentEnabled = true;
    // The state machine registers the save blocks the main role is made of.
    GameMain& game = GameMain::GetInstance();
    GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    game.SetGameState(GameMain::eProbe);
    for (int f = 0; f < 3; ++f) game.SingletonBeforeUpdate(0.0f, 1.0f / 30.0f);

    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) game.SingletonBeforeUpdate(0.0f, 1.0f / 30.0f);
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["ground_hits"] = benchmark::Counter(static_cast<double>(GamePointMgr::GetInstance().RayHitResults().size()));
    GamePlayerMgr::ResetInstance();
    GameMain::ResetInstance();
    GamePointMgr::ResetInstance();
    GameData::ResetInstance();
}
BENCHMARK(BM_ExplorationPickFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
