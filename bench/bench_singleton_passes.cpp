// The three frame passes over the registry as the game fills it at start-up:
// time per frame, and heap allocations per frame (which must be zero).

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Core/SingletonName.h"

namespace {

class DummyManager : public Singleton {
public:
    explicit DummyManager(bool autoUpdate) : Singleton(autoUpdate) {}
    void SingletonBeforeUpdate(float t, float dt) override { Touch(t, dt); }
    void SingletonUpdate(float t, float dt) override { Touch(t, dt); }
    void SingletonAfterUpdate(float t, float dt) override { Touch(t, dt); }

private:
    void Touch(float t, float dt) {
        sum_ += t + dt;
        benchmark::DoNotOptimize(sum_);
    }
    float sum_ = 0;
};

float g_hookSum = 0;
void StaticHook(float t, float dt) {
    g_hookSum += t - dt;
    benchmark::DoNotOptimize(g_hookSum);
}

struct Registration {
    const char* name;
    bool autoUpdate;
};

// The start-up registrations, in order, with each manager's flag.
constexpr Registration kRegistry[] = {
    {SingletonName::MouseMgr, false},          {SingletonName::KeyMgr, false},
    {SingletonName::GamePointMgr, true},       {SingletonName::SceneMgr, true},
    {SingletonName::GameMain, true},           {SingletonName::DownLoadHelperManager, true},
    {SingletonName::CSVMgr, true},             {SingletonName::DatablockMgr, false},
    {SingletonName::SoundMgr, true},           {SingletonName::ShaderMgr, false},
    {SingletonName::EffectMgr, true},          {SingletonName::LogicMgr, true},
    {SingletonName::GameRandEventMgr, true},   {SingletonName::SceneAnimationMgr, true},
    {SingletonName::MapPlotMgr, true},         {SingletonName::MsgMgr, true},
    {SingletonName::CutSceneMgr, true},
};

void BM_SingletonFramePasses(benchmark::State& state) {
    const std::uint64_t setupStart = benchalloc::Count();
    SingletonManager::ResetInstance();
    SingletonManager& registry = SingletonManager::GetInstance();
    const FramePassHooks hooks{StaticHook, StaticHook, StaticHook};
    registry.SetResourceManagerFactoryHooks(hooks);
    registry.SetEntityManagerHooks(hooks);
    std::vector<std::unique_ptr<DummyManager>> managers;
    for (const Registration& r : kRegistry) {
        managers.push_back(std::make_unique<DummyManager>(r.autoUpdate));
        registry.AddSingleton(r.name, managers.back().get());
    }

    // Non-zero: shows that the counter sees the allocations of the set-up.
    state.counters["allocs_setup"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - setupStart));

    float now = 0;
    const float elapsed = 1.0f / 30.0f;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        now += elapsed;
        registry.SingletonsBeforeUpdate(now, elapsed);
        registry.SingletonsUpdate(now, elapsed);
        registry.SingletonAfterUpdate(now, elapsed);
    }
    const std::uint64_t allocations = benchalloc::Count() - before;

    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (allocations != 0) state.SkipWithError("the frame passes allocated");

    managers.clear();
    SingletonManager::ResetInstance();
}
BENCHMARK(BM_SingletonFramePasses);

}  // namespace

BENCHMARK_MAIN();
