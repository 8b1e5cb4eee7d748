// Filling a full bag screen: 200 item cells in the item form (icon from the
// shared atlas, quality frame, fragment mark, bag count against the need,
// coloured name, effect) over a 200-row item table. Time and heap
// allocations per cell.

#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchItemCells.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"

namespace {

// One number sizes the item table, the atlas, the bag and the grid, so that each cell finds its
// row, its sprite and its stack under the same id. The benchmark builds these in turn, hooks the
// atlas logic and the bag into the shared UI state, and lets the world run one frame. The loop
// then refills the same cells again and again through UICommon::SetItemBaseIcon. At the end the
// shared state is put back to defaults while the local objects it refers to still exist.
constexpr int kCells = 200;

void LoadItems() {
    CItemTableFixture f;
    std::vector<std::string> cells;
    // Three strings per row are pushed, 600 in all, so the vector never reallocates and strings
    // already passed to Row stay where they are until the table is loaded.
    cells.reserve(3 * kCells);
    for (int r = 1; r <= kCells; ++r) {
        cells.push_back(std::to_string(1000 + r));
        cells.push_back("icon_" + cells.back());
        // Row 4 becomes id 1004 with icon icon_1004 and a fragment mark; rows 1 to 3 get an empty
        // mark. One row in four carries it.
        cells.push_back(r % 4 == 0 ? "mark" : "");
        f.Row({{"m_nID", cells[cells.size() - 3]}, {"m_strType", "Prop"}, {"m_strIconFile", cells[cells.size() - 2]},
               {"m_strSuiPianIcon", cells.back()}});
    }
    benchcells::LoadItemTable(f);
}

stage::SceneNode* MakeCell(stage::World& w, stage::SceneNode* parent, int i,
                           const std::shared_ptr<stage::SpriteAtlas>& atlas) {
    stage::SceneNode* cell = w.CreateNode("Cell_" + std::to_string(i), parent);
    for (const char* s : {UICommon::s_strIcon, UICommon::s_strGround, UICommon::s_strSuiPianIcon}) {
        w.CreateNode(s, cell)->AddComponent<stage::ImageSprite>()->SetAtlas(atlas);
    }
    for (const char* s : {UICommon::s_strCount, UICommon::s_strName, UICommon::s_strIntensify, UICommon::s_strLock}) {
        w.CreateNode(s, cell)->AddComponent<stage::TextLabel>();
    }
    w.CreateNode(UICommon::s_strTextureEffect, cell)->AddComponent<UIEffectCtrl>();
    w.CreateNode(UICommon::s_strAlert, cell);
    return cell;
}

void BM_FillBagScreen(benchmark::State& state) {
    stage::WorldFixture fx;
    LoadItems();
    for (int id = 0; id < 61; ++id) CColor_Configure::Instance().m_color_configure.Set(id, stage::Colour::White());
    auto atlas = std::make_shared<stage::SpriteAtlas>("Items");
    for (int r = 1; r <= kCells; ++r) {
        stage::SpriteAtlas::Sprite s;
        // Sprite names must match the icon names written by LoadItems, here icon_1001 to
        // icon_1200.
        s.name = "icon_" + std::to_string(1000 + r);
        atlas->AddSprite(s);
    }
    stage::SceneNode* atlasRoot = fx.MakeNode("ComAtlas");
    // The component gets its atlas list before InitLogic runs, and the node bears the name passed
    // to InitLogic.
    atlasRoot->AddComponent<ComAtlasUI>()->m_Atlas_Item = {atlas};
    ComAtlasLogic atlases;
    benchcells::InstallAtlases(&atlases);
    atlases.InitLogic("ComAtlas");
    CPack bag;
    for (int r = 1; r <= kCells; ++r) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = 1000 + r;
        // Counts run from 0 to 6, so some items, such as 1007, are in the bag with a count of
        // zero.
        item->m_nItemCount = r % 7;
        item->nOnlyInt = r;
        bag.AddItem(item);
    }
    // The source holds a reference to the local bag, so it must be replaced before this function
    // returns.
    UICommon::Sources().bag = [&bag]() -> const CPack* { return &bag; };

    stage::SceneNode* grid = fx.MakeNode("Grid");
    std::vector<stage::SceneNode*> cells;
    for (int i = 0; i < kCells; ++i) cells.push_back(MakeCell(fx.GetWorld(), grid, i, atlas));
    fx.Step(1);

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (int i = 0; i < kCells; ++i) {
            // Cell 0 shows item 1001 and cell 199 item 1200, the same range as the table and the
            // bag.
            UICommon::SetItemBaseIcon(cells[static_cast<std::size_t>(i)], static_cast<std::uint16_t>(1001 + i), 3, 5,
                                      true, false, true, true, true, false, false, false);
        }
        allocations += benchalloc::Count() - before;
    }
    const double filled = static_cast<double>(state.iterations()) * kCells;
    state.counters["allocs_per_cell"] = benchmark::Counter(static_cast<double>(allocations) / filled);
    // Rate and invert together give elapsed time divided by cells: 1,000 iterations fill 200,000
    // cells, so one second comes to 5 microseconds each.
    state.counters["us_per_cell"] = benchmark::Counter(filled, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);

    UICommon::Sources() = UICommonSources{};
    UICommon::ResetStatics();
    Logic::Hub() = LogicHubRows{};
    CItemTable::ResetStatics();
    CColor_Configure::ResetInstance();
}

}  // namespace

BENCHMARK(BM_FillBagScreen)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
