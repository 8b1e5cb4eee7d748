// A verified fight of 1,000 actions (two fighters that hit for 1 and never
// fall, so the run stops at the action cap): one plain simulate() call
// against the same fight through a routine host, one turn per resume with
// frames of 20 ms. Actions per second, and heap allocations per action.
//
// Reading a described verified fight (fightsim --verified's own work before
// the fight: the JSON, the skill, status, secret and item rows and the
// coefficient row made the process's tables), in µs; and fightsim itself
// replaying tests/fixtures/verified/counter.json as a process, start to exit,
// in ms.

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
#include "Tervalo/ServerFight/VerifiedFightDescription.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "TervaloUtil/TableCore/TableInstall.h"
#include "Utilites/Logging/DebugCustom.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <memory>
#include <span>
#include <string>
#include <vector>

// POSIX leaves this declaration to the program. It stands outside the unnamed namespace because
// inside it would name a different variable.
extern char** environ;

namespace {

// Must equal the m_nID text of the row in InstallSkills, since the fighters refer to the skill by
// this number.
constexpr std::int64_t kSkill = 101;

// Gives the process a skill table with the single skill both fighters use. Each fight benchmark
// calls it first, as another benchmark in the same process may have installed its own tables.
void InstallSkills() {
    tableinstall::Install<CSkillTable, CSkillTableFixture>(
        {{{"m_nID", "101"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
          {"m_strSkilObjectType", "DiFangDanTi"}, {"m_strAction", "3|5"}, {"m_nNextActID", "0"}}});
    // Drops a coefficient table left by an earlier benchmark, so both fight benchmarks start from
    // the same state in whatever order they run.
    CCharModulusTable::m_instance = nullptr;
}

// Builds one side's fighter. The position doubles as its unique id and must fit in eight bits; cd
// fills the current, initial and temporary time fields alike, so the fighter starts with no offset
// between them.
std::shared_ptr<SVersifyFightCharData> Fighter(int pos, std::int32_t cd) {
    auto f = std::make_shared<SVersifyFightCharData>();
    f->nPosition = static_cast<std::uint8_t>(pos);
    f->lOnlyID = pos;
    // With hits of 1, 1,000 actions can take at most 1,000 of these 100,000 points, so the action
    // cap ends the fight before anyone falls.
    f->nHP = f->nMaxHP = f->nBeginHP = 100000;
    f->nCDTime = f->nInitCDTime = f->nTempFightTime = cd;
    f->formulardata = fightharness::MakeRecord(pos, f->nHP);
    // All four slots get their own objects, but only slot 0 carries a skill id. The loop writes
    // through formulardata, which therefore has to be set first.
    for (std::size_t s = 0; s < 4; ++s) {
        auto slot = std::make_shared<CCharSkillOther>();
        if (s == 0) slot->m_nSkillID = kSkill;
        f->formulardata->m_charother->m_lstSkill[s] = slot;
        f->lstSkillData[s] = fightharness::MakeSkill();
    }
    // The id is held here as well as in slot 0 of m_lstSkill; the two must be changed together.
    f->lstSkillID[0] = kSkill;
    return f;
}

// One fighter a side, at positions 2 and 12, with different cooldowns of 800 and 700.
std::shared_ptr<SVersifyFightData> Record() {
    auto r = std::make_shared<SVersifyFightData>();
    r->lstHero.push_back(Fighter(2, 800));
    r->lstMonster.push_back(Fighter(12, 700));
    return r;
}

// Shared by both fight benchmarks, so the whole run and the turn-by-turn run are given the same
// draws.
const std::vector<std::int32_t> kList{0, 0, 0, 0, -1};

void BM_VerifiedFightWhole(benchmark::State& state) {
    InstallSkills();
    // The input is built once and passed to every simulate() call, so the loop times the fight and
    // not the making of its record.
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
    // Total allocations over total actions: three fights of 1,000 actions with 6,000 allocations
    // give 2.
    state.counters["allocs/action"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before) / static_cast<double>(actions));
}

void BM_VerifiedFightPerTurn(benchmark::State& state) {
    InstallSkills();
    DebugCustom::EnableLogError = false;
    auto record = Record();
    // The draws and the record are shared by all iterations, while the manager, clock, host and
    // run are made afresh for each fight. Their construction is therefore part of the measured
    // time and allocations.
    auto draws = std::make_shared<FightRandList>(kList);
    std::int64_t actions = 0;
    std::int64_t frames = 0;
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        ServerFightMgrEx mgr(draws);
        stage::FrameClock clock;
        stage::RoutineHost host(clock);
        auto run = std::make_shared<ServerFightRun>(mgr, *draws, record, 10, true, nullptr);
        // The run is taken by value, so the coroutine frame holds its own reference across
        // suspensions. The lambda captures nothing, because captures would live in the closure
        // object and not in the frame.
        const auto routine = [](std::shared_ptr<ServerFightRun> r) -> stage::Routine {
            r->Start();
            co_await stage::WaitSeconds{0.01f};
            while (r->Turn()) co_await stage::WaitSeconds{0.01f};
        };
        host.Start(routine(run));
        // Each 20 ms step outlasts the 10 ms wait, so the routine is due on every frame and plays
        // one turn per resume. The host's count falls to zero when Turn() returns false and the
        // routine ends.
        while (host.Count() > 0) {
            clock.Advance(0.02);
            host.ResumeDue();
            ++frames;
        }
        // Readable after the routine has finished because the local pointer still owns the run.
        actions += run->Index();
    }
    DebugCustom::EnableLogError = true;
    state.counters["actions/s"] = benchmark::Counter(static_cast<double>(actions), benchmark::Counter::kIsRate);
    // Divides by the iteration count: 3,003 frames over three fights show as 1,001.
    state.counters["frames/fight"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["allocs/action"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before) / static_cast<double>(actions));
}

