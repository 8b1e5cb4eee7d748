// The entity manager at scale: creating and releasing 10,000 entities that
// are served again from the per-resource cache; the three frame passes over
// 5,000 live entities (time and heap allocations per frame); and the ageing
// of a cache holding 5,000 entities.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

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

// A static entity whose object is there from the start, so the manager's
// own work is what is measured and no resource is fetched.
class LoadedEntity : public StaticEntity {
public:
    LoadedEntity(std::uint32_t h, EntityInitNotify n, std::shared_ptr<EntityBaseInfo> info)
        : StaticEntity(h, std::move(n), eStaticEntity, std::move(info)) {
        m_bNeedLoadResource = false;
        m_Object = stage::NodeRef(stage::World::GetInstance().CreateNode("bench"));
    }
};

class LoadedFactory : public EntityManager {
public:
    LoadedFactory() : EntityManager(eStaticEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override {
        if (!info || uHandle == 0) return nullptr;
        return std::make_shared<LoadedEntity>(uHandle, std::move(notify), std::move(info));
    }
};

void Setup() {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    stage::World::ResetInstance();
    EntityParentSingleton::ResetInstance();
    EntityManager::ResetToDefaults();
    EntityManager::AddFactory(std::make_shared<LoadedFactory>());
}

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
    Setup();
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
    Setup();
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
    Setup();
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
