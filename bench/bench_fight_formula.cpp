// One hit of the fight damage engine on 1 and on 6 targets, on the
// coefficient path and on the formula-text path, in ns per call, with the
// heap allocations per hit (allocs/hit). The finished results go into a list
// reserved once, so the count is the engine's own.
//
// One hit of the verified fight's formulas on 3 targets
// (BM_ServerFightOnce), beside a plain reference that evaluates the same
// float chain on flat arrays of attribute totals (BM_ServerFightFlatReference):
// the ratio of the two is the cost of reading the fighters' records.

#include "AllocationCount.h"

#include "Fight/CFormula.h"
#include "Fight/Harness/FightHarness.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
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

// ---- the verified fight ------------------------------------------------------------------

const std::vector<float> kWorldMods{0.6f, 0.12f, 0.45f, 0.55f, 1.15f, 1.1f, 1.0f, 1.0f, 1.0f, 0.75f, 1.3f, 450.0f,
                                    1.2f, 700.0f, 1.1f, 550.0f, 1.4f, 1.2f, 0.6f, 900.0f, 0.85f, 0.95f, 40.0f};
constexpr std::array<std::int32_t, 8> kNumbers{10, 37, 90, 95, 3, 61, 2, 88};

// The server's list, cycled.
class CycledNumbers : public IFightDraws {
public:
    std::int32_t GetFightRandMod(bool b100, std::int32_t, eFightDraw) override {
        const std::int32_t v = kNumbers[m_index++ % kNumbers.size()];
        return b100 ? v % 100 : v;
    }

private:
    std::size_t m_index = 0;
};

std::shared_ptr<SVersifyFightCharData> WorldFighter(std::int64_t id) {
    auto f = std::make_shared<SVersifyFightCharData>();
    f->lOnlyID = id;
    f->nHP = f->nMaxHP = 1000000;
    f->formulardata = Fighter(id);
    f->lstSkillData[0] = fightharness::MakeSkill();
    f->lstSkillData[0]->m_lv2->Record(eFightingLV2_Attack).nbase = 50;
    return f;
}

// What a hit leaves in a result: its figure and its marks. A hit reads a
// miss marked before, so each round starts unmarked; the status places and
// lists, which a hit never touches, are not rebuilt, as the reference builds
// no result at all.
void ClearOutcome(SVersifyFightResult& r) {
    r.nTargetValue = 0;
    r.bMiss = 0;
    r.bWard = 0;
    r.bCriticalHit = false;
    r.bStrike = false;
}

void BM_ServerFightOnce(benchmark::State& state) {
    DebugCustom::EnableLog = false;
    ServerFightMgrEx mgr(std::make_shared<CycledNumbers>());
    const auto attacker = WorldFighter(1);
    ServerFightMgrEx::Fighters targets;
    for (int i = 0; i < 3; ++i) targets.push_back(WorldFighter(10 + i));
    SVersifyFightDetail detail;
    for (int i = 0; i < 3; ++i) detail.lstResult.push_back(std::make_shared<SVersifyFightResult>());
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        for (const auto& r : detail.lstResult) ClearOutcome(*r);
        mgr.OnceCalcByServerFight(attacker.get(), targets, &detail, &kWorldMods, true, false, false);
        benchmark::DoNotOptimize(detail.lstResult[2]->nTargetValue);
    }
    state.counters["allocs/hit"] = benchmark::Counter(static_cast<double>(benchalloc::Count() - before),
                                                      benchmark::Counter::kAvgIterations);
}

// The attribute totals a hit reads, per fighter: attack, defence, hit,
// dodge, crit, crit defence, pierce, guard, crit multiplier, and the
// per-mille rates hit, dodge, crit, crit defence, pierce, guard.
enum Flat : std::size_t { kAtt, kDef, kHit, kDodge, kCrit, kCritDef, kPierce, kGuard, kCritMut, kHitPer, kDodgePer,
                          kCritPer, kCritDefPer, kPiercePer, kGuardPer, kFlatCount };
using FlatFighter = std::array<float, kFlatCount>;

float FlatCurve(float d, float e, float k) {
    const float p = static_cast<float>(std::pow(static_cast<double>(d), static_cast<double>(e)));
    return p / (k + p);
}
float FlatLimit(float v, float lo, float hi) { return v > hi ? hi : (v < lo ? lo : v); }

