// The pet registry's frame: Update over 8 and over 100 pets standing on stub
// models (made and notified, never loaded), one pet marked killed and one
// made each frame so the count stays; and the nearest-pet search over 100
// pets. Each beside a plain std::vector loop doing the same walk, removal
// and distance test. Reports the time per frame and heap allocations per
// frame (those of the frame with its one new pet: the creature and its stub
// model).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "BenchStates.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/CPet.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Pets/GamePetMgr.h"

namespace {

using benchstates::NotifiedModel;

void Quiet() {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    ObjectState::ResetToDefaults();
    benchstates::RegisterStayStates({StateID_Born, StateID_Stand, StateID_Idle});
}

void Place(GamePetMgr& mgr, std::uint64_t uid) {
    auto pet = mgr.Create(uid);
    const float i = static_cast<float>(uid % 100);
    pet->m_ent = NotifiedModel(static_cast<std::uint32_t>(uid), 2.0f * std::fmod(i, 10.0f), 2.0f * (i / 10.0f));
}

void Report(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_PetManagerFrame(benchmark::State& state) {
    Quiet();
    const auto count = static_cast<std::uint64_t>(state.range(0));
    GamePetMgr::ResetInstance();
    GamePetMgr& mgr = GamePetMgr::GetInstance();
    for (std::uint64_t uid = 1; uid <= count; ++uid) Place(mgr, uid);
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    std::uint64_t next = count + 1;
    std::uint64_t oldest = 1;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        mgr.RemovePet(oldest++);
        mgr.Update(clock.Time(), clock.DeltaTime());
        mgr.UpdateAfter(clock.Time(), clock.DeltaTime());
        Place(mgr, next++);
    }
    Report(state, benchalloc::Count() - before);
    mgr.CleanUp(false);
    GamePetMgr::ResetInstance();
}
BENCHMARK(BM_PetManagerFrame)->Arg(8)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same frame as plain data: walk, mark, erase one, append one.
struct PlainPet {
    std::uint64_t uid;
    float x, z;
    bool killed;
    float time;
};

void BM_PlainVectorFrame(benchmark::State& state) {
    const auto count = static_cast<std::uint64_t>(state.range(0));
    std::vector<PlainPet> pets;
    for (std::uint64_t uid = 1; uid <= count; ++uid) pets.push_back({uid, 0.0f, 0.0f, false, 0.0f});
    std::uint64_t next = count + 1;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        pets.front().killed = true;
        for (PlainPet& p : pets) p.time += 1.0f / 30.0f;
        pets.erase(std::remove_if(pets.begin(), pets.end(), [](const PlainPet& p) { return p.killed; }), pets.end());
        pets.push_back({next++, 0.0f, 0.0f, false, 0.0f});
        benchmark::DoNotOptimize(pets.data());
    }
    Report(state, benchalloc::Count() - before);
}
BENCHMARK(BM_PlainVectorFrame)->Arg(8)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_NearestPet(benchmark::State& state) {
    Quiet();
    GamePetMgr::ResetInstance();
    GamePetMgr& mgr = GamePetMgr::GetInstance();
    for (std::uint64_t uid = 1; uid <= 100; ++uid) Place(mgr, uid);
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) benchmark::DoNotOptimize(mgr.GetNearestBiology(9.1f, 9.3f, 25.0f));
    Report(state, benchalloc::Count() - before);
    mgr.CleanUp(false);
    GamePetMgr::ResetInstance();
}
BENCHMARK(BM_NearestPet);

void BM_PlainNearest(benchmark::State& state) {
    std::vector<PlainPet> pets;
    for (std::uint64_t uid = 1; uid <= 100; ++uid) {
        const float i = static_cast<float>(uid % 100);
        pets.push_back({uid, 2.0f * std::fmod(i, 10.0f), 2.0f * (i / 10.0f), false, 0.0f});
    }
    for (auto _ : state) {
        const PlainPet* best = nullptr;
        float bound = 25.0f;
        for (const PlainPet& p : pets) {
            const float d = (p.x - 9.1f) * (p.x - 9.1f) + (p.z - 9.3f) * (p.z - 9.3f);
            if (!p.killed && d < bound) {
                best = &p;
                bound = d;
            }
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_PlainNearest);

}  // namespace

BENCHMARK_MAIN();
