/*
 * Draws the warehouse pack into a grid of reused cells and keeps the popup filter and the size
 * label in step with it. InitLogic binds the widgets and registers a redraw call; showing the
 * screen and that call both go through Refresh to RefreshCangkuItem, which builds the cells. The
 * popup writes its index to bagtype, which the rebuild reads to choose items. Cells are kept by
 * position in the grid, not by item, so a cell may show another item after each rebuild.
 */
#include "Tervalo/Items/CangKuLogic.h"

#include <algorithm>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PopupList.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CItemPair.h"

namespace {

using itemtipsparts::Role;

// These are indexes of the popup's entries. Index 0 matches neither test in RefreshCangkuItem, so
// it lets both kinds through.
constexpr std::int32_t kFilterEquip = 1;
constexpr std::int32_t kFilterOther = 2;

// Null without a role. The plain pointer does not keep the role alive, so use it at once and don't
// store it.
CPack* Warehouse() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetCangkuBag() : nullptr;
}

// The shared cell touch: the bag's, or the move itself before the bag exists.
void CellTouched(stage::SceneNode* cell) {
    // When the bag screen exists it handles the touch alone; falling through as well would act on
    // the same touch twice.
    if (StoreLogic* bag = StoreLogic::GetInstance()) {
        bag->StoreItemOnButtonClick(cell);
        return;
    }
    auto* ctrl = cell ? cell->GetComponent<StoreItemCtrl>() : nullptr;
    if (ctrl != nullptr && ctrl->GetCharItem() && StoreLogic::WarehouseShown())
        StoreNet::ReqMoveItemToBag(ctrl->GetCharItem()->nOnlyInt, eType_Spoil, eType_Pack);
}

}  // namespace

void CangKuLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The row is called with a plain Logic, so the cast skips other screens. Passing false leaves
    // the scroll position where it is.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* warehouse = dynamic_cast<CangKuLogic*>(logic)) warehouse->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CangKuUI = stage::ComponentRef<CangKuUI>(CangKuUI::Attach(*root));
    CangKuUI* ui = GetCangKuUI();
    if (ui == nullptr) return;
    RegisterButtons({
        {NodeOf(ui->GetCangKuItemObject()), [](stage::SceneNode*) {}},
        {NodeOf(ui->GetButton_bagObject()), [](stage::SceneNode*) {}},
    });
    if (stage::PopupList* popup = ui->GetButton_bagObject()) popup->onChange.Add([this] { Button_PopupListOnButtonClick(); });
    uicommoncell::SetShown(NodeOf(ui->GetCangKuItemObject()), false);
}

// The first Refresh still uses the old filter. If that was 2, InitPopListValue sets it to 0 and
// the grid is built a second time; if it was already 0, the early return there saves the rebuild.
void CangKuLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    Refresh(true);
    if (Logic* bag = Logic::FindLogicModule(eUI_Store)) bag->SetVisible(true);
    InitPopListValue();
}

void CangKuLogic::Refresh(bool bReset) {
    RefreshCangkuItem(bReset);
    CangKuUI* ui = GetCangKuUI();
    const CPack* pack = Warehouse();
    // No pack counts as 300 free and shows "0 / 300"; 40 free slots show "260 / 300". Both clamps
    // keep the used count from going below zero.
    const std::int32_t nFree = pack ? std::max(0, ItemLogicCommon::GetNullBagCount(*pack)) : kCapacity;
    if (stage::TextLabel* size = ui ? ui->GetLable_SizeObject() : nullptr)
        size->SetText(stage::Format("{0} / {1}", std::max(0, kCapacity - nFree), kCapacity));
}

void CangKuLogic::InitPopListValue() {
    CangKuUI* ui = GetCangKuUI();
    stage::PopupList* popup = ui ? ui->GetButton_bagObject() : nullptr;
    if (popup != nullptr && !popup->Items().empty()) popup->SetValue(popup->Items().front());
    Button_PopupListOnButtonClick();
}

void CangKuLogic::Button_PopupListOnButtonClick() {
    CangKuUI* ui = GetCangKuUI();
    stage::PopupList* popup = ui ? ui->GetButton_bagObject() : nullptr;
    std::int32_t nIndex = 0;
    if (popup != nullptr) {
        const auto& items = popup->Items();
        const auto it = std::find(items.begin(), items.end(), popup->Value());
        if (it != items.end()) nIndex = static_cast<std::int32_t>(it - items.begin());
    }
    if (nIndex == bagtype) return;
    bagtype = nIndex;
    RefreshCangkuItem(true);
}

void CangKuLogic::RefreshCangkuItem(bool bReset) {
    // Counts the call even when a missing grid or template ends it early.
    ++m_nRebuilds;
    m_lstAllItem.clear();
    if (const CPack* pack = Warehouse()) m_lstAllItem = pack->GetPackItems();
    LogicCommon::SortItem(m_lstAllItem);
    CangKuUI* ui = GetCangKuUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_CangKuItemObject() : nullptr;
    stage::SceneNode* tmpl = ui ? NodeOf(ui->GetCangKuItemObject()) : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr) return;
    // n moves on only when a cell is filled, so the shown keys run from 0 without gaps. With
    // filter 1 and two equipment items among five, cells 0 and 1 are filled and those from 2 on
    // are hidden below.
    std::int32_t n = 0;
    for (const std::shared_ptr<CCharItem>& item : m_lstAllItem) {
        const auto row = item ? uicommoncell::ItemRow(item->m_nItemID) : nullptr;
        if (!row) continue;
        if (bagtype == kFilterEquip && !row->IsEquip()) continue;
        if (bagtype == kFilterOther && row->IsEquip()) continue;
        stage::SceneNode* cell = nullptr;
        if (auto found = m_mapShowItem.find(n); found != m_mapShowItem.end()) cell = found->second.Get();
        if (cell == nullptr) {
            cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
            if (cell == nullptr) continue;
            cell->AddComponent<StoreItemCtrl>();
            // Registered once per new cell. CellTouched reads the item from the cell at the touch,
            // so a reused cell needs no new handler.
            RegisterButtons({{cell, [](stage::SceneNode* o) { CellTouched(o); }}});
            m_mapShowItem[n] = stage::NodeRef(cell);
        }
        cell->SetName(tmpl->Name() + "_" + std::to_string(item->nOnlyInt));
        cell->SetActive(true);
        if (auto* ctrl = cell->GetComponent<StoreItemCtrl>())
            ctrl->InitItemData(item, ItemShowType::eType_SpoilPack, false, false, true, false);
        ++n;
    }
    for (auto it = m_mapShowItem.lower_bound(n); it != m_mapShowItem.end(); ++it) {
        if (stage::SceneNode* cell = it->second.Get()) cell->SetActive(false);
    }
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}
