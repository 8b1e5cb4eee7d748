/*
 * Draws the master role's treasure-house pack as a grid of icon rows and turns clicks into
 * exchange or take-out requests. InitLogic binds the view and its buttons, and each show closes
 * the single-item panel and redraws the score and the list. Clicking a row parses the place and
 * item id out of its node name and keeps them as the selection, which the single-item operations
 * then use. Exchanges go through a yes/no box whose answer arrives in THouseExChangeItemCallBack;
 * take-outs are sent at once. Nothing here changes the pack itself: the list follows it on the
 * next Refresh.
 */
#include "Tervalo/Town/TreasureBagLogic.h"

#include <charconv>

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Town/MainTreasureNet.h"
#include "Tervalo/Town/THouseData.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTable.h"

namespace w = worldmapscreens;
constexpr auto NodeOf = &WidgetNodes::NodeOf;

namespace {

std::shared_ptr<CMainRole> Master() { return GamePlayerMgr::GetInstance().GetMaster(); }

// Asks the role for its count by item id, not by bag place; without a master role it is 0, which
// callers treat as not held.
std::int32_t HeldCount(std::int32_t nItemID) {
    const std::shared_ptr<CMainRole> role = Master();
    return role ? role->GetTreasureItemCount(nItemID) : 0;
}

std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID) {
    const auto& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

// An item without a table row falls back to quality 1, so its cell can still be drawn.
std::int32_t FirstQuality(std::int32_t nItemID) {
    const auto row = ItemRow(nItemID);
    return row ? row->GetFirstQuality() : 1;
}

void ItemCell(stage::SceneNode* obj, std::int32_t nItemID, std::int32_t nCount) {
    UICommon::SetItemBaseIcon(obj, static_cast<std::uint16_t>(nItemID), FirstQuality(nItemID), nCount, false, false,
                              false, true, false, false, false, false);
}

void Tip(int nText) { LogicCommon::ShowTips(LogicCommon::TableString(nText)); }

// A whole decimal number, or nothing; the runtime's try-parse.
bool TryParse(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    // from_chars stops at the first character that doesn't fit, so the end is checked too: "12a"
    // gives 12 without an error but is refused here. A value too large for 32 bits fails through
    // ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

void TreasureBagLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void TreasureBagLogic::InitData() {
    // Set before the root is checked, so the redraw row is answered even when no view could be
    // attached. The cast skips any other screen, and false keeps the player's scroll position.
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* bag = dynamic_cast<TreasureBagLogic*>(logic)) bag->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_TreasureBagUI = stage::ComponentRef<TreasureBagUI>(TreasureBagUI::Attach(*root));
    const TreasureBagUI* v = m_TreasureBagUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {NodeOf(v->GetButton_RemoveAllObject()), [this](stage::SceneNode*) { TryRemoveAllItem(); }},
        {NodeOf(v->GetIcon_ItemObject()), [](stage::SceneNode*) {}},
        {NodeOf(v->GetButton_ExchangeObject()), [this](stage::SceneNode*) { TryExchangeAllItem(); }},
        {NodeOf(v->GetIcon_SingleItemObject()), [](stage::SceneNode*) {}},
        {NodeOf(v->GetButton_ExchangItemObject()), [this](stage::SceneNode*) { TryExchangeSingleItem(); }},
        {NodeOf(v->GetButton_RemoveItemObject()), [this](stage::SceneNode*) { TryRemoveSingleItem(); }},
        {NodeOf(v->GetButton_CloseSingleObject()), [this](stage::SceneNode* o) { Button_CloseSingleOnButtonClick(o); }},
    });
}

void TreasureBagLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // The selection from the last showing is dropped first, because the pack may have changed
    // while the screen was hidden.
    ShowSingleItem(false, -1, 0);
    RefreshInfo();
    RefreshBagList(true);
}

void TreasureBagLogic::Refresh(bool bReset) {
    RefreshInfo();
    RefreshBagList(bReset);
}

void TreasureBagLogic::RefreshInfo() {
    const TreasureBagUI* v = m_TreasureBagUI.Get();
    stage::TextLabel* money = v != nullptr ? v->GetLabel_GetMoneyObject() : nullptr;
    if (money == nullptr) return;
    const std::int64_t score = THouseData::Instance().GetBagScore();
    // A negative score is shown as 0; only the label is affected, not the stored value.
    money->SetText(stage::IntegerToString(score < 0 ? 0 : score));
}

