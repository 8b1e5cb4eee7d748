/*
 * Lists bag items for the slot or event recorded in HeroSearchData and acts on the one the player
 * marks. RefreshSelMatInfo redraws everything from that shared data, so the data has to be written
 * before it is called. A click on a cell stores the item's only id there and redraws just the
 * chosen-item area. The select button then either sends the gift request from here or hands the
 * choice to HeroSearchLogic, depending on the current slot type.
 */
#include "Tervalo/Heroes/SelMaterialLogic.h"

#include <utility>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/ValueSlider.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroSearchData.h"
#include "Tervalo/Heroes/HeroSearchLogic.h"
#include "Tervalo/Heroes/HeroSearchNet.h"
#include "Tervalo/Heroes/SearchMatItemCtrl.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CEventPair.h"
#include "TervaloUtil/Tables/CEventTable.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/eItem_ChildType.h"

namespace {

HeroSearchData& Data() { return HeroSearchData::GetInstance(); }

// Does nothing when the component has no node, so callers can pass on getters' results without
// testing them first.
void Show(const stage::NodeComponent* c, bool bShow) {
    if (stage::SceneNode* node = NodeOf(c)) node->SetActive(bShow);
}

void SetText(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

CPack* Bag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

// Ids below 1 stand for "nothing chosen" and give null without asking the bag.
const CCharItem* BagItem(std::int64_t lOnlyID) {
    CPack* bag = Bag();
    return bag != nullptr && lOnlyID >= 1 ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
}

// Null when the table is not there or the id is below 1, so callers test the row before reading
// it.
std::shared_ptr<const CEventPair> EventRow(std::int32_t nEventID) {
    const auto& table = CEventTable::Instance();
    return table && nEventID >= 1 ? table->GetEventPair(nEventID) : nullptr;
}

// The item child type each bait slot lists.
constexpr std::int32_t kSlotChildType[] = {
    static_cast<std::int32_t>(eItem_ChildType::eChildType_EventFood),
    static_cast<std::int32_t>(eItem_ChildType::eChildType_EventJiu),
    static_cast<std::int32_t>(eItem_ChildType::eChildType_EventItem),
    static_cast<std::int32_t>(eItem_ChildType::eChildType_EventItem),
};

}  // namespace

// The base call comes first because the root object is read right after it. Without a root or an
// attached UI the method stops early, and then no button is registered.
void SelMaterialLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_SelMaterialUI = stage::ComponentRef<SelMaterialUI>(SelMaterialUI::Attach(*root));
    SelMaterialUI* ui = GetUI();
    if (ui == nullptr) return;
    using Handler = void (SelMaterialLogic::*)(stage::SceneNode*);
    // Wraps a member function as a plain callback. It captures this as a raw pointer, so the
    // picker has to outlive the registered buttons.
    auto route = [this](Handler h) { return [this, h](stage::SceneNode* o) { (this->*h)(o); }; };
    RegisterButtons({
        {NodeOf(ui->GetButton_SelectMatObject()), route(&SelMaterialLogic::Button_SelectMatOnButtonClick)},
        {NodeOf(ui->GetButton_RemoveMatObject()), route(&SelMaterialLogic::Button_RemoveMatOnButtonClick)},
        {NodeOf(ui->GetButton_CloseMatObject()), route(&SelMaterialLogic::Button_CloseMatOnButtonClick),
         PressSlot::OnBtnCloseWindowPress},
    });
    // The list cell in the layout is a template to clone from, so it stays hidden itself.
    Show(ui->GetSearchMatItemObject(), false);
}

void SelMaterialLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // StartNpcEventGive leaves the select button disabled after sending a request; showing the
    // picker again makes it usable for the next choice.
    if (bShow) ShowSelEnable(true);
}

void SelMaterialLogic::ShowSelEnable(bool bEnable) {
    SelMaterialUI* ui = GetUI();
    if (stage::PushButton* button = ui ? ui->GetButton_SelectMatObject() : nullptr) button->SetEnabledState(bEnable);
}

