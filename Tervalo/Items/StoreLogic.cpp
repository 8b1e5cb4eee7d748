/*
 * Fills a small pool of item cells from the player's bag and turns touches on them into tips,
 * moves, lock requests or gifts to an NPC. Redraws pass through Refresh, which sets tabs, buttons
 * and layout and then calls RefreshPackItem; that rebuilds the item list and refills the cells
 * from the scroll position, and UpdateUI repeats the refill as the player scrolls. Cells are
 * matched to items by node name, which holds the item's only id. The give functions work on the
 * item open in the tips, while locking works on m_pSelCharItem. InitLogic must run first, since
 * without its cell height and row count no cells are made.
 */
#include "Tervalo/Items/StoreLogic.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Items/ItemTipsText.h"
#include "Tervalo/Items/StoreItemCtrl.h"
#include "Tervalo/Items/StoreNet.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CNpcGiveData.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/TaskPoolNet.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/AllUIDefines.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using itemtipsparts::Role;
using itemtipsparts::SetText;
using uicommoncell::SetShown;

// The most quests held at once.
constexpr std::size_t kMaxQuests = 10;
// The NPC kinds of an exchange.
constexpr std::int32_t kNpcQuest = 1;
constexpr std::int32_t kNpcItem = 2;
constexpr std::int32_t kNpcHero = 3;
constexpr std::int32_t kNpcOther = 4;

// The layout beside the warehouse, and without it.
constexpr float kPackXWarehouse = 360.0f;
constexpr float kPackX = -128.0f;
constexpr int kBagBgWarehouse = 458;
constexpr int kBagBg = 388;
constexpr float kClipYWarehouse = -43.0f;
constexpr float kClipHeightWarehouse = 446.0f;
constexpr float kClipY = -7.0f;
constexpr float kClipHeight = 376.0f;

// The item types of each tab, group after group.
std::vector<eItem_Type> TabGroups(eStoreShowType eType) {
    using T = eItem_Type;
    // The order within a list is the order on screen, because BuildList appends group after group.
    // eType_Equipment appears under both the gem and the material tab. The all tab has no list
    // here and falls to the empty default; BuildList handles it before it asks.
    switch (eType) {
        case eStoreShowType::eShowType_Other:
            return {T::eType_DanYao, T::eType_Gem, T::eType_DaoJu, T::eType_CaiLiao, T::eType_RenWuDaoJu};
        case eStoreShowType::eShowType_Skill: return {T::eType_ZCWuXue, T::eType_JiNeng};
        case eStoreShowType::eShowType_Equip: return {T::eType_ZhuangBei};
        case eStoreShowType::eShowType_WineFood: return {T::eType_HeJiu, T::eType_Food};
        case eStoreShowType::eShowType_Gem: return {T::eType_Equipment};
        case eStoreShowType::eShowType_Material: return {T::eType_Material, T::eType_Equipment};
        default: return {};
    }
}

// Null while there is no role. The pointer does not own the bag and the role reference taken here
// ends on return, so use it at once and do not store it.
CPack* Bag() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetBag() : nullptr;
}

// A cell's name read as an only id; 0 for a name that is no 64-bit number.
std::int64_t CellOnlyID(const stage::SceneNode& cell) {
    // The whole name must be a number: "123" gives 123, while "12a" or an empty name gives 0. The
    // "0" of a freshly made cell also reads as 0, so callers treat 0 as no item.
    const std::string& name = cell.Name();
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    return ec == std::errc() && end == name.data() + name.size() ? id : 0;
}

// Without a bag the held count shows as 0. It counts entries of the bag's item map, not the size
// of the stacks in them.
std::string SizeText() {
    const CPack* bag = Bag();
    const std::int32_t nHeld = bag ? bag->m_dicPackItem.Count() : 0;
    return stage::Format("{0} / {1}", nHeld, ItemLogicCommon::GetBagCount());
}

}  // namespace

// A warehouse module that is not found counts as not shown, so callers need no null check of their
// own.
bool StoreLogic::WarehouseShown() {
    Logic* warehouse = Logic::FindLogicModule(eUI_CangKu);
    return warehouse != nullptr && warehouse->IsShow();
}

void StoreLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    // The row's callback redraws without a reset, so the scroll position and the open tips stay as
    // they are. The cast makes it do nothing for a screen of another type.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* bag = dynamic_cast<StoreLogic*>(logic)) bag->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    // Leaving here or at the next check keeps m_cellHeight and m_maxLine at 0, and RefreshPackItem
    // then returns before it makes any cell.
    if (root == nullptr) return;
    m_StoreUI = stage::ComponentRef<StoreUI>(StoreUI::Attach(*root));
    StoreUI* ui = GetStoreUI();
    if (ui == nullptr) return;
    // The inner lambda copies the tab value and this, because the button handlers outlive this
    // function and its local variables.
    const auto tab = [this](eStoreShowType t) { return [this, t](stage::SceneNode*) { SetStoreShowType(t); }; };
    const PressSlot close = PressSlot::OnBtnCloseWindowPress;
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }, close},
        {NodeOf(ui->GetButton_DanYaoObject()), tab(eStoreShowType::eShowType_All), close},
        {NodeOf(ui->GetButton_OtherObject()), tab(eStoreShowType::eShowType_Other), close},
        {NodeOf(ui->GetButton_WuGongObject()), tab(eStoreShowType::eShowType_Skill), close},
        {NodeOf(ui->GetButton_EquipObject()), tab(eStoreShowType::eShowType_Equip), close},
        {NodeOf(ui->GetButton_JiuObject()), tab(eStoreShowType::eShowType_WineFood), close},
        {NodeOf(ui->GetButton_GemObject()), tab(eStoreShowType::eShowType_Gem), close},
        {NodeOf(ui->GetButton_MaterialObject()), tab(eStoreShowType::eShowType_Material), close},
        {NodeOf(ui->GetButton_SortBagObject()), [this](stage::SceneNode*) { SortBag(); }, close},
        {NodeOf(ui->GetButton_LockObject()), [this](stage::SceneNode*) { ReqStartLockItem(); }},
        {NodeOf(ui->GetButton_UnLockObject()), [this](stage::SceneNode*) { ReqStartUnLockItem(); }},
        {NodeOf(ui->GetButton_GiveObject()), [this](stage::SceneNode*) { TryStartGive(); }},
        {NodeOf(ui->GetButton_DecObject()), [this](stage::SceneNode*) { DecGiveCount(); }},
        {NodeOf(ui->GetButton_AddObject()), [this](stage::SceneNode*) { AddGiveCount(); }},
        {NodeOf(ui->GetButton_AllObject()), [this](stage::SceneNode*) { AllGiveCount(); }},
        {NodeOf(ui->GetButton_NpcGiveObject()), [this](stage::SceneNode*) { TryStartNpcGive(); }},
        {NodeOf(ui->GetButton_NpcCloseObject()), [this](stage::SceneNode*) { ShowGiveInfo(false); }},
    });
    // This node is the template RefreshPackItem clones. It stays hidden itself; each clone is
    // switched on when it is made.
    SetShown(NodeOf(ui->GetStoreItemObject()), false);
    if (IsShow()) Logic::SetVisible(false);
    stage::ScrollArea* scroll = ui->GetScrollView_StoreItemObject();
    stage::GridLayout* grid = ui->GetGrid_StoreItemObject();
    auto* panel = scroll && scroll->Node() ? scroll->Node()->GetComponent<stage::ClipPanel>() : nullptr;
    if (panel != nullptr && grid != nullptr) {
        m_height = panel->BaseClipRegion().w;
        m_cellHeight = static_cast<std::int32_t>(grid->cellHeight);
        // With a panel height of 376 and cells of 90, 376 / 90 is about 4.18, rounded up to 5,
        // plus 2 makes 7 rows and so 35 cells. The two spare rows cover a row cut by the panel's
        // edge and the scroll that UpdateUI lets pass before it refills. A cell height of 0 would
        // divide by zero, so m_maxLine then stays 0.
        if (m_cellHeight > 0)
            m_maxLine = static_cast<std::int32_t>(std::ceil(m_height / static_cast<float>(m_cellHeight))) + 2;
    }
}

void StoreLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // The tab is set directly, not through SetStoreShowType, which would return without a redraw
    // if this tab were already the current one.
    m_eCurShowType = eStoreShowType::eShowType_All;
    Refresh(true);
    if (WarehouseShown()) {
        // With the warehouse beside the bag a touch moves items and opens no tips, so tips left
        // over from before are hidden and give mode ends.
        if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->SetVisible(false);
        m_bIsGive = false;
    } else {
        ShowItemTipsInfo(0);
    }
    ShowGiveInfo(false);
}

// Runs the virtual scrolling: it compares the scroll with the position of the last refill and
// refills the cells only after a large enough move.
void StoreLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    // Before its cells are made the bag has no scroll to follow.
    if (!m_bInit) return SetFrameWork(false);
    if (m_cellHeight < 1) return;
    const float y = ScrollY();
    // lastY changes only after a refill, so small moves add up. With cells of 90 the limit is 45:
    // from lastY 0, a scroll to 30 does nothing and a further one to 50 refills and stores 50.
    if (std::fabs(y - lastY) < static_cast<float>(m_cellHeight / 2)) return;
    RefreshPackItem(false);
    lastY = y;
}