// The same chain as the verified fight's regular hit, on plain numbers.
std::int32_t FlatHit(const FlatFighter& a, const FlatFighter& t, const std::vector<float>& m, std::size_t& next) {
    const auto draw = [&next] { return kNumbers[next++ % kNumbers.size()] % 100; };
    float rate = a[kHit] >= t[kDodge] ? a[kHitPer] + FlatCurve(a[kHit] - t[kDodge], m[10], m[11])
                                      : a[kHitPer] - FlatCurve(t[kDodge] - a[kHit], m[10], m[11]);
    rate = (rate - t[kDodgePer]) + 0.98f;
    rate = rate > 1.0f ? 1.0f : (rate > 0.4f ? rate : 0.4f);
    if (stage::FloatToInt32(rate * 100.0f) < draw()) return 0;
    const std::int32_t r1 = draw();
    float floor = a[kAtt] * m[1];
    if (floor < 1.0f) floor = 1.0f;
    float base = floor + (a[kAtt] - t[kDef] * m[0]);
    if (base < floor) base = floor;
    float g = a[kPierce] <= t[kGuard] ? t[kGuardPer] + FlatCurve(t[kGuard] - a[kPierce], m[14], m[15])
                                      : t[kGuardPer] - FlatCurve(a[kPierce] - t[kGuard], m[14], m[15]);
    g = g - a[kPiercePer];
    const float poJi = FlatLimit(-g, -0.8f, 0.8f);
    const float parry = FlatLimit(g, 0.0f, 0.8f);
    const std::int32_t r2 = draw();
    float c = a[kCritPer];
    c = a[kCrit] >= t[kCritDef] ? c + FlatCurve(a[kCrit] - t[kCritDef], m[12], m[13])
                                : c - FlatCurve(t[kCritDef] - a[kCrit], m[12], m[13]);
    c = c - t[kCritDefPer];
    const bool critical = r2 < stage::FloatToInt32(FlatLimit(c, 0.0f, 0.8f) * 100.0f);
    const bool parried = !critical && draw() < stage::FloatToInt32(parry * 100.0f);
    float scale = poJi * m[2] + FlatLimit(c, -0.8f, 0.8f) * m[3];
    scale = (0.0f - m[18] * 0.0f) / m[19] + scale;
    if (scale < -0.9f) scale = -0.9f;
    const float spread = static_cast<float>(r1 % 11 + 95) / 100.0f;
    float damage = m[5] * (1.0f * ((spread * (base * 1.0f)) * (scale + 1.0f)));
    if (critical) damage = damage * (FlatCurve(a[kCritMut], m[21], m[22]) * m[16] + 2.0f);
    if (parried) damage = damage / (parry * m[17] + 2.0f);
    damage = damage * m[9];
    return stage::FloatToInt32(damage < 1.0f ? 1.0f : damage);
}

void BM_ServerFightFlatReference(benchmark::State& state) {
    FlatFighter one{};
    one[kAtt] = 950.0f;
    one[kDef] = 320.0f;
    one[kHit] = 150.0f;
    one[kDodge] = 120.0f;
    one[kCrit] = 80.0f;
    one[kCritDef] = 60.0f;
    one[kPierce] = 40.0f;
    one[kGuard] = 50.0f;
    one[kCritMut] = 3.0f;
    const std::array<FlatFighter, 3> targets{one, one, one};
    std::size_t next = 0;
    for (auto _ : state) {
        for (const FlatFighter& t : targets) benchmark::DoNotOptimize(FlatHit(one, t, kWorldMods, next));
    }
}

void BM_CoefficientPath(benchmark::State& state) { Hit(state, true); }
void BM_FormulaTextPath(benchmark::State& state) { Hit(state, false); }

}  // namespace

BENCHMARK(BM_CoefficientPath)->Arg(1)->Arg(6);
BENCHMARK(BM_FormulaTextPath)->Arg(1)->Arg(6);
BENCHMARK(BM_ServerFightOnce);
BENCHMARK(BM_ServerFightFlatReference);

BENCHMARK_MAIN();