// The shared data is filled before anything is drawn, since the refresh reads the slot type, event
// and item back from it. Setting the item to 0 drops the choice of an earlier opening, so the
// chosen-item area starts empty.
void SelMaterialLogic::StartShowEvent(std::int32_t nEventID, std::int64_t lNpcOnlyID) {
    HeroSearchData& data = Data();
    data.CurItemOnlyID(0);
    data.CurNpcOnlyID(static_cast<std::uint64_t>(lNpcOnlyID));
    data.SelEventID(nEventID);
    data.CurSelSearchSelType(eSearchSel_NpcGive);
    if (!IsShow()) SetVisible(true);
    RefreshSelMatInfo();
}

std::string SelMaterialLogic::TypeText(std::int32_t eSlot) {
    switch (eSlot) {
        case eSearchSel_Food:
            return LogicCommon::TableString(eEnumType_FoodType);
        case eSearchSel_Jiu:
            return LogicCommon::TableString(eEnumType_JiuType);
        case eSearchSel_Item1:
        case eSearchSel_Item2:
            return LogicCommon::TableString(eEnumType_ItemType);
        case eSearchSel_NpcGive:
            return LogicCommon::TableString(eEnumType_GiveType);
        default:
            return {};
    }
}

// True when the picker is in gift mode and the event's row is of the hero type. A missing row
// counts as false, which keeps the friendliness sliders hidden.
bool SelMaterialLogic::IsFriendMode() const {
    if (Data().CurSelSearchSelType() != eSearchSel_NpcGive) return false;
    const auto row = EventRow(Data().SelEventID());
    return row && row->m_nEventType == static_cast<std::int32_t>(eEvent_EventType::eEventType_Hero);
}

void SelMaterialLogic::RefreshSelMatInfo() {
    const std::int32_t eSlot = Data().CurSelSearchSelType();
    const std::string strType = TypeText(eSlot);
    RefreshCurSelItemInfo(BagItem(Data().CurItemOnlyID()));
    // In friend mode the list also shows its "nothing to give" label when it comes out empty.
    RefeshMatList(IsFriendMode());
    SelMaterialUI* ui = GetUI();
    if (ui == nullptr) return;
    if (eSlot == eSearchSel_NpcGive) {
        SetText(ui->GetLabel_SelTipsObject(), LogicCommon::TableString(eEnumType_AddFriendItem));
    } else {
        // A bait slot's tip has the slot's type text inserted; the gift tip above is used as it
        // stands.
        SetText(ui->GetLabel_SelTipsObject(), TableText::Format(eEnumType_SelMaterilTips, LogicCommon::TableString(eEnumType_SelMaterilTips), strType));
    }
}

// Redraws the chosen-item area for the given item. Null is a valid argument: it clears the icon
// and both texts and hides the two action buttons.
void SelMaterialLogic::RefreshCurSelItemInfo(const CCharItem* pCharItem) {
    RefeshFriendInfo(pCharItem);
    SelMaterialUI* ui = GetUI();
    if (ui == nullptr) return;
    if (stage::SceneNode* cell = NodeOf(ui->GetCurSelItemObject())) {
        if (pCharItem != nullptr) {
            UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(pCharItem->m_nItemID), pCharItem, false, true,
                                      true, false, false, false);
        } else {
            UICommon::ClearItemIcon(cell, true, false);
        }
    }
    const auto row = pCharItem != nullptr ? uicommoncell::ItemRow(pCharItem->m_nItemID) : nullptr;
    SetText(ui->GetLabel_TypeObject(), row ? row->strShow() : std::string());
    SetText(ui->GetLabel_DescObject(), row ? row->strDesc() : std::string());
    // At most one of the two buttons shows: select for an item not yet in a bait slot, remove for
    // one that is, neither without an item.
    const bool bPlaced = pCharItem != nullptr && Data().IsSearchItem(pCharItem->nOnlyInt);
    Show(ui->GetButton_SelectMatObject(), pCharItem != nullptr && !bPlaced);
    Show(ui->GetButton_RemoveMatObject(), bPlaced);
    const bool bGift = Data().CurSelSearchSelType() == eSearchSel_NpcGive;
    SetText(ui->GetLabel_SelectMatObject(), LogicCommon::TableString(bGift ? eEnumType_GiveType : eEnumType_SelMaterial));
}