// The scroll is read from the local y of the scroll area's node, which RefreshPackItem takes as
// growing while the list moves down its rows. A missing node reads as 0, the top of the list.
float StoreLogic::ScrollY() const {
    StoreUI* ui = GetStoreUI();
    stage::ScrollArea* scroll = ui ? ui->GetScrollView_StoreItemObject() : nullptr;
    return scroll && scroll->Node() ? scroll->Node()->GetPlacement().LocalPosition().y : 0.0f;
}

bool StoreLogic::IsQuickSellPage() const {
    return m_eCurShowType == eStoreShowType::eShowType_Equip || m_eCurShowType == eStoreShowType::eShowType_Skill;
}

// Safe to call at any time after the screen is bound; it derives all it shows from the current
// tab, selection, give mode and warehouse state. With bReset the scroll also returns to the start
// and, without the warehouse, the first cell's tips open.
void StoreLogic::Refresh(bool bReset) {
    StoreUI* ui = GetStoreUI();
    if (ui == nullptr) return;
    const struct {
        stage::CheckToggle* toggle;
        eStoreShowType tab;
    } kTabs[] = {{ui->GetButton_DanYaoObject(), eStoreShowType::eShowType_All},
                 {ui->GetButton_OtherObject(), eStoreShowType::eShowType_Other},
                 {ui->GetButton_WuGongObject(), eStoreShowType::eShowType_Skill},
                 {ui->GetButton_EquipObject(), eStoreShowType::eShowType_Equip},
                 {ui->GetButton_JiuObject(), eStoreShowType::eShowType_WineFood},
                 {ui->GetButton_GemObject(), eStoreShowType::eShowType_Gem},
                 {ui->GetButton_MaterialObject(), eStoreShowType::eShowType_Material}};
    for (const auto& t : kTabs) {
        if (t.toggle == nullptr) continue;
        const bool bOn = t.tab == m_eCurShowType;
        t.toggle->Set(bOn, false);
        UICommon::SetButtonColor(t.toggle->Node(), bOn, eType_ToggleBtn);
    }
    // Read once, so that buttons, panel position and clip area all follow the same answer within
    // one redraw.
    const bool bWarehouse = WarehouseShown();
    const bool bSel = m_pSelCharItem != nullptr;
    const bool bLocked = bSel && m_pSelCharItem->m_bIsLock;
    // At most one of these three buttons shows: give mode hides both lock buttons, and the lock
    // state of the selected item picks one of the two. With the warehouse shown, or with nothing
    // selected outside give mode, none shows.
    SetShown(NodeOf(ui->GetButton_GiveObject()), !bWarehouse && m_bIsGive);
    SetShown(NodeOf(ui->GetButton_LockObject()), !bWarehouse && bSel && !m_bIsGive && !bLocked);
    SetShown(NodeOf(ui->GetButton_UnLockObject()), !bWarehouse && bSel && !m_bIsGive && bLocked);
    SetShown(NodeOf(ui->GetButton_SortBagObject()), !bWarehouse);
    if (!bWarehouse) SetText(ui->GetLable_SizeObject(), SizeText());

    if (stage::SceneNode* pack = ui->GetPackObjectObject()) {
        // Only x changes; y and z keep the values set in the UI asset.
        stage::Vector3 pos = pack->GetPlacement().LocalPosition();
        pos.x = bWarehouse ? kPackXWarehouse : kPackX;
        pack->GetPlacement().SetLocalPosition(pos);
    }
    SetShown(NodeOf(ui->GetSprite_LineObject()), !bWarehouse);
    if (stage::ImageSprite* bg = ui->GetSprite_BagBgObject()) bg->SetHeight(bWarehouse ? kBagBgWarehouse : kBagBg);
    stage::ScrollArea* scroll = ui->GetScrollView_StoreItemObject();
    if (auto* panel = scroll && scroll->Node() ? scroll->Node()->GetComponent<stage::ClipPanel>() : nullptr) {
        // The region is copied, changed in y and w only, and written back, so its x and z stay as
        // they were.
        stage::Vector4 clip = panel->BaseClipRegion();
        clip.y = bWarehouse ? kClipYWarehouse : kClipY;
        clip.w = bWarehouse ? kClipHeightWarehouse : kClipHeight;
        panel->SetBaseClipRegion(clip);
    }
    RefreshPackItem(bReset);
    SetShown(NodeOf(ui->GetLable_SizeObject()), !bWarehouse);
    if (!bWarehouse) SetText(ui->GetLable_SizeObject(), SizeText());
}

