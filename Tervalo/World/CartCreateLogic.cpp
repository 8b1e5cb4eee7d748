/*
 * Drives the cart creation screen: it fills the two panels from CartData and the tables and sends
 * the start, raise and reward requests. ShowCreate and ShowLook open the screen if needed, refresh
 * their own panel and hide the other. InitLogic has to run first, because the refreshes return
 * early without the view it attaches. The request methods check the conditions locally and then
 * send; they do not change the cart data themselves. The start button's lock is set by
 * StartReqCreate and released by UpdateUI.
 */
#include "Tervalo/World/CartCreateLogic.h"

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Records/SCartDataServer.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/CartHistoryLogic.h"
#include "Tervalo/World/CartModelInfoCtrl.h"
#include "Tervalo/World/CartNet.h"
#include "Tervalo/World/CartScreenRules.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Tables/CCartPair.h"
#include "TervaloUtil/Tables/CCartTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "Utilites/Time/CServerTime.h"

namespace cs = cartscreens;

void CartCreateLogic::InitLogic(const std::string& strRootName) {
    // The base call comes first because the root node is read right after it. Without a root or
    // view, no button is registered and the refreshes do nothing.
    Logic::InitLogic(strRootName);
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    m_CartCreateUI = stage::ComponentRef<CartCreateUI>(CartCreateUI::Attach(*root));
    const CartCreateUI* v = m_CartCreateUI.Get();
    if (v == nullptr) return;
    constexpr auto NodeOf = &WidgetNodes::NodeOf;
    RegisterButtons({
        {NodeOf(v->GetButton_StartCreateObject()), [this](stage::SceneNode*) { StartReqCreate(); }},
        {NodeOf(v->GetButton_AddQualityObject()), [this](stage::SceneNode*) { StartReqAddQuality(); }},
        {NodeOf(v->GetButton_RewardObject()), [this](stage::SceneNode*) { StartReqGetReward(); }},
        {NodeOf(v->GetButton_CloseDetailObject()), [this](stage::SceneNode*) { Hide(); }},
        {NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode*) { Hide(); }},
    });
    // The cart cell is a pattern that the list is copied from, so it must not show as an entry
    // itself; the history line is hidden likewise.
    cs::Show(v->GetCartModelInfoObject(), false);
    cs::Show(v->GetCartHistoryInfoObject(), false);
}

void CartCreateLogic::Hide() {
    if (IsShow()) SetVisible(false);
}

// Counts frame time only while the start button is disabled. At 0.5 seconds a frame, the tenth
// call reaches the 5 seconds and enables it again.
void CartCreateLogic::UpdateUI(float /*fTime*/, float fDTime) {
    if (!StaysInFrame() || m_CartCreateUI.Get() == nullptr) return;
    stage::PushButton* start = m_CartCreateUI.Get()->GetButton_StartCreateObject();
    if (start == nullptr || start->IsEnabledState()) return;
    m_fCurTime += fDTime;
    if (m_fCurTime < m_fTotalTime) return;
    // Cleared on release so that the next lock starts from zero.
    m_fCurTime = 0.0f;
    start->SetEnabledState(true);
}

void CartCreateLogic::ShowCreate(bool bShow) {
    const CartCreateUI* v = m_CartCreateUI.Get();
    if (bShow) {
        // Time reports are started only when the screen goes from hidden to shown, before the
        // first refresh; switching panels on an open screen does not start them again.
        if (!IsShow()) {
            CartData::GetInstance().StartTimeReports();
            SetVisible(true);
        }
        if (v != nullptr) cs::Show(v->GetPanel_CartCreateObject(), true);
        RefreshCreateInfo(true);
    } else {
        Hide();
    }
    // Done on both paths, so the detail panel is hidden when the creation panel opens and when the
    // screen closes.
    if (v != nullptr) cs::Show(v->GetPanel_CartDetailObject(), false);
}

void CartCreateLogic::ShowLook(bool bShow) {
    const CartCreateUI* v = m_CartCreateUI.Get();
    if (bShow) {
        if (!IsShow()) {
            CartData::GetInstance().StartTimeReports();
            SetVisible(true);
        }
        if (v != nullptr) cs::Show(v->GetPanel_CartDetailObject(), true);
        RefreshLookInfo(true);
    } else {
        Hide();
    }
    // The mirror of ShowCreate: opening the detail panel or closing the screen leaves the creation
    // panel hidden.
    if (v != nullptr) cs::Show(v->GetPanel_CartCreateObject(), false);
}

void CartCreateLogic::RefreshCreateInfo(bool bReset) {
    RefreshCreateList(bReset);
    RefreshCreateDetail();
}

