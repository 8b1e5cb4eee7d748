// Binding the screen views on their shipped documents: all 99 views with
// every screen loaded together, and the largest view (HeroDetailUI, 284
// widgets) with its screen alone. Time and heap allocations per bind; taking
// the views off again is not measured.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Stage/assets/BundleFile.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/UiKinds.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Screens/eAllUIs.h"

namespace {

// Returns null when the bundle or its asset cannot be loaded. The first four characters of the
// name are dropped, so a name eUI_HeroDetail gives the asset ui_HeroDetail in
// ui_herodetail.bundle; a name shorter than four would throw.
stage::SceneNode* LoadScreen(stage::World& world, std::int32_t screen) {
    const std::string entry = "ui_" + AllUIsName(screen).substr(4);
    std::string file = entry;
    // Only the file name is lowered, the asset keeps its case. The unsigned char cast matters
    // because tolower is undefined for negative values other than EOF.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / (file + ".bundle"));
    auto doc = bundle ? bundle->LoadAsset<stage::NodeTemplate>(entry) : nullptr;
    return doc ? world.Instantiate(*doc) : nullptr;
}

struct Screen {
    const ScreenViewType* type;
    stage::SceneNode* root;
};

// Needs at least one screen, as binds is a divisor, and a non-null root in each, as roots are
// dereferenced unchecked.
void Bind(benchmark::State& state, const std::vector<Screen>& screens, stage::World& world) {
    std::uint64_t allocations = 0;
    std::vector<ScreenView*> views(screens.size());
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (std::size_t i = 0; i < screens.size(); ++i) views[i] = screens[i].type->attach(*screens[i].root);
        // Summed around the attach loop alone, which keeps allocations made by the teardown out of
        // the count.
        allocations += benchalloc::Count() - before;
        benchmark::DoNotOptimize(views.data());
        state.PauseTiming();
        for (ScreenView* v : views) world.Destroy(v);
        // Flushed within the pause, so that the destroys are neither timed nor left pending when
        // the next iteration attaches to the same roots.
        world.FlushDestroys();
        state.ResumeTiming();
    }
    const double binds = static_cast<double>(state.iterations()) * static_cast<double>(screens.size());
    state.SetItemsProcessed(static_cast<std::int64_t>(binds));
    state.counters["allocs_per_bind"] = benchmark::Counter(static_cast<double>(allocations) / binds);
    // The inverted rate is seconds per bind: 990 binds in 0.0099 s give 0.00001, which the console
    // prints with a micro prefix.
    state.counters["us_per_bind"] =
        benchmark::Counter(binds, benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

void BM_BindAllViewsLoadedTogether(benchmark::State& state) {
    stage::WorldFixture fx;
    stage::UiKinds::Register();
    // Indexed by screen number; slot 0 stays null because loading starts at 1.
    std::vector<stage::SceneNode*> roots(eUI_SelectServer + 1, nullptr);
    for (std::int32_t n = 1; n <= eUI_SelectServer; ++n) roots[n] = LoadScreen(fx.GetWorld(), n);
    std::vector<Screen> screens;
    for (const ScreenViewType& t : ScreenViews::All()) screens.push_back({&t, roots[t.screen]});
    // Checked through the views' list, so a screen that fails to load stops the run only if some
    // view needs it.
    for (const Screen& s : screens) {
        if (!s.root) return state.SkipWithError("a screen bundle is missing; build TervaloUtil first");
    }
    Bind(state, screens, fx.GetWorld());
}
BENCHMARK(BM_BindAllViewsLoadedTogether)->Unit(benchmark::kMicrosecond);

void BM_BindHeroDetailAlone(benchmark::State& state) {
    stage::WorldFixture fx;
    stage::UiKinds::Register();
    // With one screen a bind is one iteration, so us_per_bind matches the iteration time.
    const std::vector<Screen> screens{{ScreenViews::Find(eUI_HeroDetail), LoadScreen(fx.GetWorld(), eUI_HeroDetail)}};
    if (!screens[0].root) return state.SkipWithError("the HeroDetail bundle is missing; build TervaloUtil first");
    Bind(state, screens, fx.GetWorld());
}
BENCHMARK(BM_BindHeroDetailAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
