/*
 * Runs the market screen: it draws the market pack into reusable cells, shows the redraw cost and
 * the clock text, and leads a redraw press through its checks to MarketNet. InitData hooks the
 * redraw call, the clock call and the two fixed buttons; from then on SetVisible and those calls
 * bring the view up to date. A redraw passes from TryUpdate, with a question in between when a
 * good item is on offer, to ReturnRefeashCallBack, and the currency flag and task id wait in
 * members meanwhile. The screen also remembers the buy button that a pending purchase disabled.
 */
#include "Tervalo/Shops/MarketLogic.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"
#include "Tervalo/Shops/MarketNet.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/UI/eShowYesOrNoType.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

namespace st = shoptexts;

// The gambling-NPC switch, as the server's switches set it (the main role's
// switch once the role holds them).
bool SwitchOn() { return ServerSwitches::GetInstance().Get(ServerSwitches::Flag::IsOpenDuBoNPC); }

}  // namespace

void MarketLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void MarketLogic::InitData() {
    UIUpdate& update = UIUpdate::Instance();
    // Both calls receive a plain Logic pointer and capture nothing, so they can be registered
    // before the root is known. The cast ignores a logic of another type.
    update.SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        if (auto* market = dynamic_cast<MarketLogic*>(logic)) market->Refresh(true);
    });
    update.SetClockCall(kClockRow, [](Logic* logic, bool) {
        if (auto* market = dynamic_cast<MarketLogic*>(logic)) market->UpDateTime();
    });
    // Without a root or a view the buttons are not registered. The refresh methods fetch the view
    // again and test it, so they then simply return.
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_MarketUI = stage::ComponentRef<MarketUI>(MarketUI::Attach(*root));
    const MarketUI* v = m_MarketUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RefreshObject()), [this](Node* o) { Button_RefreshOnButtonClick(o); }},
    });
}

void MarketLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (!bVisable) return;
    // The base has already shown the screen at this point, so it is hidden again here and the
    // refreshes below are skipped.
    if (!SwitchOn()) {
        Logic::SetVisible(false);
        return;
    }
    RefreshMoney();
    RefreshMarket();
    UpDateTime();
}

// The flag is ignored because the cells are refilled in every case. The time text is not renewed
// here; the clock call does that.
void MarketLogic::Refresh(bool /*bReset*/) {
    RefreshMoney();
    RefreshMarket();
}

// The task count selects the consume row, so the shown cost follows that count. A missing table or
// row gives a cost of 0, which hides both the number and its background.
void MarketLogic::RefreshMoney() {
    const MarketUI* v = m_MarketUI.Get();
    if (v == nullptr) return;
    const auto& table = CRefreshConsumeTable::Instance();
    const std::int32_t count = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_MarketRef_Sliver);
    const auto row = table ? table->GetRefreshConsumePairEx(count) : nullptr;
    const std::int32_t cost = row ? row->m_nShopSliver : 0;
    if (stage::TextLabel* need = v->GetLabel_NeedMoneyObject()) {
        need->Node()->SetActive(cost >= 1);
        if (cost >= 1) need->SetText(stage::IntegerToString(cost));
    }
    if (stage::ImageSprite* bg = v->GetSprite_MoneyBgObject()) bg->Node()->SetActive(cost > 0);
}

void MarketLogic::RefreshMarket() {
    const MarketUI* v = m_MarketUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_MarketInfoObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? v->GetMarketItemInfoObject() : nullptr;
    const std::shared_ptr<CMainRole> role = st::Role();
    if (grid == nullptr || pattern == nullptr || !role) return;
    // The pattern is a node of the view itself and would otherwise appear as an extra entry. Cells
    // copied from it are switched on explicitly below.
    pattern->SetActive(false);
    const CPack* pack = role->GetMarketBag();
    // A missing pack counts as an empty offer: the old cells are hidden and the empty-market text
    // appears.
    const CPack::ItemList items = pack != nullptr ? pack->GetPackItems() : CPack::ItemList();
    const std::int32_t n = static_cast<std::int32_t>(items.size());
    for (std::int32_t i = 0; i < n; ++i) {
        if (!items[i]) continue;
        stage::SceneNode* cell = nullptr;
        // Cells are keyed by position and not by item, so a new offer refills the same nodes. When
        // the stored reference no longer gives a node, a new cell takes over its entry.
        auto it = m_mapMarketItem.find(i);
        if (it != m_mapMarketItem.end()) cell = it->second.Get();
        if (cell == nullptr) {
            cell = stage::World::GetInstance().AddChild(grid->Node(), *pattern);
            if (cell == nullptr) continue;
            cell->SetName(pattern->Name() + "_" + stage::IntegerToString(i));
            auto* ctrl = cell->AddComponent<MarketItemInfoCtrl>();
            using Node = stage::SceneNode;
            // Handlers are registered once, when the cell is made. They read the cell's stored
            // item at the press, so refilling a cell needs no new registration.
            RegisterButtons({
                {ctrl->GetButton_BuyObj(), [ctrl](Node* o) { ctrl->Button_BuyOnBtnClick(o); }},
                {ctrl->GetShopItemObj(), [ctrl](Node* o) { ctrl->ShopItemOnBtnClick(o); }},
            });
            m_mapMarketItem[i] = cell->Ref();
        }
        cell->SetActive(true);
        // Also enables the cell's buy button again, because the update does that before anything
        // else.
        if (auto* ctrl = cell->GetComponent<MarketItemInfoCtrl>()) ctrl->UpdateMarketInfoData(items[i]);
    }
    if (n > 0) grid->Reposition();
    // With 8 cells made and 6 items offered, positions 6 and 7 are hidden but kept for a larger
    // offer later.
    for (auto& [pos, ref] : m_mapMarketItem) {
        if (pos >= n) {
            if (stage::SceneNode* cell = ref.Get()) cell->SetActive(false);
        }
    }
    // The view cannot be null here: a null view leaves the grid null, and the method has then
    // already returned.
    if (stage::TextLabel* warm = v->GetLabel_MarketWarmInfoObject()) {
        warm->Node()->SetActive(n == 0);
        if (n == 0) warm->SetText(LogicCommon::TableString(eEnumType_EmptyMarketWarmInfo));
    }
}