// Rebuilt from the bag on each refill, so additions and removals need no separate tracking. The
// list holds shared pointers, which keep its items alive until the next rebuild even if the bag
// drops them.
void StoreLogic::BuildList() {
    m_lstAllItem.clear();
    const CPack* bag = Bag();
    if (bag == nullptr) return;
    if (m_eCurShowType == eStoreShowType::eShowType_All) {
        m_lstAllItem = bag->GetPackItems();
        return;
    }
    for (eItem_Type type : TabGroups(m_eCurShowType)) {
        // A type the bag has no list for is skipped, and the following groups close up without a
        // gap.
        if (const auto group = bag->getItemListByType(type))
            m_lstAllItem.insert(m_lstAllItem.end(), group->begin(), group->end());
    }
}

// Maps a window of the item list onto the fixed cells. The first index comes from the scroll, cell
// k shows item nFirst + k, and cells past the end of the list are hidden.
void StoreLogic::RefreshPackItem(bool bReset) {
    BuildList();
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    // An empty tab has nothing to describe, so open tips are hidden. This comes before the layout
    // checks and so happens even when no cells can be made.
    if (m_lstAllItem.empty() && tips != nullptr && tips->IsShow()) tips->SetVisible(false);
    StoreUI* ui = GetStoreUI();
    stage::GridLayout* grid = ui ? ui->GetGrid_StoreItemObject() : nullptr;
    stage::SceneNode* tmpl = ui ? NodeOf(ui->GetStoreItemObject()) : nullptr;
    if (grid == nullptr || grid->Node() == nullptr || tmpl == nullptr || m_cellHeight < 1 || m_maxLine < 1) return;
    const std::int32_t nCells = m_maxLine * kPerLine;
    const std::int32_t nSize = static_cast<std::int32_t>(m_lstAllItem.size());
    // With cells of 90 and a scroll of 250, 250 / 90 rounds down to row 2, so nFirst is 10. A pull
    // above the top gives a negative scroll, which max turns into 0 to keep the index valid. With
    // 30 items and 35 cells nEnd is 30: cells 0 to 19 are filled and the other 15 hidden.
    const std::int32_t nFirst =
        static_cast<std::int32_t>(std::floor(std::max(ScrollY(), 0.0f) / static_cast<float>(m_cellHeight))) * kPerLine;
    const std::int32_t nEnd = std::min(nSize, nFirst + nCells);
    // The cells are made on the first refill that passes the checks above, and never again. Until
    // then m_bInit stays false and a later refill tries again.
    if (!m_bInit) {
        for (std::int32_t k = 0; k < nCells; ++k) {
            stage::SceneNode* cell = stage::World::GetInstance().Instantiate(*tmpl, grid->Node());
            // A failed clone is left out, so the pool may be smaller than nCells; the fill loop
            // therefore goes by the pool's own size.
            if (cell == nullptr) continue;
            cell->SetName("0");
            cell->SetActive(true);
            cell->AddComponent<StoreItemCtrl>();
            RegisterButtons({{cell, [this](stage::SceneNode* o) { StoreItemOnButtonClick(o); }}});
            m_mapShowItem.emplace_back(cell);
        }
        m_bInit = true;
        // UpdateUI calls this with false while there are no cells; now that there is a scroll to
        // follow, it is turned on.
        SetFrameWork(true);
    }
    // Every refresh, the first too, places its cells five to a row.
    const float fCell = static_cast<float>(m_cellHeight);
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(m_mapShowItem.size()); ++k) {
        stage::SceneNode* cell = m_mapShowItem[static_cast<std::size_t>(k)].Get();
        if (cell == nullptr) continue;
        auto* ctrl = cell->GetComponent<StoreItemCtrl>();
        const std::int32_t i = nFirst + k;
        if (i < nEnd) {
            const std::shared_ptr<CCharItem>& item = m_lstAllItem[static_cast<std::size_t>(i)];
            if (!item) break;
            if (ctrl != nullptr) ctrl->InitItemData(item, ItemShowType::eType_StorePack, item == m_pSelCharItem, false, true, false);
            // The name is the key by which DeleteItem and GetItemShowIndex find the item's cell,
            // so it must be renewed whenever the cell takes another item.
            cell->SetName(std::to_string(item->nOnlyInt));
            // The place follows from the list index i, not from the cell number k, so refilled
            // cells land where the scroll now looks. With cells of 90, item 12 goes to column 2,
            // row 2, at (180, -180).
            cell->GetPlacement().SetLocalPosition(stage::Vector3(static_cast<float>(i % kPerLine) * fCell,
                                                                 -static_cast<float>(i / kPerLine) * fCell, 0.0f));
            cell->SetActive(true);
        } else {
            // Unused cells are parked one cell above the first row, outside the places items can
            // take.
            cell->GetPlacement().SetLocalPosition(stage::Vector3(0.0f, fCell, 0.0f));
            cell->SetActive(false);
        }
    }
    // Runs after the fill, because ShowItemTipsInfo looks at whether the first cell is active and
    // at the item it now holds. It is skipped beside the warehouse, where the same touch would
    // move the item away.
    if (bReset) {
        if (!WarehouseShown()) ShowItemTipsInfo(0);
        UICommon::SetScrollViewInitPos(grid->Node(), false);
    }
}