// Fills one cell per table row and reuses the cells in m_lstCartObj from earlier calls. n counts
// the cells in use: with 7 cells in the pool and 5 rows, HideFrom hides those from index 5 on.
// Without a table n stays 0 and the whole pool is hidden.
void CartCreateLogic::RefreshCreateList(bool bReset) {
    const CartCreateUI* v = m_CartCreateUI.Get();
    if (v == nullptr) return;
    stage::SceneNode* pattern = v->GetCartModelInfoObject();
    cs::Show(pattern, false);
    stage::GridLayout* grid = v->GetGrid_CartModelObject();
    if (pattern == nullptr || grid == nullptr || grid->Node() == nullptr) return;
    const std::shared_ptr<CCartTable>& table = CCartTable::Instance();
    const std::int32_t nCur = CartData::GetInstance().GetCurCartID();
    std::size_t n = 0;
    if (table) {
        for (const auto& row : table->m_lst) {
            stage::SceneNode* cell = worldmapscreens::PooledCopy(
                m_lstCartObj, n++, *grid->Node(), *pattern,
                [](stage::SceneNode& node) { node.AddComponent<CartModelInfoCtrl>(); });
            CartModelInfoCtrl* ctrl = cell != nullptr ? cell->GetComponent<CartModelInfoCtrl>() : nullptr;
            // The second argument marks the cell whose quality the next cart would have.
            if (ctrl != nullptr) ctrl->InitData(row.get(), row && row->m_nID == nCur);
        }
    }
    worldmapscreens::HideFrom(m_lstCartObj, n);
    // Laid out after the surplus cells are hidden, so the layout sees the final set of active
    // cells.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

// Takes seconds. 1800 gives the minutes-only text with 30, 1830 the longer text with 30 and 30,
// and 45 the longer text with 0 and 45. Zero or less gives an empty text.
std::string CartCreateLogic::NeedTimeText(std::int32_t nNeedTime) {
    if (nNeedTime < 1) return {};
    if (nNeedTime % 60 == 0) return cs::Format(eEnumType_NeedTime, nNeedTime / 60);
    return cs::Format(eEnumType_NeedTimeEx, nNeedTime / 60, nNeedTime % 60);
}

namespace {

// F, the free raises of a day, and R, the raises made today.
std::int32_t CartFreeRaises() {
    // Without the table no raise is free.
    const std::shared_ptr<CRefreshConsumeTable>& consume = CRefreshConsumeTable::Instance();
    return consume ? consume->GetCartFreeCount() : 0;
}

std::int32_t CartRaisesToday() { return GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_CartQualityRefCnt); }

// The cart's name in the colour of its quality (string 1068: the colour,
// then the name), the title of both the creation and the detail panels;
// empty without a row or when the text does not format.
std::string CartTitle(const CCartPair* row) {
    if (row == nullptr) return std::string();
    const std::string strColour =
        CColor_Configure::Instance().getColorString(CartCreateLogic::kQualityColour0 + row->m_nID);
    return cs::Format(eEnumType_CurCartName, strColour, row->m_strName);
}

}  // namespace

// With 3 free raises a day, the raises made at counts 0, 1 and 2 are free and the one at count 3
// is paid.
bool CartCreateLogic::RaiseIsFree() { return CartRaisesToday() < CartFreeRaises(); }

std::int32_t CartCreateLogic::RaisePrice() {
    if (RaiseIsFree()) return 0;
    const std::shared_ptr<CRefreshConsumeTable>& consume = CRefreshConsumeTable::Instance();
    // The row is chosen by all raises made today, free ones included: with 3 free raises, the
    // first paid one looks up count 3, not 0.
    const auto row = consume ? consume->GetRefreshConsumePairEx(CartRaisesToday()) : nullptr;
    return row ? row->m_nCartSliver : 0;
}

void CartCreateLogic::RefreshCreateDetail() {
    const CartCreateUI* v = m_CartCreateUI.Get();
    if (v == nullptr) return;
    const CCartPair* row = CartData::CartRow(CartData::GetInstance().GetCurCartID());
    cs::SetText(v->GetLabel_NeedTimeObject(), row != nullptr ? NeedTimeText(row->m_nNeedTime) : std::string());
    cs::SetText(v->GetLabel_RewardInfoObject(),
                std::to_string(row != nullptr && row->m_nRewardCartMoney > 0 ? row->m_nRewardCartMoney : 0));
    cs::SetText(v->GetLabel_CreateNameObject(), row != nullptr ? row->m_strName : std::string());
    // The price and free labels share one place in the panel's logic: exactly one is shown. With 5
    // free raises and 2 made, the free label gets 3.
    const bool bFree = RaiseIsFree();
    cs::Show(v->GetLabel_QualitySliverObject(), !bFree);
    cs::Show(v->GetLabel_QualityFreeObject(), bFree);
    if (bFree) cs::SetText(v->GetLabel_QualityFreeObject(), cs::Format(eEnumType_FreeCount, CartFreeRaises() - CartRaisesToday()));
    else cs::SetText(v->GetLabel_QualitySliverObject(), std::to_string(RaisePrice()));
    cs::SetText(v->GetLabel_CreateTitleObject(), CartTitle(row));
}