void TreasureBagLogic::RefreshBagList(bool bReset) {
    const TreasureBagUI* v = m_TreasureBagUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_ItemObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? NodeOf(v->GetIcon_ItemObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    pattern->SetActive(false);
    const std::shared_ptr<CMainRole> role = Master();
    // Counts the cells in use, which differs from the bag place p as soon as a place is empty.
    // With items in places 0 and 2 only, cells 0 and 1 are filled but named with places 0 and 2.
    std::size_t used = 0;
    if (role) {
        const std::vector<CReward>& bag = role->GetTreasureHousePack();
        for (std::size_t p = 0; p < bag.size(); ++p) {
            const std::int32_t item = bag[p].GetItemID();
            if (item <= 0) continue;
            stage::SceneNode* row = w::PooledCopy(m_lstPackObj, used++, *grid->Node(), *pattern,
                                                  [this](stage::SceneNode& node) {
                                                      RegisterButtons({{&node, [this](stage::SceneNode* o) {
                                                                            IconItemOnButtonClick(o);
                                                                        }}});
                                                  });
            if (row == nullptr) continue;
            row->SetActive(true);
            ItemCell(row, item, bag[p].GetItemCnt());
            // IconItemOnButtonClick reads this name back, so the two formats must agree: place 2
            // with item 1205 becomes "2_1205". The place is the pack's own index, which the
            // single-item requests send.
            row->SetName(stage::IntegerToString(p) + "_" + stage::IntegerToString(item));
        }
    }
    // Cells left over from a longer list are hidden; without a role used is 0 and the whole list
    // goes.
    w::HideFrom(m_lstPackObj, used);
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void TreasureBagLogic::IconItemOnButtonClick(stage::SceneNode* row) {
    std::int32_t nIndex = 0;
    std::int32_t nItemID = 0;
    if (row != nullptr) {
        const std::string& name = row->Name();
        const std::size_t cut = name.find('_');
        // Exactly one underscore is accepted. "2_1205" splits into place 2 and item 1205, while a
        // name with none or with two of them closes the panel below.
        const bool two = cut != std::string::npos && name.find('_', cut + 1) == std::string::npos;
        if (two && TryParse(std::string_view(name).substr(0, cut), nIndex) &&
            TryParse(std::string_view(name).substr(cut + 1), nItemID) && nItemID > 0 && HeldCount(nItemID) > 0) {
            ShowSingleItem(true, nItemID, nIndex);
            return;
        }
    }
    ShowSingleItem(false, -1, 0);
}

// Selection and panel change together here: -1 stands for no item. When showing, the selection
// must be stored first, since RefreshSingItem reads it.
void TreasureBagLogic::ShowSingleItem(bool bShow, std::int32_t nItemID, std::int32_t nIndex) {
    m_nSelItemID = nItemID;
    m_nSelIndex = nIndex;
    const TreasureBagUI* v = m_TreasureBagUI.Get();
    if (v != nullptr) WidgetNodes::SetActive(v->GetPanel_SingleItemObject(), bShow);
    if (bShow) RefreshSingItem();
}

void TreasureBagLogic::RefreshSingItem() {
    const auto row = m_nSelItemID > 0 ? ItemRow(m_nSelItemID) : nullptr;
    if (!row) {
        // This does not loop back: with bShow false, ShowSingleItem only clears the selection and
        // hides the panel.
        ShowSingleItem(false, -1, 0);
        return;
    }
    const TreasureBagUI* v = m_TreasureBagUI.Get();
    if (v == nullptr) return;
    const std::int32_t quality = row->GetFirstQuality();
    if (stage::SceneNode* icon = NodeOf(v->GetIcon_SingleItemObject())) {
        UICommon::SetItemBaseIcon(icon, static_cast<std::uint16_t>(m_nSelItemID), quality, HeldCount(m_nSelItemID),
                                  false, false, false, true, false, false, false, false);
    }
    if (stage::TextLabel* name = v->GetLabel_NameObject()) name->SetText(LogicCommon::GetItemColorName(m_nSelItemID, quality));
    if (stage::TextLabel* desc = v->GetLabel_DescObject()) desc->SetText(row->strDesc());
}

void TreasureBagLogic::AskExchange(bool bAll, std::int64_t nScore) {
    // Remembered for the answer, which arrives later and carries only yes or no. The score is just
    // for the text; the request doesn't send it.
    m_bAllExChange = bAll;
    MessageBoxLogic* box = MessageBoxLogic::GetInstance();
    if (box == nullptr) return;
    const std::string text = LogicCommon::TableString(eEnumType_THouseExChangeItem);
    box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), TableText::Format(eEnumType_THouseExChangeItem, text, nScore),
              [this](bool bPress) { THouseExChangeItemCallBack(bPress); }, eTypeYesNo);
}

// Places count whether they hold an item or not: the list is empty only
// before the treasure house's data has arrived.
void TreasureBagLogic::TryExchangeAllItem() {
    const std::shared_ptr<CMainRole> role = Master();
    if (!role || role->GetTreasureHousePack().empty()) {
        Tip(eEnumType_TreasureNull);
        return;
    }
    AskExchange(true, THouseData::Instance().GetBagScore());
}

void TreasureBagLogic::TryExchangeSingleItem() {
    if (m_nSelItemID < 1) {
        Tip(eEnumType_NoSelItem);
        return;
    }
    const std::int32_t n = HeldCount(m_nSelItemID);
    // The item may have left the pack since it was selected; then nothing is asked and no tip
    // appears.
    if (n < 1) return;
    const auto& table = CTreasureHouseBoxItemTable::Instance();
    const std::int64_t score = table ? table->GetItemScore(m_nSelItemID) : 0;
    // The 64-bit score makes the product 64-bit as well: 3 held at 250 each are offered as 750.
    // Without the table the offer reads 0.
    AskExchange(false, n * score);
}

void TreasureBagLogic::THouseExChangeItemCallBack(bool bPress) {
    if (!bPress) return;
    if (m_bAllExChange) {
        MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ExChangeAll, 0);
    } else {
        // Sends the bag place, not the item id; the exchange of all carries 0 in that argument.
        MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_ExChangeOne, m_nSelIndex);
    }
}

void TreasureBagLogic::TryRemoveAllItem() {
    const std::shared_ptr<CMainRole> role = Master();
    if (!role || role->GetTreasureHousePack().empty()) {
        Tip(eEnumType_TreasureNull);
        return;
    }
    // Unlike an exchange, taking items out gives nothing up, so no question comes first.
    MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_GetAll, 0);
}

void TreasureBagLogic::TryRemoveSingleItem() {
    if (m_nSelItemID < 1) {
        Tip(eEnumType_NoSelItem);
        return;
    }
    if (HeldCount(m_nSelItemID) > 0) MainTreasureNet::Instance().ReqTHouseOpe(eTHOT_GetOne, m_nSelIndex);
}

void TreasureBagLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { w::ChangeTo(eUI_TreasureBag, eUI_MainTreasure); }
