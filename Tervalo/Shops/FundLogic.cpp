/*
 * Chooses which growth fund to offer, lists its steps and answers whether the fund deserves a
 * button or an alert. Refresh takes the fund from GetFund, sorts its steps into m_lstAll and hands
 * over to RefreshItem, which matches them by index with the reusable cells in m_lstObj. GetFund
 * also sets m_nDiamondID, which the labels and the buy button then use. The static queries work
 * from the tables and the quest and hero managers alone, so they need no open screen.
 */
#include "Tervalo/Shops/FundLogic.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Shops/FundItemCtrl.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/CFundTable.h"

namespace {

std::shared_ptr<const CDiamondPair> FundProduct(std::int32_t nDiamondID) {
    const auto& table = CDiamondTable::Instance();
    return table ? table->GetDiamondPair(nDiamondID) : nullptr;
}

void SetFundLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void ShowFundWidget(stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

}  // namespace

bool FundLogic::IsBought(std::int32_t nDiamondID) {
    const auto row = FundProduct(nDiamondID);
    // A missing product row counts as not bought, so callers that must tell the two apart also
    // test FundProduct.
    return row && GameQuestMgr::GetInstance().GetQuestCount(row->m_nQuestID) > 0;
}

bool FundLogic::IsClaimed(const CFundPair& step) { return GameQuestMgr::GetInstance().IsDone(step.m_nFinishQuestID); }

std::int32_t FundLogic::MainHeroLevel() {
    const auto hero = GameHeroMgr::Instance().GetMainHero();
    return hero ? hero->GetLevel() : 0;
}

void FundLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void FundLogic::InitData() {
    UIUpdate::Instance().SetRedrawCall(kRedrawRow, [](Logic* logic, bool) {
        // The tick's redraw passes false to keep the player's scroll position, while opening the
        // screen passes true and returns the list to its start.
        if (auto* fund = dynamic_cast<FundLogic*>(logic)) fund->Refresh(false);
    });
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_FundUI = stage::ComponentRef<FundUI>(FundUI::Attach(*root));
    const FundUI* v = m_FundUI.Get();
    if (v == nullptr) return;
    using Node = stage::SceneNode;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](Node* o) { Button_CloseOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RewardObject()), [this](Node* o) { Button_RewardOnButtonClick(o); }},
    });
}

void FundLogic::SetVisible(bool bVisable) {
    Logic::SetVisible(bVisable);
    if (bVisable) Refresh(true);
}

FundLogic::FundSteps FundLogic::GetFund(std::int32_t& nDiamondID) {
    nDiamondID = 0;
    const auto& table = CFundTable::Instance();
    if (!table) return {};
    // Remembers the fund visited last, so that a list can still be shown when no fund has an open
    // step.
    const FundSteps* last = nullptr;
    for (const auto& [diamondID, steps] : table->m_dicFund) {
        last = &steps;
        const auto row = FundProduct(diamondID);
        // The fund's own product, never an earlier fund's.
        nDiamondID = row ? row->m_nID : 0;
        const bool bought = row && GameQuestMgr::GetInstance().GetQuestCount(row->m_nQuestID) > 0;
        bool any = false;
        bool open = false;
        for (const auto& step : steps) {
            if (!step) continue;
            any = true;
            if (!IsClaimed(*step)) {
                open = true;
                break;
            }
        }
        // An open step makes this the fund on offer whether or not it is bought.
        if (open) return steps;
        // Only a bought fund whose steps are all claimed lets the search go on. If fund A is
        // finished and fund B has an open step, B is returned; if B is finished too and is the
        // last, B is returned with its claimed steps.
        if (!(bought && any)) break;
    }
    return last != nullptr ? *last : FundSteps{};
}

bool FundLogic::IsShowFund() {
    const auto& table = CFundTable::Instance();
    if (!table) return false;
    for (const auto& step : table->m_lst) {
        if (!step) continue;
        // One step is enough to show the button: its fund can still be bought, or it is still
        // unclaimed. The button goes only when neither holds for any step.
        if ((FundProduct(step->m_nDiamondID) && !IsBought(step->m_nDiamondID)) || !IsClaimed(*step)) return true;
    }
    return false;
}

bool FundLogic::CheckAlert() {
    const auto& table = CFundTable::Instance();
    if (!table) return false;
    const std::int32_t level = MainHeroLevel();
    for (const auto& [diamondID, steps] : table->m_dicFund) {
        // A fund still on sale ends the search without an alert, and funds after it are not looked
        // at.
        if (FundProduct(diamondID) && !IsBought(diamondID)) return false;
        for (const auto& step : steps) {
            if (!step || IsClaimed(*step)) continue;
            // Only the first unclaimed step decides, which relies on the steps standing in rising
            // level order. With steps at 10, 20 and 30, the first claimed and a level 15 hero,
            // step 20 is tested and the answer is false.
            return level >= step->m_nLevel;
        }
    }
    return false;
}

