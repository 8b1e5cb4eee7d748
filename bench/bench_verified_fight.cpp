// A verified fight of 1,000 actions (two fighters that hit for 1 and never
// fall, so the run stops at the action cap): one plain simulate() call
// against the same fight through a routine host, one turn per resume with
// frames of 20 ms. Actions per second, and heap allocations per action.

#include "AllocationCount.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CFormularData.h"
#include "Fight/Harness/FightHarness.h"
#include "Stage/core/FrameClock.h"
#include "Stage/routine/RoutineHost.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"
#include "Tervalo/ServerFight/FightSimulation.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/TableCore/TableInstall.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t kSkill = 101;

void InstallSkills() {
    tableinstall::Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "101"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
          {"m_strSkilObjectType", "DiFangDanTi"}, {"m_strAction", "3|5"}, {"m_nNextActID", "0"}}});
    CCharModulusTable::m_instance = nullptr;
}

std::shared_ptr<SVersifyFightCharData> Fighter(int pos, std::int32_t cd) {
    auto f = std::make_shared<SVersifyFightCharData>();
    f->nPosition = static_cast<std::uint8_t>(pos);
    f->lOnlyID = pos;
    f->nHP = f->nMaxHP = f->nBeginHP = 100000;
    f->nCDTime = f->nInitCDTime = f->nTempFightTime = cd;
    f->formulardata = fightharness::MakeRecord(pos, f->nHP);
    for (std::size_t s = 0; s < 4; ++s) {
        auto slot = std::make_shared<CCharSkillOther>();
        if (s == 0) slot->m_nSkillID = kSkill;
        f->formulardata->m_charother->m_lstSkill[s] = slot;
        f->lstSkillData[s] = fightharness::MakeSkill();
    }
    f->lstSkillID[0] = kSkill;
    return f;
}

std::shared_ptr<SVersifyFightData> Record() {
    auto r = std::make_shared<SVersifyFightData>();
    r->lstHero.push_back(Fighter(2, 800));
    r->lstMonster.push_back(Fighter(12, 700));
    return r;
}

const std::vector<std::int32_t> kList{0, 0, 0, 0, -1};

void BM_VerifiedFightWhole(benchmark::State& state) {
    InstallSkills();
    FightInput in;
    in.record = Record();
    in.randList = kList;
    std::int64_t actions = 0;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        const FightOutput out = simulate(in);
        actions += out.nRounds;
        benchmark::DoNotOptimize(out.bWin);
    }
    state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
    state.counters["allocs/action"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before) / static_cast<double>(actions));
}

void BM_VerifiedFightPerTurn(benchmark::State& state) {
    InstallSkills();
    DebugCustom::EnableLogError = false;
    auto record = Record();
    auto draws = std::make_shared<FightRandList>(kList);
    std::int64_t actions = 0;
    std::int64_t frames = 0;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        ServerFightMgrEx mgr(draws);
        stage::FrameClock clock;
        stage::RoutineHost host(clock);
        auto run = std::make_shared<ServerFightRun>(mgr, *draws, record, 10, true, nullptr);
        const auto routine = [](std::shared_ptr<ServerFightRun> r) -> stage::Routine {
            r->Start();
            co_await stage::WaitSeconds{0.01f};
            while (r->Turn()) co_await stage::WaitSeconds{0.01f};
        };
        host.Start(routine(run));
        while (host.Count() > 0) {
            clock.Advance(0.02);
            host.ResumeDue();
            ++frames;
        }
        actions += run->Index();
    }
    DebugCustom::EnableLogError = true;
    state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
    state.counters["frames/fight"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["allocs/action"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before) / static_cast<double>(actions));
}

}  // namespace

BENCHMARK(BM_VerifiedFightWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerifiedFightPerTurn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