void StoreLogic::SetStoreShowType(eStoreShowType eType) {
    if (eType == m_eCurShowType) return;
    m_eCurShowType = eType;
    // The scroll is reset before the redraw because RefreshPackItem picks its first row from the
    // current scroll; the old position could lie past the end of a shorter tab.
    if (StoreUI* ui = GetStoreUI()) {
        if (stage::GridLayout* grid = ui->GetGrid_StoreItemObject()) UICommon::SetScrollViewInitPos(grid->Node(), false);
    }
    Refresh(true);
}

void StoreLogic::SortBag() {
    // The redraw must follow the sort, since the cells are filled from a copy of the bag's order.
    if (CPack* bag = Bag()) bag->SortBag();
    Refresh(true);
}

// Checks the local state first, so a request goes out only for a selected item that is not yet
// locked. The item's lock flag is not changed here.
void StoreLogic::ReqStartLockItem() {
    if (!m_pSelCharItem) {
        ItemInfoNet::ShowTip(eEnumType_NoSelItemEx);
    } else if (m_pSelCharItem->m_bIsLock) {
        ItemInfoNet::ShowTip(eEnumType_LockItem);
    } else {
        StoreNet::ReqLockItem(m_pSelCharItem->nOnlyInt, true);
    }
}

void StoreLogic::ReqStartUnLockItem() {
    if (!m_pSelCharItem) {
        ItemInfoNet::ShowTip(eEnumType_NoSelItemEx);
    } else if (!m_pSelCharItem->m_bIsLock) {
        ItemInfoNet::ShowTip(eEnumType_UnLockItem);
    } else {
        StoreNet::ReqLockItem(m_pSelCharItem->nOnlyInt, false);
    }
}

// Touches come here from the cells' buttons and also from ShowItemTipsInfo, which uses it to open
// the tips and set the selection in one step.
void StoreLogic::StoreItemOnButtonClick(stage::SceneNode* obj) {
    auto* ctrl = obj ? obj->GetComponent<StoreItemCtrl>() : nullptr;
    if (ctrl == nullptr || !ctrl->GetCharItem()) return;
    const std::shared_ptr<CCharItem>& item = ctrl->GetCharItem();
    if (WarehouseShown()) {
        // The cell's show type tells which side the item is on: a bag cell sends it to the
        // warehouse pack, a warehouse cell back to the bag. Other types send nothing. The
        // selection and the tips stay untouched in this mode.
        if (ctrl->GetShowType() == ItemShowType::eType_StorePack) {
            StoreNet::ReqMoveItemToBag(item->nOnlyInt, eType_Pack, eType_Spoil);
        } else if (ctrl->GetShowType() == ItemShowType::eType_SpoilPack) {
            StoreNet::ReqMoveItemToBag(item->nOnlyInt, eType_Spoil, eType_Pack);
        }
        return;
    }
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance())
        tips->RefeashItemInfo(item, ctrl->GetShowType(), nullptr, true, false);
    // The selection is a shared pointer and RefreshPackItem compares it by address to draw the
    // mark. The redraw asked for next moves that mark and updates the lock buttons.
    m_pSelCharItem = item;
    UIUpdate::Instance().NeedUpdateUI(true);
}

// Acts as a touch on the cell, so with the warehouse shown it would send a move request.
// SetVisible and RefreshPackItem check WarehouseShown before they call it; a new caller must do
// the same.
void StoreLogic::ShowItemTipsInfo(std::int32_t nIndex) {
    if (m_mapShowItem.empty()) return;
    // With 35 cells, -3 becomes 0 and 99 becomes 34. The empty check above is needed because
    // size() - 1 is unsigned and would wrap to a huge number.
    const std::size_t k = std::min(static_cast<std::size_t>(std::max(nIndex, 0)), m_mapShowItem.size() - 1);
    stage::SceneNode* cell = m_mapShowItem[k].Get();
    if (cell == nullptr) return;
    if (!cell->ActiveSelf()) {
        if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->ClearShowItemInfo();
        return;
    }
    StoreItemOnButtonClick(cell);
}

