// Filling one bag page: 30 standard item cells through StoreItemCtrl's
// owned-item fill (icon, quality frame, count, sockets, the three marks,
// effect), against setting the same widgets directly with plain texts and
// sprite names. Time and heap allocations per cell.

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
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/ComAtlasUI.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIEffectCtrl.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"

namespace {

// Page builds the table, the atlas, the cells with their StoreItemCtrl and one owned item per
// cell, and each benchmark makes a Page of its own. BM_StoreCellPage passes the items through
// InitItemData, while BM_PlainWidgetsPage reaches for the same child nodes by name and sets them
// itself. Both count allocations around the whole page and hand the sum to Report, which divides
// by the cells filled. The child names used in MakeCell are therefore the link between the builder
// and the plain benchmark.
constexpr int kCells = 30;

void LoadItems() {
    CItemTableFixture f;
    std::vector<std::string> cells;
    // Two strings per row fill this exactly, so no push moves the strings that earlier Row calls
    // were given.
    cells.reserve(2 * kCells);
    for (int r = 1; r <= kCells; ++r) {
        cells.push_back(std::to_string(1000 + r));
        cells.push_back("icon_" + cells.back());
        // Every third row is equipment: 1003, 1006 and so on up to 1030, ten of the thirty. The
        // page thus runs both item types through the fill.
        f.Row({{"m_nID", cells[cells.size() - 2]}, {"m_strType", r % 3 == 0 ? "Equip" : "Prop"},
               {"m_strIconFile", cells.back()}});
    }
    benchcells::LoadItemTable(f);
}

stage::SceneNode* MakeCell(stage::World& w, stage::SceneNode* parent, int i,
                           const std::shared_ptr<stage::SpriteAtlas>& atlas) {
    stage::SceneNode* cell = w.CreateNode("Cell_" + std::to_string(i), parent);
    for (const char* s : {UICommon::s_strIcon, UICommon::s_strGround, UICommon::s_strSuiPianIcon,
                          StoreItemCtrl::kItem_Bg, StoreItemCtrl::kSprite_Sel, StoreItemCtrl::kSprite_Lock}) {
        w.CreateNode(s, cell)->AddComponent<stage::ImageSprite>()->SetAtlas(atlas);
    }
    // The inner call makes the socket node and the outer one hangs an icon node under it. That
    // icon has the same name as the cell's own icon but carries no sprite component.
    for (const char* s : StoreItemCtrl::kItem_Gem) w.CreateNode(UICommon::s_strIcon, w.CreateNode(s, cell));
    for (const char* s : {UICommon::s_strCount, UICommon::s_strName, UICommon::s_strIntensify, UICommon::s_strLock,
                          StoreItemCtrl::kLabel_New}) {
        w.CreateNode(s, cell)->AddComponent<stage::TextLabel>();
    }
    w.CreateNode(UICommon::s_strTextureEffect, cell)->AddComponent<UIEffectCtrl>();
    return cell;
}

struct Page {
    Page() {
        LoadItems();
        for (int id = 0; id < 61; ++id) CColor_Configure::Instance().m_color_configure.Set(id, stage::Colour::White());
        atlas = std::make_shared<stage::SpriteAtlas>("Items");
        for (int r = 1; r <= kCells; ++r) {
            stage::SpriteAtlas::Sprite s;
            // These names equal the table's icon names and those the plain benchmark builds from
            // m_nItemID.
            s.name = "icon_" + std::to_string(1000 + r);
            atlas->AddSprite(s);
        }
        stage::SceneNode* atlasRoot = fx.MakeNode("ComAtlas");
        atlasRoot->AddComponent<ComAtlasUI>()->m_Atlas_Item = {atlas};
        benchcells::InstallAtlases(&atlases);
        atlases.InitLogic("ComAtlas");
        stage::SceneNode* grid = fx.MakeNode("Grid");
        for (int i = 0; i < kCells; ++i) {
            stage::SceneNode* cell = MakeCell(fx.GetWorld(), grid, i, atlas);
            cells.push_back(cell);
            // The control is added once MakeCell has built all the child nodes, so they exist
            // before it first runs.
            ctrls.push_back(cell->AddComponent<StoreItemCtrl>());
            auto item = std::make_shared<CCharItem>();
            // Cell 8, for example, holds item 1009 with count 1 + 8 % 5 = 4 and quality 1 + 8 % 7
            // = 2, and is locked because 8 % 4 is 0. Eight of the thirty cells are locked.
            item->m_nItemID = 1001 + i;
            item->m_nItemCount = 1 + i % 5;
            item->m_nQuality = 1 + i % 7;
            item->nOnlyInt = 1 + i;
            item->m_bIsLock = i % 4 == 0;
            items.push_back(item);
        }
        // One frame passes here so that the first-frame work of the new components stays out of
        // the measurement.
        fx.Step(1);
    }
    // Puts the shared UI state back to defaults for the next Page. It runs before the members go,
    // so atlases and the world still exist at this point.
    ~Page() {
        UICommon::ResetStatics();
        Logic::Hub() = LogicHubRows{};
        CItemTable::ResetStatics();
        CColor_Configure::ResetInstance();
    }
    // Members are destroyed in reverse order, so the world outlives the atlas logic and the items.
    // The raw pointers in cells and ctrls refer to objects made in this world.
    stage::WorldFixture fx;
    ComAtlasLogic atlases;
    std::shared_ptr<stage::SpriteAtlas> atlas;
    std::vector<stage::SceneNode*> cells;
    std::vector<StoreItemCtrl*> ctrls;
    std::vector<std::shared_ptr<CCharItem>> items;
};

void Report(benchmark::State& state, std::uint64_t allocations) {
    // 1,000 iterations fill 30,000 cells, so 60,000 allocations would be reported as 2 per cell.
    const double filled = static_cast<double>(state.iterations()) * kCells;
    state.counters["allocs_per_cell"] = benchmark::Counter(static_cast<double>(allocations) / filled);
    state.counters["us_per_cell"] = benchmark::Counter(filled, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                       benchmark::Counter::kIs1000);
}

void BM_StoreCellPage(benchmark::State& state) {
    Page page;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (int i = 0; i < kCells; ++i) {
            const auto n = static_cast<std::size_t>(i);
            // Just the first cell passes true here, matching the single selection mark that the
            // plain benchmark shows.
            page.ctrls[n]->InitItemData(page.items[n], ItemShowType::eType_StorePack, i == 0, false, true, false);
        }
        allocations += benchalloc::Count() - before;
    }
    Report(state, allocations);
}

