// One hit of the fight damage engine on 1 and on 6 targets, on the
// coefficient path and on the formula-text path, in ns per call, with the
// heap allocations per hit (allocs/hit). The finished results go into a list
// reserved once, so the count is the engine's own.

#include "AllocationCount.h"

#include "Fight/CFormula.h"
#include "Fight/Harness/FightHarness.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

std::shared_ptr<CFormularData> Fighter(std::int64_t id) {
    auto x = fightharness::MakeRecord(id, 0);
    const std::pair<int, std::int32_t> values[] = {{eFightingLV2_HPMax, 8000}, {eFightingLV2_Attack, 900},
                                                   {eFightingLV2_Def, 300},    {eFightingLV2_Dodge, 120},
                                                   {eFightingLV2_Hit, 150},    {eFightingLV2_Crit, 80},
                                                   {eFightingLV2_CritMut, 3}};
    for (const auto& [attr, v] : values) x->m_lv2->Record(attr).nbase = v;
    return x;
}

void Hit(benchmark::State& state, bool coefficients) {
    DebugCustom::EnableLog = false;
    CFightingLV2::LoadString();
    CFormula engine;
    engine.AddFormular(2, "(攻击S-防御T*0.5)*1.2+13");
    engine.AddFormular(4, "0.3+闪避T/1000");
    const CFormula::Mods mods{0.5f, 0.1f, 0.5f, 0.5f, 1.2f, 1.0f, 1.0f, 1.0f,  1.0f, 0.7f,  1.2f, 500.0f,
                              1.1f, 800.0f, 1.05f, 600.0f, 1.5f, 1.0f, 0.5f, 1000.0f, 0.8f, 0.9f, 50.0f};
    const auto attacker = Fighter(1);
    std::vector<std::shared_ptr<CFormularData>> targets;
    for (int i = 0; i < state.range(0); ++i) targets.push_back(Fighter(10 + i));
    const auto skill = fightharness::MakeSkill();
    const auto tagSkill = fightharness::MakeSkill();
    CFormula::Results results;
    results.reserve(targets.size());
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        results.clear();
        for (const auto& t : targets) t->SetCharAttr(eCharAttr_HP, 1000000);
        attacker->SetCharAttr(eCharAttr_HP, 1000000);
        engine.OnceCalcByLocalVersion(targets, attacker, skill, &results, false, coefficients ? &mods : nullptr,
                                      targets.size() > 1, tagSkill);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["allocs/hit"] = benchmark::Counter(static_cast<double>(benchalloc::Count() - before),
                                                      benchmark::Counter::kAvgIterations);
}

void BM_CoefficientPath(benchmark::State& state) { Hit(state, true); }
void BM_FormulaTextPath(benchmark::State& state) { Hit(state, false); }

}  // namespace

BENCHMARK(BM_CoefficientPath)->Arg(1)->Arg(6);
BENCHMARK(BM_FormulaTextPath)->Arg(1)->Arg(6);

BENCHMARK_MAIN();
