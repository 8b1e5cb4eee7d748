// The screen updater over the real registry's 99 controllers, all 81 rows
// of its tables installed as empty calls and every screen shown: a frame
// with nothing to redraw, and the server clock's one-second step (alerts,
// all 25 clock rows, the save check). Time and heap allocations per call.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <memory>
#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameServerTimeServices.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/GameUIManager.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Time/CServerTime.h"

namespace {

// Scene builds a root node for each registered screen, starts all controllers, and puts empty
// calls into the updater's tables, so that what remains to measure is the updater's own walk over
// them. One benchmark calls UIUpdate::Update directly and the other drives it through the server
// clock. Updater, clock and managers are singletons, so each benchmark needs a live Scene before
// it touches them, and the destructor resets them for the next one.
struct Scene {
    Scene() : fx(Options()) {
        GameKinds::Register();
        fx.MakeNode("ui_game_main");
        // The root nodes are made before InitAllLogicsData, so that each controller can find its
        // screen when it is initialised.
        for (const AllUIRegistration& row : AllUIRegistrations()) {
            fx.MakeNode(std::string("ui_game_main/Module/") + row.root);
        }
        GameState::Rows().hasMainRole = [] { return true; };
        GameLogicManager::GetInstance().InitAllLogicsData();
        AllUIDefines::SetHubInited(true);
        for (const AllUIRegistration& row : AllUIRegistrations()) {
            // A row without a controller, or a controller without a root object, is passed over
            // and not shown.
            if (Logic* logic = GameLogicManager::GetInstance().FindLogicModule(row.number)) {
                if (stage::SceneNode* root = logic->GetRootObj()) root->SetActive(true);
            }
        }
        UIUpdate& u = UIUpdate::Instance();
        const UIUpdateRow::Call empty = [](Logic*, bool) {};
        // Rows are numbered from 1, so these loops start at 1 and include the last row.
        for (std::size_t r = 1; r <= UIUpdate::kRedrawRows; ++r) u.SetRedrawCall(r, empty);
        for (std::size_t r = 1; r <= UIUpdate::kAlertRows; ++r) u.SetAlertCall(r, empty);
        for (std::size_t r = 1; r <= UIUpdate::kClockRows; ++r) u.SetClockCall(r, empty);
        // The test answers true for every controller, so none is held back by it.
        u.SetPendingTipsTest([](Logic&) { return true; });
        CServerTime& clock = CServerTime::Instance();
        clock.SetServices(std::make_shared<GameServerTimeServices>());
        clock.m_bInit = true;
    }
    // The clock and the updater are reset before the managers, and the world goes last, as a
    // member, after this body.
    ~Scene() {
        CServerTime::ResetInstance();
        UIUpdate::ResetInstance();
        UIUpdate::Sources() = UIUpdateSources{};
        Logic::Hub() = LogicHubRows{};
        GameLogicManager::ResetInstance();
        GameUIManager::ResetInstance();
        GameData::ResetInstance();
    }
    static stage::WorldFixture::Options Options() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    stage::WorldFixture fx;
};

void Report(benchmark::State& state, std::uint64_t allocations) {
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_FrameWithoutRedraw(benchmark::State& state) {
    Scene scene;
    UIUpdate& u = UIUpdate::Instance();
    CServerTime& clock = CServerTime::Instance();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Set anew for each iteration, otherwise time added over many frames could reach the step
        // and mix its work into this figure.
        clock.m_curTime = 0.0f;  // stays below the one-second step
        const std::uint64_t before = benchalloc::Count();
        u.Update(0.0f, 1.0f / 30.0f);
        allocations += benchalloc::Count() - before;
    }
    Report(state, allocations);
}
BENCHMARK(BM_FrameWithoutRedraw)->Unit(benchmark::kNanosecond);

void BM_OneSecondStep(benchmark::State& state) {
    Scene scene;
    UIUpdate& u = UIUpdate::Instance();
    std::uint64_t calls = 0;
    // Replaces the empty call that Scene put into row 25, the last clock row, so it has to follow
    // the Scene's construction.
    u.SetClockCall(25, [&calls](Logic*, bool) { ++calls; });
    CServerTime& clock = CServerTime::Instance();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // Asks for the alert pass before each step. It lies outside the allocation count but
        // inside the measured time.
        u.NowUpdateAlert(true);
        const std::uint64_t before = benchalloc::Count();
        clock.RefreshTime_1sec(1.0f);
        allocations += benchalloc::Count() - before;
    }
    Report(state, allocations);
    // A value of 1 means that each step got through to the last clock row once; 0 would show that
    // the rows were not reached.
    state.counters["last_row_runs"] = benchmark::Counter(static_cast<double>(calls) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_OneSecondStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
