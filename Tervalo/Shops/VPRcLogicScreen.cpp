// The recharge screen: set-up, pages, the product listing with its pooled
// cells, the level gift's cell and countdown, the red dot and the detail panel.

#include "Tervalo/Shops/VPRcLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Shops/VPRcData.h"
#include "Tervalo/Shops/VPRcItemCtrl.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

// A screen whose logic module is not found counts as hidden, so callers can ask about a screen
// that may not exist.
bool ScreenShown(eAllUIs ui) {
    Logic* logic = Logic::FindLogicModule(ui);
    return logic != nullptr && logic->IsShow();
}

void ShowMoneyBar(bool bShow) {
    if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance()) money->SetVisible(bShow);
}

// Sold out: the day's or the total limit reached on the product's counter.
bool SoldOut(const CDiamondPair& row) {
    // Both limits are compared with the same counter, and a limit of 0 or less means that kind of
    // limit does not apply. With m_nDayBuyCount 1 and m_nCanBuyCount 0, a count of 0 keeps the
    // product listed and a count of 1 takes it off.
    const std::int32_t count = GameQuestMgr::GetInstance().GetQuestCount(row.m_nQuestID);
    return (row.m_nDayBuyCount > 0 && count >= row.m_nDayBuyCount) ||
           (row.m_nCanBuyCount > 0 && count >= row.m_nCanBuyCount);
}

// Falls back to level 1 without a role or main hero, so rows with m_nShowLevel of 1 or less still
// pass the level test in ListProducts.
std::int32_t MainHeroLevel() {
    const std::shared_ptr<CMainRole> role = shoptexts::Role();
    return role && role->m_pMainHero ? role->m_pMainHero->GetLevel() : 1;
}

}  // namespace

void VPRcLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void VPRcLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // The tick callbacks capture nothing and work on the Logic they are handed; the cast makes
    // them ignore a null or a logic of another type.
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* rc = dynamic_cast<VPRcLogic*>(logic)) rc->RefreshTime();
    });
    update.SetAlertCall(kAlertRow, [](Logic* logic, bool) {
        if (auto* rc = dynamic_cast<VPRcLogic*>(logic)) rc->ChangeAlert();
    });
    // Without a root or a view the set-up ends here, with the tick rows already entered. That is
    // why the refresh methods check the view again themselves.
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_VPRcUI = stage::ComponentRef<VPRcUI>(VPRcUI::Attach(*root));
    const VPRcUI* v = m_VPRcUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    auto NodeOf = [](const stage::NodeComponent* w) { return WidgetNodes::NodeOf(w); };
    RegisterButtons({
        {NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); },
         PressSlot::OnBtnCloseWindowPress},
        {NodeOf(v->GetToggle_DayObject()), [this](Node* o) { Toggle_DayOnCheckBoxChecked(o); }},
        {NodeOf(v->GetToggle_SliverObject()), [this](Node* o) { Toggle_SliverOnCheckBoxChecked(o); }},
        {NodeOf(v->GetToggle_VIPObject()), [this](Node* o) { Toggle_VIPOnCheckBoxChecked(o); }},
        {NodeOf(v->GetToggle_LevelGiftObject()), [this](Node* o) { Toggle_LevelGiftOnCheckBoxChecked(o); }},
        {NodeOf(v->GetButton_CancleObject()), [this](Node* o) { Button_CancleOnButtonClick(o); }},
        {NodeOf(v->GetButton_BuyRcObject()), [this](Node* o) { Button_BuyRcOnButtonClick(o); },
         PressSlot::OnBtnCloseWindowPress},
    });
    // The pattern is only a source for copies and stays inactive; ListProducts and
    // ShowLevelGiftCell set the state of each copy explicitly.
    if (stage::SceneNode* pattern = v->GetVPRcItemObject()) pattern->SetActive(false);
    InitShow();
    SetRcItemDetail(nullptr);
}

void VPRcLogic::InitShow() {
    const VPRcUI* v = m_VPRcUI.Get();
    if (stage::PushButton* restore = v != nullptr ? v->GetButton_RestoreBuyObject() : nullptr)
        WidgetNodes::NodeOf(restore)->SetActive(false);
}

void VPRcLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // Every opening starts on the day page. The page has to be stored before the two refreshes,
    // because both read it back from VPRcData; the second true lets an empty day page give way to
    // the VP page.
    VPRcData::GetInstance().CurShowType(VPRcData::eShowType_Day);
    RefreshBtnShow();
    RefreshRcInfo(true, true);
    if (!ScreenShown(eUI_MainTreasure)) ShowMoneyBar(true);
    ChangeAlert();
}

void VPRcLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {
    SetVisible(false);
    ShowMoneyBar(!(ScreenShown(eUI_FirstCh) || ScreenShown(eUI_MainTreasure)));
}

void VPRcLogic::Toggle_DayOnCheckBoxChecked(stage::SceneNode*) { SetCurShowType(VPRcData::eShowType_Day, false); }
void VPRcLogic::Toggle_SliverOnCheckBoxChecked(stage::SceneNode*) {
    SetCurShowType(VPRcData::eShowType_Sliver, false);
}
void VPRcLogic::Toggle_VIPOnCheckBoxChecked(stage::SceneNode*) { SetCurShowType(VPRcData::eShowType_VP, false); }
void VPRcLogic::Toggle_LevelGiftOnCheckBoxChecked(stage::SceneNode*) {
    SetCurShowType(VPRcData::eShowType_LeveGift, false);
}

// The toggles pass false for bFirstOpen, so a player who picks an empty day page stays on it
// instead of being moved on.
void VPRcLogic::SetCurShowType(std::int32_t type, bool bFirstOpen) {
    VPRcData::GetInstance().CurShowType(type);
    RefreshBtnShow();
    RefreshRcInfo(true, bFirstOpen);
}

void VPRcLogic::Refresh(bool bReset, bool bFirstOpen) {
    RefreshBtnShow();
    RefreshRcInfo(bReset, bFirstOpen);
}

void VPRcLogic::RefreshBtnShow() {
    const VPRcUI* v = m_VPRcUI.Get();
    if (v == nullptr) return;
    // The toggles follow the stored page, not the click, so the switch that ListProducts makes by
    // itself also moves the highlight.
    const std::int32_t page = VPRcData::GetInstance().CurShowType();
    auto pageToggle = [page](stage::CheckToggle* toggle, std::int32_t own) {
        if (toggle == nullptr) return;
        toggle->Set(page == own, false);
        UICommon::SetButtonColor(toggle->Node(), page == own, eType_VPRc);
    };
    pageToggle(v->GetToggle_DayObject(), VPRcData::eShowType_Day);
    pageToggle(v->GetToggle_SliverObject(), VPRcData::eShowType_Sliver);
    pageToggle(v->GetToggle_VIPObject(), VPRcData::eShowType_VP);
    pageToggle(v->GetToggle_LevelGiftObject(), VPRcData::eShowType_LeveGift);
}

