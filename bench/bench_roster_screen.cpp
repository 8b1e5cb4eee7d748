// The roster screen on its shipped document: Refresh over a roster of 300
// heroes whose order changes between refreshes (the six state lists, the
// sort with the main hero first, the cells kept and re-bound to the order),
// beside a plain reference that sorts the same 300 records by the same keys
// into a flat array. Reports the time per refresh.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "Stage/assets/BundleFile.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Records/S_Hero.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

constexpr int kHeroes = 300;
constexpr std::array<std::int32_t, 5> kStates{eHS_Fight, eHS_Normal, eHS_Dead, eHS_Experience, eHS_WaitPickUp};

stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

struct Roster {
    stage::WorldFixture fx{UiOptions()};
    HeroLogic logic;
    std::vector<std::shared_ptr<CHero>> heroes;

    Roster() {
        stage::UiKinds::Register();
        GameKinds::Register();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_hero.bundle");
        auto tmpl = bundle ? bundle->LoadAsset<stage::NodeTemplate>("ui_Hero") : nullptr;
        if (tmpl) stage::World::GetInstance().Instantiate(*tmpl);
        auto table = std::make_shared<CHeroTable>();
        auto row = std::make_shared<CHeroPair>();
        row->m_nID = 2;
        row->m_nCamp = 1;
        table->m_dic.Set(2, row);
        table->m_lst.push_back(row);
        CHeroTable::m_instance = table;
        for (int i = 0; i < kHeroes; ++i) {
            S_Hero r;
            r.dwOnlyID = 1000 + i;
            r.nID = 2;
            r.bState = kStates[static_cast<std::size_t>(i) % kStates.size()];
            r.nQuality = i % 5;
            r.nStarLevel = i % 3;
            r.ustLevel = 1 + i % 40;
            r.bMainRole = i == 7;
            heroes.push_back(GameHeroMgr::Instance().AddHero(&r, r.bState));
        }
        logic.InitLogic("Hero");
        logic.SetVisible(true);
    }
    ~Roster() {
        GameHeroMgr::ResetInstance();
        HeroData::ResetInstance();
        CHeroTable::m_instance = nullptr;
    }
    // A few heroes change quality, so the order moves between refreshes.
    void Shuffle(int round) {
        for (int k = 0; k < 10; ++k) {
            CHero& h = *heroes[static_cast<std::size_t>((round * 37 + k * 29) % kHeroes)];
            h.SetQuality((h.GetQuality() + 1) % 5);
        }
    }
};

void BM_RosterRefresh(benchmark::State& state) {
    Roster roster;
    int round = 0;
    for (auto _ : state) {
        roster.Shuffle(++round);
        roster.logic.Refresh();
        benchmark::DoNotOptimize(roster.logic.ShowHero().Count());
    }
    state.counters["cells"] = static_cast<double>(roster.logic.ShowHero().Count());
}
BENCHMARK(BM_RosterRefresh)->Unit(benchmark::kMicrosecond);

// The same records by the same keys: state group, then quality, star and
// level descending, then only id; the main hero first in its group.
struct Plain {
    int group;
    std::int32_t quality, star, level;
    std::int64_t id;
    bool main;
};

void BM_PlainRosterSort(benchmark::State& state) {
    std::vector<Plain> records;
    for (int i = 0; i < kHeroes; ++i)
        records.push_back({i % 5, i % 5, i % 3, 1 + i % 40, 1000 + i, i == 7});
    int round = 0;
    std::vector<std::int64_t> order(kHeroes);
    for (auto _ : state) {
        ++round;
        for (int k = 0; k < 10; ++k) {
            Plain& p = records[static_cast<std::size_t>((round * 37 + k * 29) % kHeroes)];
            p.quality = (p.quality + 1) % 5;
        }
        std::vector<Plain> sorted = records;
        std::sort(sorted.begin(), sorted.end(), [](const Plain& a, const Plain& b) {
            if (a.group != b.group) return a.group < b.group;
            if (a.main != b.main) return a.main;
            if (a.quality != b.quality) return a.quality > b.quality;
            if (a.star != b.star) return a.star > b.star;
            if (a.level != b.level) return a.level > b.level;
            return a.id < b.id;
        });
        for (std::size_t i = 0; i < sorted.size(); ++i) order[i] = sorted[i].id;
        benchmark::DoNotOptimize(order.data());
    }
}
BENCHMARK(BM_PlainRosterSort)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
