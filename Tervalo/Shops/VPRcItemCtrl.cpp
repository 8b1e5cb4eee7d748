/*
 * Shows one recharge product in a cell and passes its button presses on to VPRcLogic or
 * LevelRewardLogic. Bind looks up the child widgets once, and the setters skip those it did not
 * find. Both UpdateRcItem overloads remember a product row and draw it through Fill; the buy and
 * icon handlers later act on that remembered row. The countdown text comes from LevelRewardData
 * and is handled apart from the product.
 */
#include "Tervalo/Shops/VPRcItemCtrl.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Shops/CLevelGiftInfo.h"
#include "Tervalo/Shops/LevelRewardData.h"
#include "Tervalo/Shops/LevelRewardLogic.h"
#include "Tervalo/Shops/ShopTexts.h"
#include "Tervalo/Shops/VPRcLogic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CDiamondTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Time/CServerTime.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

void ShowMark(stage::ImageSprite* sprite, bool bShow) {
    if (sprite != nullptr) sprite->Node()->SetActive(bShow);
}

void SetLabel(stage::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace

void VPRcItemCtrl::Bind() {
    if (m_bBound || Node() == nullptr) return;
    // Set before the lookups and kept even if some fail, so a child added later is not picked up.
    // Without a node the flag stays false and a later call tries again.
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Label_Price = WidgetOf<stage::TextLabel>(Child(node, "Label_Price"));
    m_Label_Desc = WidgetOf<stage::TextLabel>(Child(node, "Label_Desc"));
    m_Item_Name = WidgetOf<stage::TextLabel>(Child(node, "Item_Name"));
    m_Label_Time = WidgetOf<stage::TextLabel>(Child(node, "Label_Time"));
    m_Item_Icon = WidgetOf<stage::ImageSprite>(Child(node, "Item_Icon"));
    m_Sprite_RecommendBg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_RecommendBg"));
    m_Sprite_VIP = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_VIP"));
    m_Sprite_Limit = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Limit"));
    m_Button_Buy = WidgetOf<stage::PushButton>(Child(node, "Button_Buy"));
}

stage::SceneNode* VPRcItemCtrl::GetButton_BuyObj() {
    // Binding here lets a caller ask for the button before OnCreated has run; afterwards the call
    // returns at once.
    Bind();
    return m_Button_Buy != nullptr ? m_Button_Buy->Node() : nullptr;
}

stage::SceneNode* VPRcItemCtrl::GetButton_IconObj() {
    Bind();
    return m_Item_Icon != nullptr ? m_Item_Icon->Node() : nullptr;
}

// Relies on the caller having called Bind. Name and description are parameters because a level
// gift brings its own, while price, icon and marks come from the product row.
void VPRcItemCtrl::Fill(const CDiamondPair& row, const std::string& name, const std::string& desc) {
    if (m_Item_Icon != nullptr) {
        LogicCommon::UpdateSpriteAtlas(m_Item_Icon);
        m_Item_Icon->SetSpriteName(row.m_strIcon);
    }
    SetLabel(m_Label_Price, row.m_strRMB);
    SetLabel(m_Label_Desc, desc);
    SetLabel(m_Item_Name, name);
    ShowMark(m_Sprite_RecommendBg, row.m_bIsRecommendation);
    ShowMark(m_Sprite_VIP, row.m_nVipLevel > 0);
    // Each mark is switched off as well as on, so a cell reused for another product does not keep
    // the marks of the last one.
    ShowMark(m_Sprite_Limit, row.m_nDayBuyCount > 0);
}

void VPRcItemCtrl::UpdateRcItem(std::shared_ptr<const CDiamondPair> pPair) {
    Bind();
    // A null row leaves the cell as it was, including the product that a buy press would order.
    if (!pPair) return;
    m_pRcItemPair = std::move(pPair);
    // Reads through the member, because pPair is empty after the move.
    Fill(*m_pRcItemPair, m_pRcItemPair->m_strName, m_pRcItemPair->m_strDesc);
}

void VPRcItemCtrl::UpdateRcItem(const CLevelGiftInfo& info) {
    Bind();
    const auto& table = CDiamondTable::Instance();
    auto row = table ? table->GetDiamondPair(info.m_nDiamondID) : nullptr;
    // An unknown product id, or a product table that is not loaded, keeps the previous content and
    // product.
    if (!row) return;
    m_pRcItemPair = std::move(row);
    Fill(*m_pRcItemPair, info.m_strName, info.m_strDesc);
}

void VPRcItemCtrl::ShowTime(bool bShow) {
    Bind();
    if (m_Label_Time == nullptr) return;
    m_Label_Time->Node()->SetActive(bShow);
    // The refresh may hide the label again when there is no time to show, so IsTimeShown can be
    // false right after ShowTime(true).
    if (bShow) RefreshLevelRewardTime();
}

bool VPRcItemCtrl::IsTimeShown() const { return m_Label_Time != nullptr && m_Label_Time->Node()->ActiveSelf(); }

void VPRcItemCtrl::RefreshLevelRewardTime() {
    if (m_Label_Time == nullptr) return;
    const std::string text = LevelRewardData::GetInstance().GetLevelRewardTime();
    m_Label_Time->SetText(text);
    // Only hides, never shows: once the text has run empty, it takes another ShowTime(true) to
    // bring the label back.
    if (text.empty()) m_Label_Time->Node()->SetActive(false);
}

void VPRcItemCtrl::Button_BuyOnButtonClick(stage::SceneNode* /*obj*/) {
    if (!m_pRcItemPair) return;
    const std::int64_t now = CServerTime::Instance().GetNowTime(false);
    // The first press is always taken, also while the server clock is unknown.
    if (m_lLastClickTime && now - *m_lLastClickTime < kPressSeconds) {
        DebugCustom::LogWarning("VPRcItemCtrl: no purchase of product " + stage::IntegerToString(m_pRcItemPair->m_nID) +
                                ": pressed again too soon");
        shoptexts::TipRow(eEnumType_WorkTooMuch);
        return;
    }
    if (VPRcLogic* rc = VPRcLogic::GetInstance()) rc->BuyVIPItemByID(m_pRcItemPair->m_nID);
    // Stored whether or not BuyVIPItemByID went on to order, so a press refused there for a full
    // bag also starts the wait.
    m_lLastClickTime = now;
}

void VPRcItemCtrl::Button_BuyGiftOnButtonClick(stage::SceneNode* /*obj*/) {
    // Opens the level gift's screen instead of ordering; the purchase does not start from this
    // handler.
    if (LevelRewardLogic* gift = LevelRewardLogic::GetInstance()) gift->ShowLevelReward(true);
}

void VPRcItemCtrl::Button_RcIconOnButtonClick(stage::SceneNode* /*obj*/) {
    if (VPRcLogic* rc = VPRcLogic::GetInstance()) rc->SetRcItemDetail(m_pRcItemPair);
}
