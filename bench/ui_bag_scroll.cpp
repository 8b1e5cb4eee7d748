// One scroll refill of the bag screen's virtual grid: the 30 cells of a
// panel four cells high refilled for a 300-item bag after a scroll (the
// tab's list rebuilt from the bag, each cell filled, named and placed),
// against placing 30 cells from a plain vector of the same items. Time per
// refill.

#include <benchmark/benchmark.h>

#include "BenchLentScreen.h"
#include "BenchItemCells.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

// Each benchmark builds its own Bag, which puts the same items into the role's bag and a plain
// vector, opens the store screen and adds one plain cell under the grid for each cell the screen
// made. One benchmark then moves the scroll node and has the screen refill itself, while the other
// fills and places the plain cells by hand. Both jump 50 lines forth and back, so their times can
// be compared. Bag works on process-wide singletons, which its destructor resets before the next
// benchmark builds another.
constexpr int kItems = 300;
constexpr float kCell = 100.0f;
constexpr int kPerLine = 5;

stage::WorldFixture::Options UiWorld() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

struct Bag {
    Bag() : fx(UiWorld()) {
        stage::UiKinds::Register();
        GameKinds::Register();
        CItemTableFixture f;
        f.Row({{"m_nID", "1001"}, {"m_strType", "Prop"}});
        benchcells::LoadItemTable(f);
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        // Item 7, for example, gets count 1 + 7 % 5 = 3, quality 1 + 7 % 6 = 2 and nOnlyInt 8. The
        // bag and the vector share the same objects, so both benchmarks show equal data.
        for (int i = 0; i < kItems; ++i) {
            auto item = std::make_shared<CCharItem>();
            item->m_nItemID = 1001;
            item->m_nItemCount = 1 + i % 5;
            item->m_nQuality = 1 + i % 6;
            item->nOnlyInt = 1 + i;
            role->GetBag()->AddItem(item);
            items.push_back(item);
        }
        benchscreens::LendScreen(eUI_Store, &bag);
        auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_store.bundle");
        auto tmpl = bundle ? bundle->LoadAsset<stage::NodeTemplate>("ui_Store") : nullptr;
        root = tmpl ? stage::World::GetInstance().Instantiate(*tmpl) : nullptr;
        // When the bundle or the template can't be loaded, root and scroll stay null and the plain
        // vectors empty. BM_BagScrollRefill tests root for this and skips.
        if (root == nullptr) return;
        scroll = root->FindChild("ScrollView_StoreItem");
        // The clip is 500 by 400, which is five columns and four lines of cells. It is set before
        // InitLogic, as is the cell height, so the screen starts up with these sizes.
        scroll->GetComponent<stage::ClipPanel>()->SetBaseClipRegion(stage::Vector4(0.0f, 0.0f, 500.0f, 4 * kCell));
        root->FindChild("Grid_StoreItem")->GetComponent<stage::GridLayout>()->cellHeight = kCell;
        bag.InitLogic("Store");
        bag.SetVisible(true);
        stage::SceneNode* grid = root->FindChild("Grid_StoreItem");
        // This comes after InitLogic and SetVisible because the number of plain cells is taken
        // from the cells the screen holds by then.
        for (int k = 0; k < kCells(); ++k) {
            stage::SceneNode* cell = fx.GetWorld().CreateNode("Plain_" + std::to_string(k), grid);
            plain.push_back(cell);
            plainCtrls.push_back(cell->AddComponent<StoreItemCtrl>());
        }
    }
    // The body runs before the members are destroyed, so the lent screen is forgotten while bag
    // still exists.
    ~Bag() {
        benchscreens::ForgetScreens();
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        UICommon::ResetStatics();
        CItemTable::ResetStatics();
        CColor_Configure::ResetInstance();
    }
    int kCells() const { return static_cast<int>(bag.Cells().size()); }

    // Declared first and so destroyed last: the screen logic and the role go while the world is
    // still there.
    stage::WorldFixture fx;
    std::shared_ptr<CMainRole> role;
    std::vector<std::shared_ptr<CCharItem>> items;
    StoreLogic bag;
    stage::SceneNode* root = nullptr;
    stage::SceneNode* scroll = nullptr;
    std::vector<stage::SceneNode*> plain;
    std::vector<StoreItemCtrl*> plainCtrls;
};

void BM_BagScrollRefill(benchmark::State& state) {
    Bag b;
    if (b.root == nullptr || b.kCells() == 0) {
        state.SkipWithError("no bag screen document");
        return;
    }
    float y = 0.0f;
    for (auto _ : state) {
        // The offset alternates between 5000 (50 lines of 100) and 0, so no refill finds the
        // position of the one before.
        y = y == 0.0f ? 50 * kCell : 0.0f;
        b.scroll->GetPlacement().SetLocalPosition(stage::Vector3(0.0f, y, 0.0f));
        b.bag.RefreshPackItem(false);
    }
    state.counters["cells"] = static_cast<double>(b.kCells());
}

// The same 30 cells filled, named and placed straight from a vector.
void BM_PlainVectorPlacement(benchmark::State& state) {
    Bag b;
    int first = 0;
    for (auto _ : state) {
        // 50 lines of 5 make item 250, the same jump as the 5000 units in the scroll benchmark.
        first = first == 0 ? 50 * kPerLine : 0;
        for (std::size_t k = 0; k < b.plain.size(); ++k) {
            // With 30 cells the highest index is 250 + 29 = 279, inside the 300 items. A longer
            // jump or more cells must keep this sum below kItems.
            const int i = first + static_cast<int>(k);
            const std::shared_ptr<CCharItem>& item = b.items[static_cast<std::size_t>(i)];
            b.plainCtrls[k]->InitItemData(item, ItemShowType::eType_StorePack, false, false, true, false);
            stage::SceneNode* cell = b.plain[k];
            cell->SetName(std::to_string(item->nOnlyInt));
            cell->GetPlacement().SetLocalPosition(
                stage::Vector3(static_cast<float>(i % kPerLine) * kCell, -static_cast<float>(i / kPerLine) * kCell, 0.0f));
            cell->SetActive(true);
        }
    }
    state.counters["cells"] = static_cast<double>(b.plain.size());
}

}  // namespace

BENCHMARK(BM_BagScrollRefill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVectorPlacement)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
