// The entity manager at scale: creating and releasing 10,000 entities that
// are served again from the per-resource cache; the three frame passes over
// 5,000 live entities (time and heap allocations per frame); and the ageing
// of a cache holding 5,000 entities.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "LoadedEntities.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Entity/StaticEntity.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"

namespace {

constexpr int kResources = 100;

std::vector<std::shared_ptr<EntityBaseInfo>> Records(int n) {
    std::vector<std::shared_ptr<EntityBaseInfo>> out;
    for (int i = 0; i < n; ++i) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = static_cast<std::uint32_t>(i % kResources);
        info->m_bStatic = true;
        out.push_back(std::move(info));
    }
    return out;
}

std::vector<std::uint32_t> CreateAll(const std::vector<std::shared_ptr<EntityBaseInfo>>& records) {
    std::vector<std::uint32_t> handles;
    handles.reserve(records.size());
    for (const auto& info : records) handles.push_back(EntityManager::CreateEntity(eStaticEntity, nullptr, info));
    return handles;
}

// 10,000 created, then released into the cache; from the second round on
// every creation is served from the cache.
void BM_CreateDeleteWithReuse(benchmark::State& state) {
    benchents::Setup();
    EntityManager::SetGlobalCacheTime(eStaticEntity, 1000.0f);
    const auto records = Records(10000);
    for (const std::uint32_t h : CreateAll(records)) EntityManager::DeleteEntity(h, true);
    for (auto _ : state) {
        const std::vector<std::uint32_t> handles = CreateAll(records);
        for (const std::uint32_t h : handles) EntityManager::DeleteEntity(h, true);
    }
    state.counters["per_entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * 10000.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["cached"] = static_cast<double>(EntityManager::GetFactory(eStaticEntity)->GetCacheNums());
    EntityManager::Shutdown();
}
BENCHMARK(BM_CreateDeleteWithReuse)->Unit(benchmark::kMillisecond);

void BM_PassesOverLiveEntities(benchmark::State& state) {
    benchents::Setup();
    const auto records = Records(5000);
    CreateAll(records);
    float now = 0.0f;
    const float dt = 1.0f / 30.0f;
    auto frame = [&] {
        now += dt;
        EntityManager::SingletonBeforeUpdate(now, dt);
        EntityManager::SingletonUpdate(now, dt);
        EntityManager::SingletonAfterUpdate(now, dt);
    };
    frame();  // the pass storage is made once, outside the count
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) frame();
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    EntityManager::Shutdown();
}
BENCHMARK(BM_PassesOverLiveEntities)->Unit(benchmark::kMicrosecond);

// Every list ages each frame; with times that do not run out, the walk
// itself is measured.
void BM_CacheAgeing(benchmark::State& state) {
    benchents::Setup();
    EntityManager::SetGlobalCacheTime(eStaticEntity, 1.0e9f);
    for (const std::uint32_t h : CreateAll(Records(5000))) EntityManager::DeleteEntity(h, true);
    EntityManager* statics = EntityManager::GetFactory(eStaticEntity);
    for (auto _ : state) statics->UpdateCacheEntity(1.0f / 30.0f);
    state.counters["cached"] = static_cast<double>(statics->GetCacheNums());
    EntityManager::Shutdown();
}
BENCHMARK(BM_CacheAgeing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