// The result is a cell number, not an index into the item list; the two differ once the grid is
// scrolled. An id of 0 never matches, since unset cell names read as 0 too.
std::int32_t StoreLogic::GetItemShowIndex(const CCharItem& item) const {
    for (std::size_t k = 0; k < m_mapShowItem.size(); ++k) {
        const stage::SceneNode* cell = m_mapShowItem[k].Get();
        if (cell != nullptr && cell->ActiveSelf() && CellOnlyID(*cell) == item.nOnlyInt && item.nOnlyInt != 0)
            return static_cast<std::int32_t>(k);
    }
    return -1;
}

stage::SceneNode* StoreLogic::GetSelItem(std::int32_t nItemID) const {
    for (const stage::NodeRef& ref : m_mapShowItem) {
        stage::SceneNode* cell = ref.Get();
        const auto* ctrl = cell != nullptr ? cell->GetComponent<StoreItemCtrl>() : nullptr;
        // The test uses the item the cell's component holds, not the node name, and several stacks
        // may share an item id; the first in cell order wins.
        if (ctrl != nullptr && ctrl->GetCharItem() && ctrl->GetCharItem()->m_nItemID == nItemID) return cell;
    }
    return nullptr;
}

std::int32_t StoreLogic::ShownCells() const {
    return static_cast<std::int32_t>(std::count_if(m_mapShowItem.begin(), m_mapShowItem.end(), [](const stage::NodeRef& r) {
        const stage::SceneNode* cell = r.Get();
        return cell != nullptr && cell->ActiveSelf();
    }));
}

// Takes nIndex in and out: a found cell overwrites it, otherwise the caller's value is adjusted.
// The item is not taken out of the bag here, unlike in DeleteItemList.
bool StoreLogic::DeleteItem(std::int64_t lOnlyID, std::int32_t& nIndex) {
    GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lOnlyID);
    if (const std::shared_ptr<CMainRole> role = Role()) role->RemoveNewAddItem(lOnlyID);
    bool bFound = false;
    // An id of 0 skips the search, because it would match cells that have never been named after
    // an item.
    for (std::size_t k = 0; k < m_mapShowItem.size() && lOnlyID != 0; ++k) {
        stage::SceneNode* cell = m_mapShowItem[k].Get();
        if (cell == nullptr || CellOnlyID(*cell) != lOnlyID) continue;
        cell->SetActive(false);
        nIndex = static_cast<std::int32_t>(k);
        bFound = true;
        break;
    }
    // With no cell found and no index to keep, there is nothing to adjust and nIndex stays
    // negative.
    if (!bFound && nIndex < 0) return true;
    // Counted after the cell was hidden. Of 12 shown cells, removing the last (11) leaves 11, so
    // the index steps back to 10; removing cell 3 keeps 3. With no cell left it becomes -1.
    const std::int32_t nShown = ShownCells();
    if (nShown == 0) {
        nIndex = -1;
    } else if (nIndex >= nShown) {
        nIndex -= 1;
    }
    return true;
}

bool StoreLogic::DeleteItemList(const std::vector<std::int64_t>* lstOnlyID) {
    if (lstOnlyID == nullptr) return false;
    const std::shared_ptr<CMainRole> role = Role();
    for (std::int64_t lOnlyID : *lstOnlyID) {
        GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lOnlyID);
        // Custom skills are removed even without a role; the new mark and the bag entry need one.
        // An empty list still returns true, and the grid is not redrawn here.
        if (!role) continue;
        role->RemoveNewAddItem(lOnlyID);
        if (CPack* bag = role->GetBag()) bag->PopItemByOnlyID(lOnlyID, false, false);
    }
    return true;
}

// The node is not used, so the give functions close the bag by calling this with null.
void StoreLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    if (const std::shared_ptr<CMainRole> role = Role()) role->ClearNewAddItem();
    // The game state picks the HUD to return to: the exploration one while exploring, the main one
    // otherwise.
    const bool bProbe = GameState::GetInstance().GetGameState() == GameState::eProbe;
    if (AllUIDefines* registry = AllUIDefines::Current())
        registry->ChangeTo(eUI_Store, bProbe ? eUI_MainProbe : eUI_GameMain);
    if (Logic* warehouse = Logic::FindLogicModule(eUI_CangKu); warehouse != nullptr && warehouse->IsShow())
        warehouse->SetVisible(false);
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->SetVisible(false);
    m_bIsGive = false;
    LogicCommonNet::IsLock(false);
}

// ---- give mode

namespace {

// The item now open in the tips, or null. Each give step asks again, so the panel follows the tips
// and not m_pSelCharItem.
std::shared_ptr<CCharItem> TipsItem() {
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    return tips ? tips->CurICharItem() : nullptr;
}

}  // namespace