// On entry stale holds the id of every pooled cell; each product that ends up visible is taken
// out, and the caller hides what remains. The view, grid and pattern are used unchecked here
// because RefreshRcInfo has tested them.
bool VPRcLogic::ListProducts(std::int32_t page, bool bFirstOpen, std::int32_t level,
                             std::map<std::int32_t, bool>& stale) {
    const VPRcUI* v = m_VPRcUI.Get();
    stage::GridLayout* grid = v->GetGrid_VPRcObject();
    stage::SceneNode* pattern = v->GetVPRcItemObject();
    // The gift cell sits in the same grid but not in m_mapShow, so the stale pass cannot hide it;
    // it has to be switched off here.
    if (stage::SceneNode* gift = m_pLevelGiftObj.Get()) gift->SetActive(false);
    const bool comCore = CommonDefine::m_bComCore;
    const auto& table = CDiamondTable::Instance();
    const auto* rows = table ? table->GetDiamondListByType(page) : nullptr;
    std::int32_t listed = 0;
    for (const auto& row : rows != nullptr ? *rows : std::vector<std::shared_ptr<CDiamondPair>>{}) {
        if (!row) continue;
        // Rows not meant for show are skipped, except on the level gift page while m_bComCore is
        // set. A row skipped here or as sold out keeps its id in stale, so a cell made for it
        // earlier disappears.
        if (!row->m_bIsShow && !(page == VPRcData::eShowType_LeveGift && comCore)) continue;
        if (SoldOut(*row)) continue;
        // At level 12 a row with m_nShowLevel 15 gets a cell, but an inactive one that does not
        // count as listed; a refresh at level 15 turns that same cell on. With m_bComCore set the
        // level does not matter.
        const bool levelOk = level >= row->m_nShowLevel || comCore;
        stage::SceneNode* cell = nullptr;
        if (auto it = m_mapShow.find(row->m_nID); it != m_mapShow.end()) cell = it->second.Get();
        // Covers a product seen for the first time and one whose pooled reference no longer yields
        // a node. Filling and button wiring happen only here; a reused cell just has its
        // visibility changed.
        if (cell == nullptr) {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *pattern);
            if (cell == nullptr) continue;
            cell->SetActive(true);
            cell->SetName(pattern->Name() + "_" + stage::IntegerToString(row->m_nID));
            auto* ctrl = cell->AddComponent<VPRcItemCtrl>();
            ctrl->UpdateRcItem(row);
            ctrl->ShowTime(false);
            RegisterBuyBtnClick(*ctrl, ctrl->GetButton_BuyObj());
            RegisterItemIconBtnClick(*ctrl, ctrl->GetButton_IconObj());
            m_mapShow[row->m_nID] = cell->Ref();
        }
        cell->SetActive(levelOk);
        if (levelOk) {
            stale.erase(row->m_nID);
            ++listed;
        }
    }
    // The nested call performs a complete refresh for the VP page. Returning false then stops the
    // outer refresh, whose older stale list could hide pooled cells the nested one has just shown.
    // The recursion ends there, since the page is no longer the day page.
    if (listed == 0 && bFirstOpen && page == VPRcData::eShowType_Day) {
        SetCurShowType(VPRcData::eShowType_VP, true);
        return false;
    }
    return true;
}

void VPRcLogic::ShowLevelGiftCell() {
    const VPRcUI* v = m_VPRcUI.Get();
    stage::SceneNode* pattern = v->GetVPRcItemObject();
    stage::SceneNode* cell = m_pLevelGiftObj.Get();
    // One cell serves every gift: its buttons are wired once, on creation, while its name and
    // contents are set again on each call that finds a gift.
    if (cell == nullptr) {
        cell = stage::World::GetInstance().AddChild(v->GetGrid_VPRcObject()->Node(), *pattern);
        if (cell == nullptr) return;
        auto* ctrl = cell->AddComponent<VPRcItemCtrl>();
        RegisterBuyGiftBtnClick(*ctrl, ctrl->GetButton_BuyObj());
        RegisterBuyGiftBtnClick(*ctrl, ctrl->GetButton_IconObj());
        m_pLevelGiftObj = cell->Ref();
    }
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    // A gift counts as on offer only with an id above 0. Otherwise the cell is hidden and
    // m_pRcTimeCtrl stays empty, so the clock tick has nothing to update.
    const bool onOffer = gift != nullptr && gift->m_nID > 0;
    cell->SetActive(onOffer);
    if (!onOffer) return;
    cell->SetName(pattern->Name() + "_" + stage::IntegerToString(gift->m_nDiamondID));
    auto* ctrl = cell->GetComponent<VPRcItemCtrl>();
    ctrl->UpdateRcItem(*gift);
    ctrl->ShowTime(true);
    m_pRcTimeCtrl = stage::ComponentRef<VPRcItemCtrl>(ctrl);
}

void VPRcLogic::RefreshRcInfo(bool bReset, bool bFirstOpen) {
    const VPRcUI* v = m_VPRcUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_VPRcObject() : nullptr;
    if (grid == nullptr || v->GetVPRcItemObject() == nullptr) return;
    const std::int32_t page = VPRcData::GetInstance().CurShowType();
    // Dropped before any listing, since only ShowLevelGiftCell sets it; on a product page the
    // clock then finds no countdown.
    m_pRcTimeCtrl = stage::ComponentRef<VPRcItemCtrl>();
    const std::int32_t level = MainHeroLevel();
    std::map<std::int32_t, bool> stale;
    for (const auto& [id, ref] : m_mapShow) stale[id] = true;
    // While m_bComCore is set, the level gift page is listed from the diamond table like the other
    // pages.
    if (page != VPRcData::eShowType_LeveGift || CommonDefine::m_bComCore) {
        if (!ListProducts(page, bFirstOpen, level, stale)) return;
    } else {
        ShowLevelGiftCell();
    }
    // Cells are hidden, not destroyed, so a later visit to their page can reuse them. On the level
    // gift cell's path nothing was taken out of stale, so all product cells go.
    for (const auto& [id, unused] : stale) {
        if (stage::SceneNode* cell = m_mapShow[id].Get()) cell->SetActive(false);
    }
    RefreshTime();
    // Has to follow the last visibility change, so that the layout works on the final set of
    // cells.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void VPRcLogic::RefreshTime() {
    if (VPRcItemCtrl* ctrl = m_pRcTimeCtrl.Get()) ctrl->RefreshLevelRewardTime();
}