// A description with every kind of row: two skills, three statuses, three
// secrets, four fighters and the coefficient row.
constexpr std::string_view kDescription = R"({
  "randList": [58, 13, 76, 31, 94, 40, 7, 69, 22, 85, 47, 3, 61, 36, 90, 18, 72, 54, 9, 81, 27, 65, -1],
  "mods": [0.6, 0.12, 0.45, 0.55, 1.15, 1.1, 1.0, 1.0, 1.0, 0.75, 1.3, 450.0, 1.2, 700.0, 1.1,
           550.0, 1.4, 1.2, 0.6, 900.0, 0.85, 0.95, 40.0],
  "skills": [{"id": 101, "child": "DaoFa", "object": "DiFangDanTi", "actions": "3"},
             {"id": 102, "child": "YiLiao", "object": "WoFangDanTi", "actions": "3"}],
  "statuses": [{"id": 341, "lv2": "Def#-90", "max": 1, "special": "SecretZhongDu"},
               {"id": 342, "good": true, "lv2": "Attack#200", "max": 9},
               {"id": 343, "good": true, "lv2": "Def#150", "max": 3}],
  "secrets": [{"id": 20, "active": "UseSkill", "effect": "341", "cancel": 2, "repeat": true},
              {"id": 21, "active": "TeamBeAttack", "effect": "342"},
              {"id": 22, "active": "HeroHP", "need": 70, "effect": "343", "targetState": true}],
  "fighters": [{"pos": 1, "hp": 6000, "cd": 1000, "skills": [101], "defSecret": {"id": 22}, "attrs": {"3": 700}},
               {"pos": 2, "hp": 5000, "cd": 500, "skills": [102], "secret": {"slot": 0, "id": 20}},
               {"pos": 3, "hp": 5000, "cd": 900, "skills": [101], "defSecret": {"id": 21}},
               {"pos": 11, "hp": 12000, "cd": 1500, "skills": [101], "attrs": {"3": 1500}}]
})";

// Each pass parses the same text into a new FightInput, so nothing read before is reused from it.
// Error logging is off during the loop and on again afterwards.
void BM_ReadVerifiedFight(benchmark::State& state) {
    DebugCustom::EnableLogError = false;
    for (auto _ : state) {
        FightInput in;
        std::string error;
        // A failed read turns the result into an error carrying the reader's own message, in place
        // of a timing.
        if (!ReadVerifiedFight(kDescription, in, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(in.record.get());
    }
    DebugCustom::EnableLogError = true;
}

// fightsim as a user runs it: spawned, its output thrown away, waited for.
void BM_FightsimProcess(benchmark::State& state) {
    const std::string program = TERVALO_FIGHTSIM;
    const std::string fight = std::string(TERVALO_SOURCE_DIR) + "/tests/fixtures/verified/counter.json";
    // posix_spawn wants a null-terminated array of mutable pointers, hence the casts and the final
    // nullptr. The pointers refer into program and fight, which must outlive the loop.
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--verified"),
                            const_cast<char*>(fight.c_str()), nullptr};
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        // Descriptors 1 and 2 of the child go to /dev/null. The action list is needed only during
        // the spawn call, so it can be destroyed before the child has finished.
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        // The order of the tests matters: after a failed spawn waitpid is not reached with pid
        // still -1, which would mean any child, and WEXITSTATUS has a meaning only once WIFEXITED
        // holds. The wait also reaps the child and puts its whole run inside the measured time.
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("fightsim did not replay the fight");
            // SkipWithError does not leave a range-based loop by itself.
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_ReadVerifiedFight)->Unit(benchmark::kMicrosecond);
// Wall-clock time is used because this process mostly sleeps in waitpid, and its own processor
// time would leave out the child's work.
BENCHMARK(BM_FightsimProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_VerifiedFightWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VerifiedFightPerTurn)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