void StoreLogic::ShowGive(std::int32_t nNpcID) {
    // Mode and NPC are stored before the switch, so that a redraw during it already shows the give
    // button in place of the lock buttons.
    m_bIsGive = true;
    _nNpcID = nNpcID;
    if (AllUIDefines* registry = AllUIDefines::Current()) registry->ChangeTo(eUI_GameMain, eUI_Store);
}

void StoreLogic::TryStartGive() {
    const std::shared_ptr<CCharItem> item = TipsItem();
    if (!item) return;
    // When the check accepts the item for this NPC, the bag closes and no exchange request is sent
    // from here; otherwise the player chooses a count in the panel.
    if (TableCommon::Instance().CheckGiveItem(_nNpcID, item->m_nItemID, item->m_nItemCount)) {
        Button_CloseOnButtonClick(nullptr);
        return;
    }
    ShowGiveInfo(true);
}

// Calls RefeshGiveInfo only when showing. That function calls back with false when the tips have
// no item, and this condition keeps the two from calling each other endlessly.
void StoreLogic::ShowGiveInfo(bool bShow) {
    StoreUI* ui = GetStoreUI();
    if (ui == nullptr) return;
    SetShown(ui->GetPanel_GiveObject(), bShow);
    if (bShow) RefeshGiveInfo(true);
}

void StoreLogic::RefeshGiveInfo(bool /*bReset*/) {
    const std::shared_ptr<CCharItem> item = TipsItem();
    if (!item) {
        ShowGiveInfo(false);
        return;
    }
    // Each opening starts again at one piece, so a count chosen for an earlier item is not carried
    // over.
    m_nCurCount = 1;
    RefreshGiveCount();
    if (StoreUI* ui = GetStoreUI())
        UICommon::SetItemBaseIcon(NodeOf(ui->GetGiveItemInfoObject()), static_cast<std::uint16_t>(item->m_nItemID),
                                  item.get(), false, true, true, false, true, false);
}

void StoreLogic::RefreshGiveCount() {
    StoreUI* ui = GetStoreUI();
    const std::shared_ptr<CCharItem> item = TipsItem();
    if (ui == nullptr) return;
    SetText(ui->GetLabel_CountObject(), std::to_string(m_nCurCount));
    // With a stack of 5, a count of 1 disables the minus button and a count of 5 the plus button.
    // Without an item the held count is 0, which disables plus as well.
    const std::int32_t nHeld = item ? item->m_nItemCount : 0;
    if (stage::PushButton* dec = ui->GetButton_DecObject()) dec->SetEnabledState(m_nCurCount > 1);
    if (stage::PushButton* add = ui->GetButton_AddObject()) add->SetEnabledState(m_nCurCount < nHeld);
    if (stage::PushButton* give = ui->GetButton_NpcGiveObject()) give->SetEnabledState(m_nCurCount > 0);
}

void StoreLogic::DecGiveCount() {
    if (m_nCurCount > 1) --m_nCurCount;
    RefreshGiveCount();
}

void StoreLogic::AddGiveCount() {
    const std::shared_ptr<CCharItem> item = TipsItem();
    const std::int32_t nHeld = item ? item->m_nItemCount : 0;
    if (nHeld < 1) {
        m_nCurCount = 0;
        return;
    }
    // With a stack of 5, 2 becomes 3 and 5 is clamped to 4 and returns to 5. A count left above
    // the stack, say 8, also comes down to 5.
    m_nCurCount = std::clamp(m_nCurCount, 0, nHeld - 1) + 1;
    RefreshGiveCount();
}

void StoreLogic::AllGiveCount() {
    const std::shared_ptr<CCharItem> item = TipsItem();
    const std::shared_ptr<CMainRole> role = Role();
    const std::int32_t nAll = item && role ? role->GetItemCount(item->m_nItemID, false) : 0;
    // Without an item, a role or any held piece there is nothing to give, so the panel closes and
    // the count is left alone.
    if (nAll < 1) {
        ShowGiveInfo(false);
        return;
    }
    m_nCurCount = nAll;
    RefreshGiveCount();
}

