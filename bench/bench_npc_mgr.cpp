// The NPC registry's frame: Update over 200 registered NPCs, half standing on
// stub models (made and notified, never loaded) and half without one, five
// marked killed and five made each frame so the count stays. Beside it a
// plain loop over a std::vector of the same NPCs calling the same update and
// erasing the killed. Reports the time per frame and heap allocations per
// frame (those of the five new NPCs and their models included in both).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "BenchStates.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Quests/GameNpcMgr.h"

namespace {

using benchstates::NotifiedModel;

constexpr std::uint64_t kCount = 200;
constexpr std::uint64_t kKilledPerFrame = 5;

void Quiet() {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    ObjectState::ResetToDefaults();
    benchstates::RegisterStayStates({StateID_Born, StateID_Stand, StateID_Idle});
}

std::shared_ptr<CNpc> Made(std::uint64_t uid) {
    auto npc = std::make_shared<CNpc>(uid, false);
    if (uid % 2 == 0) {
        const float i = static_cast<float>(uid % 100);
        npc->m_ent = NotifiedModel(static_cast<std::uint32_t>(uid), 2.0f * std::fmod(i, 10.0f), 2.0f * (i / 10.0f));
    }
    return npc;
}

void Report(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_NpcManagerFrame(benchmark::State& state) {
    Quiet();
    GameNpcMgr::ResetInstance();
    GameNpcMgr& mgr = GameNpcMgr::GetInstance();
    for (std::uint64_t uid = 1; uid <= kCount; ++uid) mgr.Register(Made(uid));
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    std::uint64_t next = kCount + 1;
    std::uint64_t oldest = 1;
    // One warm frame: the working lists reach their size.
    mgr.Update(clock.Time(), clock.DeltaTime());
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        for (std::uint64_t k = 0; k < kKilledPerFrame; ++k) mgr.RemoveNpc(oldest++);
        mgr.Update(clock.Time(), clock.DeltaTime());
        for (std::uint64_t k = 0; k < kKilledPerFrame; ++k) mgr.Register(Made(next++));
    }
    Report(state, benchalloc::Count() - before);
    mgr.CleanUp(false);
    GameNpcMgr::ResetInstance();
}
BENCHMARK(BM_NpcManagerFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainNpcVectorFrame(benchmark::State& state) {
    Quiet();
    std::vector<std::shared_ptr<CNpc>> npcs;
    for (std::uint64_t uid = 1; uid <= kCount; ++uid) npcs.push_back(Made(uid));
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    std::uint64_t next = kCount + 1;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        for (std::uint64_t k = 0; k < kKilledPerFrame; ++k) npcs[k]->beKilled = true;
        for (const auto& n : npcs) {
            if (n->GetEntity() && n->IsBiologyNotified()) n->Update(clock.Time(), clock.DeltaTime());
        }
        npcs.erase(std::remove_if(npcs.begin(), npcs.end(),
                                  [](const std::shared_ptr<CNpc>& n) {
                                      if (!n->Killed()) return false;
                                      n->Destroy();
                                      return true;
                                  }),
                   npcs.end());
        for (std::uint64_t k = 0; k < kKilledPerFrame; ++k) npcs.push_back(Made(next++));
    }
    Report(state, benchalloc::Count() - before);
    for (const auto& n : npcs) n->Destroy();
}
BENCHMARK(BM_PlainNpcVectorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