// The same widgets set by hand: icon atlas and sprite, frame sprite, count
// text, the marks and sockets shown or hidden.
void BM_PlainWidgetsPage(benchmark::State& state) {
    Page page;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (int i = 0; i < kCells; ++i) {
            stage::SceneNode* cell = page.cells[static_cast<std::size_t>(i)];
            const CCharItem& item = *page.items[static_cast<std::size_t>(i)];
            // The lookups by name are inside the timed loop, so the plain figure includes finding
            // the widgets as well as setting them.
            auto* icon = cell->FindChild(UICommon::s_strIcon)->GetComponent<stage::ImageSprite>();
            icon->SetAtlas(page.atlas);
            icon->SetSpriteName("icon_" + std::to_string(item.m_nItemID));
            cell->FindChild(UICommon::s_strGround)->GetComponent<stage::ImageSprite>()->SetSpriteName(
                "QualityBg" + std::to_string(item.m_nQuality));
            cell->FindChild(UICommon::s_strCount)->GetComponent<stage::TextLabel>()->SetText(
                std::to_string(item.m_nItemCount));
            cell->FindChild(StoreItemCtrl::kSprite_Sel)->SetActive(i == 0);
            cell->FindChild(StoreItemCtrl::kSprite_Lock)->SetActive(item.m_bIsLock);
            cell->FindChild(StoreItemCtrl::kLabel_New)->SetActive(false);
            // All sockets are hidden for each item, equipment included, so the plain page does no
            // socket work beyond switching nodes off.
            for (const char* s : StoreItemCtrl::kItem_Gem) cell->FindChild(s)->SetActive(false);
        }
        allocations += benchalloc::Count() - before;
    }
    Report(state, allocations);
}

}  // namespace

BENCHMARK(BM_StoreCellPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainWidgetsPage)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