// Compares the hero's friendliness now with what it would be after the gift. With 30 of 100 and an
// item whose m_nAddFriend is 5, the gain is 10, the sliders get 0.3 and 0.4, and the label shows
// 30+10 over 100.
void SelMaterialLogic::RefeshFriendInfo(const CCharItem* pCharItem) {
    SelMaterialUI* ui = GetUI();
    if (ui == nullptr) return;
    stage::ValueSlider* now = ui->GetSlider_FriendObject();
    stage::ValueSlider* after = ui->GetSlider_AddFriendObject();
    if (!IsFriendMode()) {
        for (stage::ValueSlider* slider : {now, after}) {
            if (slider == nullptr) continue;
            // Outside friend mode the sliders are reset as well as hidden, so no value of an
            // earlier hero event remains in them.
            slider->SetValue(0.0f);
            Show(slider, false);
        }
        return;
    }
    std::int32_t nCur = 0;
    std::int32_t nMax = 0;
    std::int32_t nAdd = 0;
    const auto event = EventRow(Data().SelEventID());
    if (event && event->m_nHeroID >= 1) {
        const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
        nCur = role ? role->GetFriend(event->m_nHeroID) : 0;
        const auto& heroes = CHeroTable::Instance();
        const auto hero = heroes ? heroes->GetHeroPair(event->m_nHeroID) : nullptr;
        nMax = hero ? hero->m_nFriendMax : 0;
        const auto item = pCharItem != nullptr ? uicommoncell::ItemRow(pCharItem->m_nItemID) : nullptr;
        // The gain is twice the table value. With no item chosen it stays 0 and the label falls
        // back to the plain "current/max" form.
        nAdd = item ? 2 * item->m_nAddFriend : 0;
    }
    const float fMax = static_cast<float>(nMax);
    // A maximum below 1, as when the hero row is missing, gives 0 instead of dividing by zero.
    const float fNow = nMax < 1 ? 0.0f : static_cast<float>(nCur) / fMax;
    // Not clamped here: 95 plus 10 of 100 passes 1.05 to the slider.
    const float fAfter = nMax < 1 || nAdd < 1 ? 0.0f : static_cast<float>(nCur + nAdd) / fMax;
    for (auto [slider, value] : {std::pair{now, fNow}, std::pair{after, fAfter}}) {
        if (slider == nullptr) continue;
        Show(slider, true);
        slider->SetValue(value);
    }
    const std::string cur = stage::IntegerToString(nCur);
    const std::string max = stage::IntegerToString(nMax);
    SetText(ui->GetLabel_FriendObject(), nAdd < 1 ? stage::Format("{0}/{1}", cur, max)
                                                  : stage::Format("({0}+{1}）/{2}", cur,
                                                                  stage::IntegerToString(nAdd), max));
}

// Lists the bag items that fit a bait slot, with the copies already used as bait taken off. The
// slot number doubles as the index into kSlotChildType, so the range test guards that array; a new
// slot needs the table and the upper bound changed together.
std::vector<std::shared_ptr<CCharItem>> SelMaterialLogic::ListForSlot(std::int32_t eSlot) const {
    std::vector<std::shared_ptr<CCharItem>> out;
    CPack* bag = Bag();
    if (bag == nullptr || eSlot < 0 || eSlot > eSearchSel_Item2) return out;
    const auto items = bag->getItemListByChildType(static_cast<eItem_ChildType>(kSlotChildType[eSlot]));
    if (!items) return out;
    // Each bait slot takes one item of its stack, the edited one too: what
    // it holds is shown in the chosen-item area instead.
    const std::map<std::int64_t, std::int32_t> uses = Data().GetSelSearchItemCount();
    for (const std::shared_ptr<CCharItem>& item : *items) {
        if (!item) continue;
        const auto used = uses.find(item->nOnlyInt);
        if (used == uses.end()) {
            // An item no slot uses is listed as the bag's own object, without a copy.
            out.push_back(item);
            continue;
        }
        std::int32_t nLeft = item->m_nItemCount;
        if (nLeft >= used->second) nLeft -= used->second;
        // A stack whose copies are all used is left out: 1 held and 1 used leaves 0.
        if (nLeft <= 0) continue;
        // The lowered count goes on a copy because the item is shared with the bag; writing to it
        // directly would change the player's real stack. With 3 held and 1 used, the cell shows 2
        // and the bag still says 3.
        auto copy = std::make_shared<CCharItem>(*item);
        copy->m_nItemCount = nLeft;
        out.push_back(std::move(copy));
    }
    return out;
}