void FundLogic::Refresh(bool bReset) {
    const FundUI* v = m_FundUI.Get();
    if (v == nullptr) return;
    if (stage::SceneNode* pattern = v->GetFundItemObject()) pattern->SetActive(false);
    if (v->GetGrid_FundObject() == nullptr) return;
    // Must run before the product lookups below, because it writes m_nDiamondID through its
    // reference parameter.
    const FundSteps fund = GetFund(m_nDiamondID);
    m_lstAll.clear();
    // Two passes keep the table order inside each group: steps 1 to 4 with 1 and 3 claimed are
    // listed as 2, 4, 1, 3.
    for (const auto& step : fund)
        if (step && !IsClaimed(*step)) m_lstAll.push_back(step);
    for (const auto& step : fund)
        if (step && IsClaimed(*step)) m_lstAll.push_back(step);
    const auto row = FundProduct(m_nDiamondID);
    const bool bought = IsBought(m_nDiamondID);
    // An unbought fund shows its price followed by the buy title; without a product row the price
    // part is empty.
    SetFundLabel(v->GetLabel_SliverObject(), bought ? LogicCommon::TableString(eEnumType_FinishBy)
                                                    : (row ? row->m_strRMB : std::string()) +
                                                          LogicCommon::TableString(eEnumType_BuyTitle));
    ShowFundWidget(v->GetSprite_BuyObject(), bought);
    ShowFundWidget(v->GetButton_RewardObject(), !bought);
    SetFundLabel(v->GetLabel_RewardObject(), row ? row->m_strDesc : std::string());
    SetFundLabel(v->GetLabel_NameObject(), row ? row->m_strName : std::string());
    RefreshItem(bReset);
}

void FundLogic::RefreshItem(bool bReset) {
    const FundUI* v = m_FundUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_FundObject() : nullptr;
    if (grid == nullptr) return;
    if (m_lstAll.empty()) {
        ClearAll();
        return;
    }
    stage::SceneNode* pattern = v->GetFundItemObject();
    stage::World& world = stage::World::GetInstance();
    for (std::size_t i = 0; i < m_lstAll.size(); ++i) {
        const std::shared_ptr<CFundPair>& step = m_lstAll[i];
        // The reference gives null once its node is gone; the slot is then refilled with a new
        // cell below, so cell and step indexes stay aligned.
        stage::SceneNode* cell = i < m_lstObj.size() ? m_lstObj[i].Get() : nullptr;
        if (!step) {
            if (cell != nullptr) cell->SetActive(false);
            continue;
        }
        if (cell != nullptr) {
            cell->SetActive(true);
        } else {
            if (pattern == nullptr) break;
            cell = world.AddChild(grid->Node(), *pattern);
            if (cell == nullptr) break;
            cell->SetName(stage::IntegerToString(step->m_nID));
            cell->SetActive(true);
            FundItemCtrl* ctrl = cell->AddComponent<FundItemCtrl>();
            // Registered only on creation, since a reused cell keeps its handler and just gets a
            // new step from UpdateItemInfo.
            RegisterRewardBtnClick(*ctrl, ctrl->GetButton_RewardObj());
            if (i < m_lstObj.size())
                m_lstObj[i] = cell->Ref();
            else
                m_lstObj.push_back(cell->Ref());
        }
        if (auto* ctrl = cell->GetComponent<FundItemCtrl>()) ctrl->UpdateItemInfo(step.get());
    }
    // Cells left from a longer list are hidden, not destroyed: with five cells and three steps,
    // indexes 3 and 4 go dark until needed again.
    for (std::size_t i = m_lstAll.size(); i < m_lstObj.size(); ++i)
        if (stage::SceneNode* cell = m_lstObj[i].Get()) cell->SetActive(false);
    grid->repositionNow = true;
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void FundLogic::ClearAll() {
    const FundUI* v = m_FundUI.Get();
    if (stage::GridLayout* grid = v != nullptr ? v->GetGrid_FundObject() : nullptr) grid->Reposition();
    // The cells stay in m_lstObj, so the next RefreshItem can switch them back on.
    for (const auto& ref : m_lstObj)
        if (stage::SceneNode* cell = ref.Get()) cell->SetActive(false);
}

void FundLogic::RegisterRewardBtnClick(FundItemCtrl& item, stage::SceneNode* obj) {
    // The handler keeps a ComponentRef instead of the item's address, so a click after the cell is
    // gone does nothing.
    stage::ComponentRef<FundItemCtrl> ref(&item);
    RegisterButtons({{obj, [ref](stage::SceneNode* o) {
                          if (FundItemCtrl* cell = ref.Get()) cell->Button_RewardOnBtnClick(o);
                      }}});
}

void FundLogic::Button_RewardOnButtonClick(stage::SceneNode* /*obj*/) {
    // Buys the product stored by the last Refresh, the same one whose name and price are on the
    // screen.
    if (VPRcLogic* rc = VPRcLogic::GetInstance()) rc->BuyVIPItemByID(m_nDiamondID);
}