// Applies the NPC's exchange rules in order: does it trade at all, does it want this item, is the
// required amount reached, and can the reward be taken. The first rule that fails shows a text or
// ends quietly, and no request is sent.
void StoreLogic::TryStartNpcGive() {
    const std::shared_ptr<CCharItem> item = TipsItem();
    if (!item) return;
    // The count was chosen earlier, so it is capped to what the stack holds now.
    if (m_nCurCount > item->m_nItemCount) m_nCurCount = item->m_nItemCount;
    // The values are copied before the panel and the bag close, so the checks and the request
    // below do not depend on screen state that closing changes. send captures these locals by
    // reference and must not outlive this call.
    const std::int32_t nNpcID = _nNpcID;
    const std::int32_t nItemID = item->m_nItemID;
    const std::int32_t nCount = m_nCurCount;
    ShowGiveInfo(false);
    Button_CloseOnButtonClick(nullptr);
    const auto send = [&] { TaskPoolNet::ReqGiveItem(nNpcID, nItemID, nCount, true); };
    const auto& npcs = CNpcTable::Instance();
    const auto npc = npcs && nNpcID >= 1 ? npcs->GetNpcPair(nNpcID) : nullptr;
    if (!npc) {
        ItemInfoNet::ShowTip(eEnumType_NoneNeed);
        return;
    }
    const CNpcExchangeItemInfo* ex = npc->GetNpcExchangeItem();
    // A record without a valid source item or with a count below 1 is treated as no exchange; only
    // an NPC that takes everything still gets the item. This also keeps m_nSrcCount from being 0
    // in the division further down.
    if (ex == nullptr || ex->m_nSrcItemID < 1 || ex->m_nSrcCount < 1 || ex->m_nTargetCount < 1) {
        if (npc->m_bAllGive) {
            send();
        } else {
            ItemInfoNet::ShowTip(eEnumType_NoneNeed);
        }
        return;
    }
    if (!npc->m_bAllGive && nItemID != ex->m_nSrcItemID) {
        ItemInfoNet::ShowTip(eEnumType_NoneNeed);
        return;
    }
    const std::shared_ptr<CMainRole> role = Role();
    const CNpcGiveData* given = role ? role->GetNpcGiveDataByID(nNpcID) : nullptr;
    // Earlier gifts count too. If the NPC wants 10 and has 7, giving 2 makes 9, which is sent at
    // once because no reward is due yet. Giving 3 makes 10 and goes on to the checks for the
    // reward type.
    const std::int32_t nTotal = nCount + (given ? given->m_nItemCount : 0);
    if (nTotal < ex->m_nSrcCount) {
        send();
        return;
    }
    const CommonXML& xml = CommonXML::Instance();
    switch (ex->m_nNpcType) {
        case kNpcQuest: {
            if (!role) return;
            if (GameQuestMgr::GetInstance().GetQuestInfo().size() >= kMaxQuests) {
                ItemInfoNet::ShowTip(eEnumType_QuestMax);
                return;
            }
            if (GameQuestMgr::GetInstance().GetQuestCount(xml.m_nHeroExclusiveOpenSysVar) == 0) {
                send();
                return;
            }
            const auto& quests = CQuestTable::Instance();
            if (const auto quest = quests ? quests->GetQuestPair(ex->m_nTargetItemID) : nullptr)
                itemtipstext::Tip(eEnumType_NeedFinishTask, quest->m_strQuestName);
            return;
        }
        case kNpcItem: {
            const auto row = uicommoncell::ItemRow(nItemID);
            if (!row || !role) return;
            // Whole exchanges only: 25 pieces at 10 each make 2. The amount was checked above, so
            // this starts at 1 or more.
            std::int32_t n = nTotal / ex->m_nSrcCount;
            // The treasure box limit applies only to such a target and only when the configured
            // count is at least 1. With a limit of 5 and 4 already counted, n is cut to 1; at 5
            // the player gets a text and nothing is sent.
            if (ex->m_nTargetItemID >= 1 && xml.IsTreasureBoxItem(ex->m_nTargetItemID) && xml.m_nTreasureBoxCount >= 1) {
                const std::int32_t nUsed = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_TreasureBox);
                if (nUsed >= xml.m_nTreasureBoxCount) {
                    itemtipstext::Tip(eEnumType_NoNpcExchangeTreasureBox, row->strName());
                    return;
                }
                n = std::min(n, xml.m_nTreasureBoxCount - nUsed);
            }
            if (n < 1) return;
            std::int32_t nCells = 0;
            if (row->IsExclusive()) {
                nCells = n * ex->m_nTargetCount;
            } else if (role->GetItemCount(ex->m_nTargetItemID) < 1) {
                nCells = 1;
            }
            // Zero means no new bag cell is needed and the room check is skipped. Otherwise the
            // request goes out only if the bag has that many free cells.
            if (nCells == 0 || role->HaveNullBagCount(nCells)) {
                send();
            } else {
                ItemInfoNet::ShowTip(eEnumType_Pack_NoEnoughtCount);
            }
            return;
        }
        case kNpcHero:
            // A full hero list stops the request here, so the items are not offered for a hero
            // that could not be taken in.
            if (GameHeroMgr::Instance().IsMax()) {
                ItemInfoNet::ShowTip(eEnumType_HeroMax);
            } else {
                send();
            }
            return;
        case kNpcOther: send(); return;
        // An NPC type not listed above sends nothing and shows no text.
        default: return;
    }
}