void CartCreateLogic::RefreshLookInfo(bool bReset) {
    const CartCreateUI* v = m_CartCreateUI.Get();
    if (v == nullptr) return;
    CartData& data = CartData::GetInstance();
    const SCartDataServer& mine = data.GetMyCartData();
    // A cart id of 0 is what CartData leaves after the reward was taken, so it reads as no cart
    // here and the row stays null.
    const std::int32_t nQuality = mine.sDataBase ? mine.sDataBase->m_nCartID : 0;
    const CCartPair* row = nQuality > 0 ? CartData::CartRow(nQuality) : nullptr;
    if (stage::SceneNode* cell = v->GetCartModelInfoDetailObject()) {
        CartModelInfoCtrl* ctrl = cell->GetComponent<CartModelInfoCtrl>();
        if (ctrl == nullptr) ctrl = cell->AddComponent<CartModelInfoCtrl>();
        cell->SetActive(true);
        if (ctrl != nullptr) ctrl->InitData(row, false);
    }
    std::string strLeft;
    // Starts at 1 so that the reward button stays disabled without a cart; GetCartLeftTime would
    // return 0 there, which means arrived.
    std::int32_t nLeft = 1;
    if (row != nullptr) nLeft = data.GetCartLeftTime(&mine, strLeft);
    cs::SetText(v->GetLabel_LeftTimeObject(), strLeft);
    std::string strReward = "0";
    if (row != nullptr) {
        // A row is found only when sDataBase exists, so it needs no second test here.
        strReward = std::to_string(
            data.GetRewardMoney(row->m_nRewardCartMoney, mine.sDataBase->m_nBeFightCnt, mine.sDataBase->m_nRewardScale));
    }
    cs::SetText(v->GetLabel_RewardInfoExObject(), strReward);
    cs::SetText(v->GetLabel_CartTitleObject(), CartTitle(row));
    cs::SetText(v->GetLabel_CreateNameObject(), row != nullptr ? row->m_strName : std::string());
    cs::SetEnabled(v->GetButton_RewardObject(), nLeft < 1);
    CartHistoryLogic::FillLines(m_lstHistoryObj, v->GetTable_HistoryObject(), v->GetCartHistoryInfoObject(), bReset);
}

bool CartCreateLogic::IsCreateBtnEnable() const {
    const CartCreateUI* v = m_CartCreateUI.Get();
    return v != nullptr && cs::IsEnabled(v->GetButton_StartCreateObject());
}

void CartCreateLogic::SetCreateBtnEnable(bool bEnable) {
    if (const CartCreateUI* v = m_CartCreateUI.Get()) cs::SetEnabled(v->GetButton_StartCreateObject(), bEnable);
}

void CartCreateLogic::StartReqCreate() {
    // CanOpenCart is asked first and may show its own tip; when it refuses, the hero check does
    // not run.
    if (!CartData::GetInstance().CanOpenCart(true, false) || !GameHeroMgr::Instance().IsCanFight(true)) return;
    CartNet::Instance().ReqCreateCart(CartData::GetInstance().GetCurCartID());
    // Locked right after sending, with the timer at zero, so that further clicks cannot send a
    // second start until UpdateUI releases the button.
    SetCreateBtnEnable(false);
    m_fCurTime = 0.0f;
}

void CartCreateLogic::StartReqAddQuality() {
    const std::int32_t nCur = CartData::GetInstance().GetCurCartID();
    const std::shared_ptr<CCartTable>& table = CCartTable::Instance();
    // Without a table the maximum counts as 0. The current quality is at least 1, so this branch
    // is taken then as well.
    if (nCur >= (table ? table->m_nMaxQuality : 0)) {
        cs::Tip(eEnumType_CartMaxQuality);
        return;
    }
    if (CartData::CartRow(nCur) == nullptr) return;
    const std::int32_t nPrice = RaisePrice();
    const std::int32_t nSilver = cs::Silver();
    // A free raise skips the silver check. Otherwise the tip names the missing amount: a price of
    // 20 with 15 silver reports 5.
    if (!RaiseIsFree() && nSilver < nPrice) {
        cs::NoSilverTip(nPrice - nSilver);
        return;
    }
    CartNet::Instance().ReqCartQuality(1);
}

void CartCreateLogic::StartReqGetReward() {
    const SCartDataServer& mine = CartData::GetInstance().GetMyCartData();
    if (!mine.sDataBase || mine.sDataBase->m_nCartID < 1) return;
    const SCartDataBase& base = *mine.sDataBase;
    const CCartPair* row = CartData::CartRow(base.m_nCartID);
    if (row == nullptr) return;
    std::int64_t lSpeed =
        static_cast<std::int64_t>(base.m_nAddSpeedCnt) * static_cast<std::int64_t>(CommonXML::Instance().m_nCartSpeedTime);
    if (lSpeed < 0) lSpeed = 0;
    // Arrival is creation plus needed time less the speed-ups. A cart created at 1000 that needs
    // 1800 seconds, with 2 speed-ups of 300, can be rewarded from 2200 on; before that only a tip
    // appears.
    if (CServerTime::Instance().GetNowTime(false) < base.m_nCreateTime + row->m_nNeedTime - lSpeed) {
        cs::Tip(eEnumType_CartRewardTime);
        return;
    }
    CartNet::Instance().ReqCartReward(base.m_nCartID);
    // The screen closes as soon as the request is sent, without waiting for the answer.
    ShowLook(false);
}