void VPRcLogic::ChangeAlert() {
    const VPRcUI* v = m_VPRcUI.Get();
    if (v == nullptr || !shoptexts::Role()) return;
    // Uses the same test as ShowLevelGiftCell, so dot and cell agree on whether there is a gift.
    // Without a role the dot is left as it was.
    const CLevelGiftInfo* gift = LevelRewardData::GetInstance().GetLevelGiftInfo();
    if (stage::CheckToggle* toggle = v->GetToggle_LevelGiftObject())
        UICommon::ShowAlert(toggle->Node(), gift != nullptr && gift->m_nID > 0);
}

void VPRcLogic::SetRcItemDetail(std::shared_ptr<const CDiamondPair> pair) {
    const VPRcUI* v = m_VPRcUI.Get();
    if (v == nullptr) return;
    // A null pair only closes the panel and clears the selection, which is how InitData starts the
    // screen.
    ShowRcItemDetail(pair != nullptr);
    if (!pair) return;
    stage::SceneNode* detail = v->GetVPRcItemDetailObject();
    if (detail == nullptr) return;
    auto* ctrl = detail->GetComponent<VPRcItemCtrl>();
    // The detail node gets its control on first use and keeps it; later selections only refill it.
    if (ctrl == nullptr) ctrl = detail->AddComponent<VPRcItemCtrl>();
    m_pSelRcCtrl = stage::ComponentRef<VPRcItemCtrl>(ctrl);
    ctrl->UpdateRcItem(std::move(pair));
}

void VPRcLogic::ShowRcItemDetail(bool bShow) {
    const VPRcUI* v = m_VPRcUI.Get();
    if (stage::SceneNode* panel = v != nullptr ? v->GetPanel_RcDetailObject() : nullptr) panel->SetActive(bShow);
    // Hiding the panel also drops the selection, so a BuySelRc that comes afterwards buys nothing.
    if (!bShow) m_pSelRcCtrl = stage::ComponentRef<VPRcItemCtrl>();
}

void VPRcLogic::BuySelRc() {
    // The purchase goes through the selected control's own buy handler. It must run before the
    // panel is hidden, because hiding clears m_pSelRcCtrl.
    if (VPRcItemCtrl* ctrl = m_pSelRcCtrl.Get()) ctrl->Button_BuyOnButtonClick(nullptr);
    ShowRcItemDetail(false);
}

void VPRcLogic::Button_CancleOnButtonClick(stage::SceneNode* /*obj*/) { ShowRcItemDetail(false); }

void VPRcLogic::Button_BuyRcOnButtonClick(stage::SceneNode* /*obj*/) { BuySelRc(); }

void VPRcLogic::RegisterBuyBtnClick(VPRcItemCtrl& ctrl, stage::SceneNode* obj) {
    // The handler keeps a reference to the control, not a copy, so the control must live as long
    // as the button can fire. The same holds for the two registrations below.
    RegisterButtons({{obj, [&ctrl](stage::SceneNode* o) { ctrl.Button_BuyOnButtonClick(o); }}});
}

void VPRcLogic::RegisterItemIconBtnClick(VPRcItemCtrl& ctrl, stage::SceneNode* obj) {
    RegisterButtons({{obj, [&ctrl](stage::SceneNode* o) { ctrl.Button_RcIconOnButtonClick(o); },
                      PressSlot::OnBtnCloseWindowPress}});
}

void VPRcLogic::RegisterBuyGiftBtnClick(VPRcItemCtrl& ctrl, stage::SceneNode* obj) {
    RegisterButtons({{obj, [&ctrl](stage::SceneNode* o) { ctrl.Button_BuyGiftOnButtonClick(o); }}});
}
