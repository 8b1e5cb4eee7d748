// The restore-item part of the formation screen: the two slots, the picker
// of the bag's restore elixirs and its three buttons.

#include <string>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroBattleLogic.h"
#include "Tervalo/Heroes/HeroBattleNet.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/Tables/CItemTable.h"

namespace {

// The picker's and the slots' cells are battle item cells; a cell whose
// document carries none gets one.
BattleItemInfoCtrl& ItemCell(stage::SceneNode& cell) {
    // Bind() runs on each call, not just after adding, so callers need not know whether the cell
    // was used before.
    BattleItemInfoCtrl* ctrl = cell.GetComponent<BattleItemInfoCtrl>();
    if (ctrl == nullptr) ctrl = cell.AddComponent<BattleItemInfoCtrl>();
    ctrl->Bind();
    return *ctrl;
}

// The pointer is borrowed: the shared hold on the role ends on return, so use it at once and don't
// store it. Null while there is no main role.
CPack* Bag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

// Normal, hover and pressed get the same colour, so the slot's tint stays put while the button is
// touched.
void SetSlotColours(stage::SceneNode* slot, const stage::Colour& colour) {
    auto* button = slot ? slot->GetComponent<stage::PushButton>() : nullptr;
    if (button == nullptr) return;
    button->SetNormalColour(colour);
    button->hoverColour = colour;
    button->pressedColour = colour;
}

}  // namespace

// Draws one of three states: the slot's item in white, a stored id whose item is not found as an
// icon tinted black, or a cleared slot when the id is below 1.
void HeroBattleLogic::DrawSlot(stage::SceneNode* slot, std::int32_t nSlot) {
    if (slot == nullptr) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const std::int32_t nItemID = role->GetRestoreItemID(nSlot);
    if (const CCharItem* item = role->GetRestoreItem(nSlot)) {
        UICommon::SetItemBaseIcon(slot, static_cast<std::uint16_t>(item->m_nItemID), item, false, false, false, false,
                                  true, false);
        SetSlotColours(slot, stage::Colour::White());
        return;
    }
    if (nItemID >= 1) {
        UICommon::SetItemBaseIcon(slot, static_cast<std::uint16_t>(nItemID), 1, 0, false, true, false, false, false,
                                  false, false, false);
    } else {
        UICommon::ClearItemIcon(slot, true, false);
    }
    SetSlotColours(slot, stage::Colour::Black());
}

void HeroBattleLogic::RefreshBattleItemInfo() {
    HeroBattleUI* ui = GetUI();
    if (ui == nullptr) return;
    DrawSlot(NodeOf(ui->GetBattle_Item1Object()), 0);
    DrawSlot(NodeOf(ui->GetBattle_Item2Object()), 1);
}

// Opening also fills the picker. With no usable item the refresh calls back here with false, which
// closes the panel again; since false does not refresh, the two methods cannot loop.
void HeroBattleLogic::ShowRestoreItem(bool bShow) {
    HeroBattleUI* ui = GetUI();
    stage::SceneNode* panel = ui ? ui->GetPanel_SelRestoreItemObject() : nullptr;
    if (panel != nullptr) panel->SetActive(bShow);
    if (bShow) RefreshCanUseInBattleList(true);
}

// Matches the picked node against the shown entries only, because the list keeps hidden spare
// cells behind them. With 5 cells made and 3 items shown, entries 3 and 4 are not looked at. The
// result points into the list, so a resize makes it invalid.
const HeroBattleLogic::UseItemCell* HeroBattleLogic::PickedCell() const {
    stage::SceneNode* picked = m_pBattleRestoreItemCtrl.Get();
    if (picked == nullptr) return nullptr;
    for (std::size_t i = 0; i < m_nUseItemShown && i < m_lstUseItemInBattle.size(); ++i) {
        if (m_lstUseItemInBattle[i].cell.Get() == picked) return &m_lstUseItemInBattle[i];
    }
    return nullptr;
}

const CCharItem* HeroBattleLogic::PickedRestoreItem() const {
    const UseItemCell* cell = PickedCell();
    return cell ? cell->item.get() : nullptr;
}

