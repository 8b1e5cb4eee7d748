// A whole six-against-six fight on the fight harness at 30 frames per second
// of fight time: µs per fight (set-up of the twelve fighters included), with
// its frames and hits; the set-up alone; and the steady state of a fight that does not end,
// in ns and heap allocations per frame (allocs/frame) after a warm-up.

#include "AllocationCount.h"

#include "Fight/Harness/FightHarness.h"
#include "Fight/enumFightingLV2.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using fightharness::FightDescription;
using fightharness::FighterDescription;
using fightharness::FightHarness;

constexpr float kFrame = 1.0f / 30.0f;

// All variation comes from the id, so every run builds the same fighters. The interval step is id
// * 7 % 6: id 11 gives 77 % 6 = 5, hence 0.8 + 0.65 = 1.45 s, and id 12 gives 0, hence 0.8 s. Six
// consecutive ids therefore get six different intervals, which spreads the attacks over the
// frames.
FighterDescription Fighter(std::uint64_t id, eCampFlag camp, std::int32_t slot, std::int64_t life) {
    FighterDescription f;
    f.id = id;
    f.camp = camp;
    // Three columns to a row, matching the 2 by 3 grid of SixAgainstSix: slot 4 stands in row 1,
    // column 1.
    f.row = slot / 3;
    f.column = slot % 3;
    f.interval = 0.8f + 0.13f * static_cast<float>((id * 7) % 6);
    f.life = life;
    const auto n = static_cast<std::int32_t>(id % 5);
    f.attributes[eFightingLV2_HPMax] = {8000, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_Attack] = {800 + 60 * n, 100, 0, 0, 0, 20};
    f.attributes[eFightingLV2_Def] = {250 + 30 * n, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_Dodge] = {100 + 10 * n, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_Hit] = {150, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_Crit] = {80 + 15 * n, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_CritDef] = {60, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_DamCut] = {50, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_CritMut] = {3, 0, 0, 0, 0, 0};
    f.attributes[eFightingLV2_StrickBack] = {100, 0, 0, 0, 0, 0};
    return f;
}

FightDescription SixAgainstSix(std::int64_t life) {
    FightDescription d;
    d.rows = 2;
    d.columns = 3;
    d.frame = kFrame;
    d.maxFrames = 1000000;
    d.mods = {0.5f, 0.1f, 0.5f, 0.5f, 1.2f, 1.0f, 1.0f, 1.0f,  1.0f, 0.7f,  1.2f, 500.0f,
              1.1f, 800.0f, 1.05f, 600.0f, 1.5f, 1.0f, 0.5f, 1000.0f, 0.8f, 0.9f, 50.0f};
    // Deck keys 0 to 6 get the same fixed 13 numbers, so the description does not vary between
    // runs.
    for (int deck = 0; deck < 7; ++deck) {
        d.cards[static_cast<eFormulaDeck>(deck)] = {12, 77, 3, 45, 98, 60, 21, 33, 89, 5, 50, 71, 38};
    }
    for (std::int32_t slot = 0; slot < 6; ++slot) {
        // The sides take ids 11 to 16 and 21 to 26, so no id repeats. Ids ten apart agree modulo
        // 5, which gives opposing slots equal attributes; only their intervals differ.
        d.fighters.push_back(Fighter(static_cast<std::uint64_t>(11 + slot), eCamp_Red, slot, life));
        d.fighters.push_back(Fighter(static_cast<std::uint64_t>(21 + slot), eCamp_Bule, slot, life));
    }
    return d;
}

void BM_SixAgainstSix(benchmark::State& state) {
    DebugCustom::EnableLog = false;
    const FightDescription d = SixAgainstSix(6000);
    double frames = 0;
    double hits = 0;
    for (auto _ : state) {
        // The harness is built and destroyed inside the timed loop, so both count towards the time
        // per fight.
        FightHarness h(d);
        h.KeepHits(false);
        if (h.Run() < 0) state.SkipWithError("the fight did not end");
        frames += h.Frames();
        hits += h.HitCount();
        benchmark::DoNotOptimize(h.Outcome());
    }
    // kAvgIterations divides the sum by the iterations: 900 frames over 3 fights are reported as
    // 300.
    state.counters["frames/fight"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["hits/fight"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

// The set-up alone: the engine, the twelve records with every part, the sides
// and the time line.
void BM_SetUp(benchmark::State& state) {
    // Uses the same description as BM_SixAgainstSix, so the difference between the two times is
    // roughly the fighting itself.
    DebugCustom::EnableLog = false;
    const FightDescription d = SixAgainstSix(6000);
    for (auto _ : state) {
        FightHarness h(d);
        benchmark::DoNotOptimize(&h);
    }
}

void BM_SteadyFrame(benchmark::State& state) {
    DebugCustom::EnableLog = false;
    // The huge life keeps the fight from ending while frames are measured; it still fits a signed
    // 32-bit integer.
    const FightDescription d = SixAgainstSix(2000000000);
    FightHarness h(d);
    h.KeepHits(false);
    h.Start(kFrame);
    // 3000 frames are 100 s of fight time, about 68 of the longest intervals. The allocation count
    // is read only afterwards, so set-up and early growth stay out of it.
    for (int i = 0; i < 3000; ++i) h.Step();
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        // A true result means that the fight is over, and later frames would no longer be steady
        // state.
        if (h.Step()) state.SkipWithError("the fight ended");
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(benchalloc::Count() - before),
                                                        benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_SixAgainstSix)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetUp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteadyFrame);

BENCHMARK_MAIN();