// Collects the item ids that the event's need table uses as keys and asks the bag for those. The
// needed amounts are not compared here; StartNpcEventGive does that when the gift is confirmed.
std::vector<std::shared_ptr<CCharItem>> SelMaterialLogic::ListForGift() const {
    CPack* bag = Bag();
    const auto event = EventRow(Data().SelEventID());
    if (bag == nullptr || !event) return {};
    std::vector<std::int32_t> ids;
    for (const auto& need : event->m_dicNeedItem) ids.push_back(need.first);
    auto items = bag->getItemListByList(&ids);
    return items ? std::move(*items) : std::vector<std::shared_ptr<CCharItem>>{};
}

// Fits the pool of cells to the current list: cell i shows item i, missing cells are cloned, and
// surplus ones are switched off for later use. With 5 cells and 3 items, the last two are hidden;
// with 7 items, two more are made.
void SelMaterialLogic::RefeshMatList(bool bFriendItem) {
    SelMaterialUI* ui = GetUI();
    stage::PushButton* templ = ui ? ui->GetSearchMatItemObject() : nullptr;
    stage::GridLayout* grid = ui ? ui->GetGrid_MaterialObject() : nullptr;
    Show(templ, false);
    if (templ == nullptr || templ->Node() == nullptr || grid == nullptr || grid->Node() == nullptr) return;
    const std::int32_t eSlot = Data().CurSelSearchSelType();
    m_lstListed = eSlot == eSearchSel_NpcGive ? ListForGift() : ListForSlot(eSlot);
    // Cells are reused for other items, so the old mark says nothing about the new list. It is
    // found again below from the chosen item's id.
    m_pSearchMatCtrl = {};
    UIMessageManager& router = UIMessageManager::GetInstance();
    for (std::size_t i = 0; i < m_lstListed.size(); ++i) {
        if (i >= m_lstSelMatObj.size()) {
            stage::SceneNode* made = stage::World::GetInstance().AddChild(grid->Node(), *templ->Node());
            if (made != nullptr) {
                if (made->GetComponent<SearchMatItemCtrl>() == nullptr) made->AddComponent<SearchMatItemCtrl>();
                // Handlers are attached once, when the cell is made. Doing it on each refresh
                // would register them again on reused cells.
                RegisterEventClick(made, made->GetComponent<EventNotify>());
                router.AddClickNotify(made, [this](stage::SceneNode* o) { SelMatItemOnButtonClick(o); });
                router.AddPressNotify(made, [this](stage::SceneNode* o, bool down) { OnBtnPress(o, down); });
            }
            // A failed clone still takes a place, as an empty reference, so that pool index and
            // list index keep matching. The loop below skips such a cell.
            m_lstSelMatObj.push_back(made != nullptr ? made->Ref() : stage::NodeRef());
        }
        stage::SceneNode* cell = m_lstSelMatObj[i].Get();
        auto* ctrl = cell != nullptr ? cell->GetComponent<SearchMatItemCtrl>() : nullptr;
        if (ctrl == nullptr) continue;
        const CCharItem& item = *m_lstListed[i];
        // The name carries the item's id to the click handler, so it has to be renewed whenever
        // the cell changes its item.
        cell->SetName(stage::IntegerToString(item.nOnlyInt));
        const bool bSel = item.nOnlyInt == Data().CurItemOnlyID();
        ctrl->UpdateData(&item, bSel);
        if (bSel) m_pSearchMatCtrl = stage::ComponentRef<SearchMatItemCtrl>(ctrl);
    }
    for (std::size_t i = m_lstListed.size(); i < m_lstSelMatObj.size(); ++i) {
        if (stage::SceneNode* cell = m_lstSelMatObj[i].Get()) cell->SetActive(false);
    }
    Show(ui->GetLabel_NoSelMatObject(), bFriendItem && m_lstListed.empty());
    // Runs after the cells have been switched on or off, so the layout works on the final set.
    grid->Reposition();
    UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// Moves the mark to the clicked cell and makes its item the chosen one. The old mark is removed
// first, so clicking the marked cell again leaves it marked.
void SelMaterialLogic::SelMatItemOnButtonClick(stage::SceneNode* obj) {
    if (SearchMatItemCtrl* old = m_pSearchMatCtrl.Get()) old->SetSelect(false);
    auto* ctrl = obj != nullptr ? obj->GetComponent<SearchMatItemCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    ctrl->SetSelect(true);
    m_pSearchMatCtrl = stage::ComponentRef<SearchMatItemCtrl>(ctrl);
    std::int64_t lOnlyID = 0;
    // The id comes from the node name written by RefeshMatList. A name that is not a positive
    // number leaves the stored choice as it was.
    if (!stage::TryParseInt64(obj->Name(), lOnlyID) || lOnlyID <= 0) return;
    Data().CurItemOnlyID(lOnlyID);
    // Looks the item up in the bag again, so the details are drawn from the real stack and not
    // from a listed copy with a lowered count.
    RefreshCurSelItemInfo(BagItem(lOnlyID));
}

// Checks the chosen gift against the event's needs and sends the request if the stack is large
// enough. The picker closes first, whatever the outcome, so a shortage is reported by a floating
// tip after it has gone.
void SelMaterialLogic::StartNpcEventGive() {
    SetVisible(false);
    HeroSearchData& data = Data();
    const auto event = EventRow(data.SelEventID());
    const CCharItem* item = BagItem(data.CurItemOnlyID());
    if (!event || item == nullptr || item->m_nItemID < 1) return;
    const auto row = uicommoncell::ItemRow(item->m_nItemID);
    const std::string missing = LogicCommon::TableString(eEnumType_Missing);
    if (item->m_nItemCount < 1) {
        if (row) LogicCommon::ShowTips(missing + row->strName());
        return;
    }
    // An item the event does not ask for ends the attempt without a tip.
    if (event->m_dicNeedItem.Empty() || !event->m_dicNeedItem.ContainsKey(item->m_nItemID)) return;
    const std::int32_t nNeed = event->GetNeedItemCount(item->m_nItemID);
    if (item->m_nItemCount >= nNeed) {
        HeroSearchNet::ReqNpcGiveItem(data.SelEventID(), data.CurItemOnlyID());
        // Keeps a second request from being started with this button until SetVisible shows the
        // picker again.
        ShowSelEnable(false);
        return;
    }
    if (row) {
        // The tip names the shortfall: with 5 needed and 3 held it ends in "*2". The subtraction
        // is done in 64 bits.
        LogicCommon::ShowTips(stage::Format("{0}{1}*{2}", missing, row->strName(),
                                            stage::IntegerToString(std::int64_t{nNeed} - item->m_nItemCount)));
    }
}

// The same button serves both uses: a gift is handled here, while a bait choice belongs to the
// search screen and does nothing when that has no instance.
void SelMaterialLogic::Button_SelectMatOnButtonClick(stage::SceneNode* /*obj*/) {
    if (Data().CurSelSearchSelType() == eSearchSel_NpcGive) {
        StartNpcEventGive();
    } else if (HeroSearchLogic* search = HeroSearchLogic::GetInstance()) {
        search->StartSelectMatID();
    }
}

void SelMaterialLogic::Button_RemoveMatOnButtonClick(stage::SceneNode* /*obj*/) {
    if (HeroSearchLogic* search = HeroSearchLogic::GetInstance()) search->StartRemoveMatID();
}

void SelMaterialLogic::Button_CloseMatOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