// Unmarks the old cell but does not mark the new one; the click handler and RefreshRestoreItemInfo
// do that. Picking the same cell again therefore ends with it marked.
void HeroBattleLogic::SetPickedCell(stage::SceneNode* cell) {
    if (stage::SceneNode* old = m_pBattleRestoreItemCtrl.Get()) ItemCell(*old).SetSelect(false);
    m_pBattleRestoreItemCtrl = cell ? cell->Ref() : stage::NodeRef();
}

// Fills the picker from the bag, reusing cells of earlier openings. With bReset the first cell
// becomes the pick and the view scrolls back to its start; without it the present pick is kept.
void HeroBattleLogic::RefreshCanUseInBattleList(bool bReset) {
    HeroBattleUI* ui = GetUI();
    CPack* bag = Bag();
    stage::GridLayout* grid = ui ? ui->GetGrid_RestoreItemObject() : nullptr;
    stage::PushButton* templ = ui ? ui->GetRestoreItemObject() : nullptr;
    if (bag == nullptr || grid == nullptr || grid->Node() == nullptr || templ == nullptr || templ->Node() == nullptr)
        return;
    // The template only serves to be copied, so it stays hidden itself.
    templ->Node()->SetActive(false);
    const CPack::ItemList items = bag->GetItemListOfUseBattle();
    if (items.empty()) {
        ShowRestoreItem(false);
        HeroBattleNet::ShowTip(eEnumType_NoRestoreItemInBag);
        return;
    }
    UIMessageManager& router = UIMessageManager::GetInstance();
    if (bReset) SetPickedCell(nullptr);
    m_nUseItemShown = items.size();
    // The list grows but never shrinks here. With 5 cells and 2 items, entries 0 and 1 are filled
    // anew and 2 to 4 are emptied and hidden below, ready for a fuller bag.
    if (m_lstUseItemInBattle.size() < items.size()) m_lstUseItemInBattle.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        UseItemCell& slot = m_lstUseItemInBattle[i];
        slot.item = items[i];
        stage::SceneNode* cell = slot.cell.Get();
        // Handlers are added only when the cell is made, so a reused cell does not get them twice.
        // If the copy fails, the entry keeps no cell and the next refresh tries again.
        if (cell == nullptr) {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *templ->Node());
            if (cell == nullptr) continue;
            RegisterEventClick(cell, cell->GetComponent<EventNotify>());
            router.AddClickNotify(cell, [this](stage::SceneNode* o) { BattleItemInfoOnButtonClick(o); });
            router.AddPressNotify(cell, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
            slot.cell = cell->Ref();
        }
        cell->SetActive(true);
        // Name and contents are set on each pass, since a reused cell may now stand for another
        // item.
        cell->SetName(stage::IntegerToString(items[i]->nOnlyInt));
        ItemCell(*cell).InitData(items[i].get());
        if (bReset && i == 0) SetPickedCell(cell);
    }
    // Spare entries let go of their items as well, so a hidden cell does not keep an old one
    // alive.
    for (std::size_t i = items.size(); i < m_lstUseItemInBattle.size(); ++i) {
        m_lstUseItemInBattle[i].item.reset();
        if (stage::SceneNode* cell = m_lstUseItemInBattle[i].cell.Get()) cell->SetActive(false);
    }
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
    // Runs once the cells have been shown or hidden, so the layout works on the final set.
    grid->Reposition();
    RefreshRestoreItemInfo();
}

void HeroBattleLogic::BattleItemInfoOnButtonClick(stage::SceneNode* obj) {
    if (obj != nullptr) {
        SetPickedCell(obj);
        ItemCell(*obj).SetSelect(true);
    }
    RefreshRestoreItemInfo();
}

