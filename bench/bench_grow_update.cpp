// The crop manager's frame pass: 8 crops (the main role's plots) and 500 (a
// stress case), each on a stub model (made and notified, never loaded), the
// main role standing among them so that the name-plate check measures every
// crop that wants its plate. Against it, a plain loop over a vector calling
// the same crop update. Reports ns per pass and the heap allocations per
// pass in steady state.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "BenchStates.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/LifeSkills/CGrow.h"
#include "Tervalo/LifeSkills/GameGrowMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

using benchstates::NotifiedModel;

void Quiet() {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
}

// The crops on stub models in a ring of radius 3 to 12 around the origin;
// every other one wants its plate (and its flag is cleared each pass so the
// check keeps measuring).
std::vector<std::shared_ptr<CGrow>> MakeCrops(GameGrowMgr& mgr, int count) {
    std::vector<std::shared_ptr<CGrow>> crops;
    for (int i = 0; i < count; ++i) {
        auto crop = mgr.Create(0, GameGrowMgr::UidOfPlot(i));
        const float r = 3.0f + static_cast<float>(i % 10);
        crop->m_ent = NotifiedModel(static_cast<std::uint32_t>(5000 + i), r, static_cast<float>(i % 3));
        crop->NeedShowGrowName(i % 2 == 0);
        crops.push_back(crop);
    }
    return crops;
}

void BM_GrowManagerPass(benchmark::State& state) {
    Quiet();
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    role->m_ent = NotifiedModel(4999, 0.0f, 0.0f);
    GameGrowMgr mgr;
    const auto crops = MakeCrops(mgr, static_cast<int>(state.range(0)));
    mgr.Update(0.0f, 0.016f);  // warm: the working lists have their room
    std::uint64_t allocations = 0;
    std::uint64_t passes = 0;
    float t = 0.0f;
    for (auto _ : state) {
        for (const auto& c : crops) c->m_bShowHUD = false;
        const std::uint64_t before = benchalloc::Count();
        mgr.Update(t, 0.016f);
        allocations += benchalloc::Count() - before;
        ++passes;
        t += 0.016f;
    }
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(passes));
    mgr.CleanUp(true);
    role->Destroy();
    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}
BENCHMARK(BM_GrowManagerPass)->Arg(8)->Arg(500);

// The same crop update called from a plain loop over a vector.
void BM_PlainCropLoop(benchmark::State& state) {
    Quiet();
    GameGrowMgr mgr;
    const auto crops = MakeCrops(mgr, static_cast<int>(state.range(0)));
    std::uint64_t allocations = 0;
    std::uint64_t passes = 0;
    float t = 0.0f;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (const auto& c : crops) {
            if (c->GetEntity() && c->IsBiologyNotified()) c->Update(t, 0.016f);
        }
        allocations += benchalloc::Count() - before;
        ++passes;
        t += 0.016f;
    }
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(passes));
    mgr.CleanUp(true);
}
BENCHMARK(BM_PlainCropLoop)->Arg(8)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
