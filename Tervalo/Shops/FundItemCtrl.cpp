/*
 * Fills one step cell of the fund list and sends the claim for the step it shows. FundLogic
 * creates the cell, registers its button and calls UpdateItemInfo on every redraw, so a cell may
 * show different steps over time and a click claims the latest one. Purchase, claim and level
 * state are asked from FundLogic's static methods, not kept here.
 */
#include "Tervalo/Shops/FundItemCtrl.h"

#include <string>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Shops/FundLogic.h"
#include "Tervalo/Shops/FundNet.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CFundPair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

void ShowStepWidget(stage::NodeComponent* widget, bool bShow) {
    if (widget != nullptr && widget->Node() != nullptr) widget->Node()->SetActive(bShow);
}

std::string StepText(const CFundPair& step) {
    std::string text;
    // Steps below level 2 name only the silver. A step of level 30 paying 500 passes "30" and then
    // "500", so the level text needs its places in that order.
    const bool ok = step.m_nLevel < 2
                        ? stage::TryFormat(text, LogicCommon::TableString(eEnumType_FundReward),
                                           stage::IntegerToString(step.m_nSliver))
                        : stage::TryFormat(text, LogicCommon::TableString(eEnumType_FundRewardLevel),
                                           stage::IntegerToString(step.m_nLevel),
                                           stage::IntegerToString(step.m_nSliver));
    // A text that cannot be formatted gives an empty label, not a half-filled one.
    return ok ? text : std::string();
}

}  // namespace

void FundItemCtrl::Bind() {
    // Without a node the flag stays false and a later call tries again; once set, children that
    // were not found stay null and every use checks for that.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Sprite_Bg = Child(node, "Sprite_Bg");
    m_Label_Desc = WidgetOf<stage::TextLabel>(Child(node, "Label_Desc"));
    m_Sprite_FinishBg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_FinishBg"));
    m_Sprite_NoComplete = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_NoComplete"));
    m_Button_Reward = WidgetOf<stage::PushButton>(Child(node, "Button_Reward"));
}

stage::SceneNode* FundItemCtrl::GetButton_RewardObj() {
    Bind();
    return m_Button_Reward != nullptr ? m_Button_Reward->Node() : nullptr;
}

void FundItemCtrl::UpdateItemInfo(const CFundPair* pFundPair) {
    if (pFundPair == nullptr) return;
    Bind();
    m_nID = pFundPair->m_nID;
    m_nQuestID = pFundPair->m_nFinishQuestID;
    const std::int32_t level = FundLogic::MainHeroLevel();
    const bool bought = FundLogic::IsBought(pFundPair->m_nDiamondID);
    const bool claimed = FundLogic::IsClaimed(*pFundPair);
    // The step's own level counts as reached. For a bought, unclaimed step of level 30, a level 29
    // hero sees the not-complete mark and a level 30 hero sees the button.
    const bool reached = level >= pFundPair->m_nLevel;
    if (m_Label_Desc != nullptr) m_Label_Desc->SetText(StepText(*pFundPair));
    ShowStepWidget(m_Sprite_FinishBg, claimed);
    ShowStepWidget(m_Sprite_NoComplete, !bought || !reached);
    ShowStepWidget(m_Button_Reward, bought && reached && !claimed);
}

void FundItemCtrl::Button_RewardOnBtnClick(stage::SceneNode* /*obj*/) {
    if (m_nID > 0) FundNet::Instance().ReqDoneFund(m_nID);
}