// Brings the preview, the description and the buttons in line with the pick.
void HeroBattleLogic::RefreshRestoreItemInfo() {
    // A pick that was never made or whose node is gone falls back to the first cell. front() is
    // valid here because the list holds at least m_nUseItemShown entries.
    if (m_pBattleRestoreItemCtrl.Get() == nullptr && m_nUseItemShown > 0)
        SetPickedCell(m_lstUseItemInBattle.front().cell.Get());
    const UseItemCell* picked = PickedCell();
    // The cell cannot be null: PickedCell returns an entry only if its node equals the live picked
    // one.
    if (picked != nullptr) ItemCell(*picked->cell.Get()).SetSelect(true);
    const CCharItem* item = picked ? picked->item.get() : nullptr;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const bool bSet = item != nullptr && item->m_nItemID >= 1 && role && role->IsRestoreItem(item->m_nItemID);
    HeroBattleUI* ui = GetUI();
    if (ui == nullptr) return;
    if (stage::SceneNode* preview = ui->GetSelRestoreItemObject()) ItemCell(*preview).InitData(item);
    // Starts empty and is written even without a row, so the previous item's text does not linger.
    std::string desc;
    if (item != nullptr && item->m_nItemID >= 1) {
        if (const auto row = uicommoncell::ItemRow(item->m_nItemID)) desc = row->strDesc();
    }
    if (stage::TextLabel* label = ui->GetLabel_RestoreDescObject()) label->SetText(desc);
    // At most one of the two buttons shows: OK for an item in no slot, cancel for one already set,
    // neither without an item.
    if (stage::SceneNode* ok = NodeOf(ui->GetButton_RestoreOKObject())) ok->SetActive(item != nullptr && !bSet);
    if (stage::SceneNode* cancel = NodeOf(ui->GetButton_RestoreCancleObject())) cancel->SetActive(item != nullptr && bSet);
}

// The index is kept until OK is pressed, which sends the picked item to that slot.
void HeroBattleLogic::SetRestoreIndex(std::int32_t nIndex) {
    m_nIndex = nIndex;
    ShowRestoreItem(true);
}

// Finds the item by its cell and only sends the request; the role's slots change when the server's
// reply arrives. A node that is no shown cell does nothing.
void HeroBattleLogic::MovePackItemToBattleItem(stage::SceneNode* srcObj, std::int32_t nIndex) {
    if (srcObj == nullptr || nIndex < 0) return;
    for (std::size_t i = 0; i < m_nUseItemShown && i < m_lstUseItemInBattle.size(); ++i) {
        const UseItemCell& slot = m_lstUseItemInBattle[i];
        if (slot.cell.Get() == srcObj && slot.item) {
            HeroBattleNet::ReqSetRestoreItemInBattle(slot.item->m_nItemID, nIndex);
            return;
        }
    }
}

void HeroBattleLogic::Battle_Item1OnButtonClick(stage::SceneNode* /*obj*/) { SetRestoreIndex(0); }

void HeroBattleLogic::Battle_Item2OnButtonClick(stage::SceneNode* /*obj*/) { SetRestoreIndex(1); }

void HeroBattleLogic::Button_RestoreOKOnButtonClick(stage::SceneNode* /*obj*/) {
    const CCharItem* item = PickedRestoreItem();
    if (item != nullptr && item->m_nItemID > 0 && m_nIndex >= 0)
        HeroBattleNet::ReqSetRestoreItemInBattle(item->m_nItemID, m_nIndex);
    // Closes whether or not a request went out.
    ShowRestoreItem(false);
}

void HeroBattleLogic::Button_RestoreCancleOnButtonClick(stage::SceneNode* /*obj*/) {
    const CCharItem* item = PickedRestoreItem();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (item != nullptr && item->m_nItemID >= 1 && role) {
        // The slot comes from the item, not from m_nIndex. If the picker was opened for slot 0 and
        // the picked item sits in slot 1, the request is (0, 1): item id 0 empties slot 1.
        const std::int32_t nSlot = role->GetRestoreIndex(item->m_nItemID);
        if (nSlot >= 0) HeroBattleNet::ReqSetRestoreItemInBattle(0, nSlot);
    }
    ShowRestoreItem(false);
}

void HeroBattleLogic::Button_CloseRestoreOnButtonClick(stage::SceneNode* /*obj*/) {
    ShowRestoreItem(false);
    m_nIndex = 0;
    RefreshBattleItemInfo();
}
