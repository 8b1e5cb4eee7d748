// The scenery quadtree at scale: building the tree of 10,000 models, and one
// frustum pass per frame while the camera turns on the spot (time and heap
// allocations per frame; models entering the view are created, those
// leaving it hidden and later released).

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "LoadedEntities.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Entity/StaticEntity.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/RenderBuilders.h"

namespace {

constexpr int kModels = 10000;
constexpr float kSide = 1024.0f;


// Models on a jittered grid, 1 to 4 units wide.
std::vector<EntityBaseInfo> Models() {
    std::vector<EntityBaseInfo> out(kModels);
    const int perRow = 100;
    for (int i = 0; i < kModels; ++i) {
        const float x = (static_cast<float>(i % perRow) + 0.37f * static_cast<float>(i % 7)) * (kSide - 16.0f) / perRow + 4.0f;
        const float z = (static_cast<float>(i / perRow) + 0.21f * static_cast<float>(i % 5)) * (kSide - 16.0f) / perRow + 4.0f;
        const float s = 1.0f + static_cast<float>(i % 4);
        EntityBaseInfo& e = out[static_cast<std::size_t>(i)];
        e.m_nResID = static_cast<std::uint32_t>(i % 100);
        e.m_vPos = e.m_vCenter = {x, 0.0f, z};
        e.m_vSize = {s, s, s};
        e.m_bound = stage::Bounds(e.m_vCenter, e.m_vSize);
    }
    return out;
}

void BM_QuadtreeBuild(benchmark::State& state) {
    benchents::Setup();
    const std::vector<EntityBaseInfo> models = Models();
    for (auto _ : state) {
        Quadtree tree;
        tree.Init({kSide / 2, 16, kSide / 2}, {kSide, 32, kSide}, 5);
        tree.Build(models);
        benchmark::DoNotOptimize(tree.Root());
    }
    state.SetItemsProcessed(state.iterations() * kModels);
}
BENCHMARK(BM_QuadtreeBuild)->Unit(benchmark::kMillisecond);

void BM_QuadtreeFrustumPassTurning(benchmark::State& state) {
    benchents::Setup();
    Quadtree tree;
    tree.Init({kSide / 2, 16, kSide / 2}, {kSide, 32, kSide}, 5);
    tree.Build(Models());
    stage::CameraView* cam =
        stage::RenderBuilders::Camera(stage::World::GetInstance(), {kSide / 2, 30, kSide / 2}, {kSide / 2, 0, 0});
    cam->SetFarClip(200.0f);
    stage::Placement& place = cam->Node()->GetPlacement();
    float yaw = 0.0f;
    for (int i = 0; i < 30; ++i) tree.ProcessVisible(1.0f / 30.0f);  // the first view's models exist
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        yaw += 2.0f;
        place.SetEulerAngles({20.0f, yaw, 0.0f});
        tree.ProcessVisible(1.0f / 30.0f);
        EntityManager::SingletonAfterUpdate(0.0f, 1.0f / 30.0f);
    }
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations()));
    state.counters["entities"] = static_cast<double>(EntityManager::GetEntitysNum());
}
BENCHMARK(BM_QuadtreeFrustumPassTurning)->Unit(benchmark::kMicrosecond);

// The same tree under a camera that stands still, once its view's models
// exist: the idle town's and world's frame. The pass walks nothing while
// nothing it reads has changed (`walks/frame` near 0).
void BM_QuadtreeFrustumPassStanding(benchmark::State& state) {
    benchents::Setup();
    Quadtree tree;
    tree.Init({kSide / 2, 16, kSide / 2}, {kSide, 32, kSide}, 5);
    tree.Build(Models());
    stage::CameraView* cam =
        stage::RenderBuilders::Camera(stage::World::GetInstance(), {kSide / 2, 30, kSide / 2}, {kSide / 2, 0, 0});
    cam->SetFarClip(200.0f);
    for (int i = 0; i < 30; ++i) {
        tree.ProcessVisible(1.0f / 30.0f);
        EntityManager::SingletonAfterUpdate(0.0f, 1.0f / 30.0f);
    }
    const std::uint64_t before = benchalloc::Count();
    const std::uint64_t walks = tree.Culls();
    for (auto _ : state) {
        tree.ProcessVisible(1.0f / 30.0f);
        EntityManager::SingletonAfterUpdate(0.0f, 1.0f / 30.0f);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(benchalloc::Count() - before) / frames;
    state.counters["walks/frame"] = static_cast<double>(tree.Culls() - walks) / frames;
}
BENCHMARK(BM_QuadtreeFrustumPassStanding)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