void MarketLogic::UpDateTime() {
    std::string text;
    // The reset check runs on every clock call, whether the screen is shown or not; just writing
    // the label depends on it being shown.
    RoleLogicCommon::CheckReset_Time(eRT_ResetTime_22, kDaySeconds, text);
    if (IsShow()) ShowTime(text);
}

void MarketLogic::ShowTime(const std::string& strText) {
    const MarketUI* v = m_MarketUI.Get();
    if (stage::TextLabel* time = v != nullptr ? v->GetLabel_MarketTimeObject() : nullptr) time->SetText(strText);
}

// One item at or above the alert quality is enough: with an alert of 4, qualities 2, 3 and 4 give
// true at the third item. A missing role or pack gives false, so TryUpdate then goes on without a
// question.
bool MarketLogic::HaveGoodItem() const {
    const std::shared_ptr<CMainRole> role = st::Role();
    const CPack* pack = role ? role->GetMarketBag() : nullptr;
    if (pack == nullptr) return false;
    const std::int32_t alert = CommonXML::Instance().m_nAlertQuality;
    for (const auto& item : pack->GetPackItems()) {
        if (item && item->m_nQuality >= alert) return true;
    }
    return false;
}

void MarketLogic::TryUpdate(bool bMoney, std::int32_t nTaskID) {
    if (!SwitchOn()) return;
    // Kept in members because the answer comes back through a callback that carries nothing but
    // the press.
    m_bMoney = bMoney;
    m_nTaskID = nTaskID;
    if (!HaveGoodItem()) {
        ReturnRefeashCallBack(true);
        return;
    }
    // Without a message box nobody can agree, so no redraw is requested.
    if (MessageBoxLogic* box = MessageBoxLogic::GetInstance())
        box->Show(LogicCommon::TableString(eEnumType_WarmAlarm), LogicCommon::TableString(eEnumType_RefShiChangeAlert),
                  [this](bool bPress) { ReturnRefeashCallBack(bPress); }, eTypeYesNo);
}

void MarketLogic::ReturnRefeashCallBack(bool bPress) {
    if (!bPress) return;
    // Tested again because the switch may have changed while the question was open.
    if (!SwitchOn()) {
        DebugCustom::LogWarning("Market: no refresh: the market is switched off");
        return;
    }
    // The local check comes before MarketNet, so a redraw that fails it never asks for the request
    // lock.
    if (!RoleLogicCommon::ReqResetUpdate(eBudT_ShiChang, m_bMoney, m_nTaskID, true)) {
        DebugCustom::LogWarning("Market: no refresh: its cost or count is not met");
        return;
    }
    if (!MarketNet::Instance().ReqTryUpdateMarket(m_bMoney))
        DebugCustom::LogWarning("Market: no refresh: another request waits for its reply");
}

// One button is remembered at a time, and a later disabling call replaces it. Enabling with
// nothing remembered has no effect, so a redraw reply can call it without knowing whether a
// purchase was pending.
void MarketLogic::SetMarketBuyEnable(stage::PushButton* button, bool bEnable) {
    if (!bEnable) {
        m_pClickButton = stage::ComponentRef<stage::PushButton>(button);
        if (button != nullptr) button->SetEnabledState(false);
        return;
    }
    if (stage::PushButton* kept = m_pClickButton.Get()) kept->SetEnabledState(true);
    m_pClickButton = stage::ComponentRef<stage::PushButton>();
}

void MarketLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }

void MarketLogic::Button_RefreshOnButtonClick(stage::SceneNode* /*obj*/) {
    // The task id is the one whose count RefreshMoney reads, so the shown cost and the checked
    // request belong to the same counter.
    TryUpdate(false, eResetTaskID_MarketRef_Sliver);
}
