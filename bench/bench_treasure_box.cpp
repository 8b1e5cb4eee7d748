// The box opening screen on its shipped document: one frame of its own
// work, the eight column reels of 10 cells each moved along their tracks
// and the price scan under each column, against a plain loop doing the same
// arithmetic on flat arrays. Reports the time and the heap allocations per
// frame.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchLentScreen.h"
#include "AllocationCount.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/TreasureBoxLogic.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/Logic.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/TableCore/TableInstall.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTableFixture.h"

namespace {

constexpr int kColumns = 8;
constexpr int kCells = 10;
// Spacing between neighbouring track points in the plain loop. The price window there, -65 to 40,
// is also 105 wide, so a column of evenly spaced cells passes through it one after another.
constexpr float kHeight = 105.0f;

stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

// Holds the screen together with the world it lives in, for one benchmark run. Members are
// destroyed in reverse order, so fx outlives logic, and the destructor body runs while both still
// exist.
struct BoxScreen {
    stage::WorldFixture fx{UiOptions()};
    TreasureBoxLogic logic;
    std::vector<std::string> texts;

    BoxScreen() {
        // Kinds and views are registered before the template is instantiated; the tables, the box
        // configurations and the lent screen are in place before InitLogic runs.
        stage::UiKinds::Register();
        GameKinds::Register();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_treasurebox.bundle");
        auto tmpl = bundle ? bundle->LoadAsset<stage::NodeTemplate>("ui_TreasureBox") : nullptr;
        if (tmpl) stage::World::GetInstance().Instantiate(*tmpl);
        // The strings "1" to "80" serve as ids for the rows, boxes and items below. The vector is
        // full before the next loop takes references into it, so no reallocation can leave one
        // dangling.
        for (int k = 0; k < kColumns * kCells; ++k) texts.push_back(std::to_string(k + 1));
        std::vector<tableinstall::Cells> rows;
        std::vector<tableinstall::Cells> items;
        // Each box gets ten rows. For k = 23 the row has id 24, box 23 / 10 + 1 = 3, and 23 % 10 +
        // 1 = 4 as both item and price score.
        for (int k = 0; k < kColumns * kCells; ++k) {
            const std::string& box = texts[static_cast<std::size_t>(k / kCells)];
            rows.push_back({{"m_nID", texts[static_cast<std::size_t>(k)]},
                            {"m_nItemID", texts[static_cast<std::size_t>(k % kCells)]},
                            {"m_nBoxID", box},
                            {"m_nCount", "1"},
                            {"m_nPriceScore", texts[static_cast<std::size_t>(k % kCells)]}});
        }
        // Items 1 to 10 cover every m_nItemID used by the box rows.
        for (int k = 0; k < kCells; ++k) items.push_back({{"m_nID", texts[static_cast<std::size_t>(k)]}, {"m_strType", "Material"}});
        tableinstall::Install<CTreasureHouseBoxItemTable, CTreasureHouseBoxItemTableFixture>(rows);
        tableinstall::Install<CItemTable, CItemTableFixture>(items);
        // These ids, 1 to 8, must match the m_nBoxID values in the rows above.
        for (int id = 1; id <= kColumns; ++id) {
            STHouseBoxCfg cfg;
            cfg.nBoxID = id;
            CommonXML::Instance().m_sTHouseCfg.sBox.push_back(cfg);
        }
        // The registry's answer for the box screen alone.
        benchscreens::LendScreen(eUI_TreasureBox, &logic);
        logic.InitLogic("TreasureBox");
        logic.SetVisible(true);
        fx.Step(3);  // the reels start and turn at their own speed
    }
    // The library may call a benchmark function several times while it settles the iteration
    // count, and each call builds a new BoxScreen. Clearing the process-wide state keeps the eight
    // box configurations from piling up in CommonXML.
    ~BoxScreen() {
        benchscreens::ForgetScreens();
        CTreasureHouseBoxItemTable::m_instance = nullptr;
        CItemTable::m_instance = nullptr;
        CommonXML::ResetInstance();
    }
};

void BM_BoxScreenFrame(benchmark::State& state) {
    BoxScreen s;
    std::vector<ScollItemMove*> reels;
    for (int n = 0; n < kColumns; ++n) reels.push_back(s.logic.Reel(n));
    // Read once, so every measured frame advances by the same step; the loop itself never steps
    // the fixture.
    const float dt = s.fx.Clock().UnscaledDeltaTime();
    // Taken after the screen is built and the reels are gathered, which keeps setup allocations
    // out of the count.
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        for (ScollItemMove* reel : reels) reel->OnFrame();
        s.logic.UpdateUI(0.0f, dt);
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations());
    // Rate and invert together give time per frame, held in seconds: 1,000 frames in 0.002 s give
    // 2e-6.
    state.counters["ns_per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(benchalloc::Count() - before) / frames;
    state.counters["cells"] = static_cast<double>(s.logic.ColumnCells(0)->size() * kColumns);
}
BENCHMARK(BM_BoxScreenFrame);

// The same arithmetic on flat arrays: progress, wrap and interpolation of
// every cell, then the first cell inside the price window of each column.
void BM_PlainReelFrame(benchmark::State& state) {
    std::vector<float> progress(static_cast<std::size_t>(kColumns * kCells));
    std::vector<float> y(progress.size());
    // One point more than there are cells, because interpolation from the last segment, at = 9,
    // reads track[10].
    std::vector<float> track(kCells + 1);
    // Runs downwards from 105 * 8 = 840 at point 0 to 105 * -2 = -210 at point 10.
    for (int i = 0; i <= kCells; ++i) track[static_cast<std::size_t>(i)] = kHeight * static_cast<float>(kCells - 2 - i);
    for (std::size_t k = 0; k < progress.size(); ++k) progress[k] = static_cast<float>(k % kCells);
    std::vector<int> price(kColumns);
    // 0.1 of a segment per frame, so a cell moves 10.5 units a frame and goes round the ten
    // segments in about 100 frames.
    const float step = (1.0f / 30.0f) * 3.0f;
    for (auto _ : state) {
        for (std::size_t k = 0; k < progress.size(); ++k) {
            float& p = progress[k];
            p += step;
            const float f = std::floor(p);
            // True once p reaches 10. Subtracting the whole part keeps the fraction, 10.05
            // becoming 0.05, so cells hold their spacing; for that one frame y is the track's
            // start, without interpolation.
            if (f > static_cast<float>(kCells) - 1.0f) {
                p -= f;
                y[k] = track[0];
            } else {
                const std::size_t at = static_cast<std::size_t>(f);
                y[k] = track[at] + (track[at + 1] - track[at]) * (p - f);
            }
        }
        for (int n = 0; n < kColumns; ++n) {
            for (int j = 0; j < kCells; ++j) {
                const float v = y[static_cast<std::size_t>(n * kCells + j)];
                // Both ends count, so cells at exactly 40 and -65 would both qualify; the break
                // lets the lower index win.
                if (v >= -65.0f && v <= 40.0f) {
                    price[static_cast<std::size_t>(n)] = j + 1;
                    break;
                }
            }
        }
        // Makes the results observable, so the optimiser cannot drop the loops that compute them.
        benchmark::DoNotOptimize(y.data());
        benchmark::DoNotOptimize(price.data());
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] = benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainReelFrame);

}  // namespace

BENCHMARK_MAIN();
