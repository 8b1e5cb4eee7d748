/*
 * Fills one achievement cell from a table row and starts its claim. The widgets are looked up by
 * child name once, and later writes test their pointers, so a cell that lacks a child still shows
 * the rest. UpdateItemInfo reads the count and the claimed state from GameAchieveMgr and keeps the
 * row's id for the button handler.
 */
#include "Tervalo/Quests/AchievementItemCtrl.h"

#include <algorithm>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Quests/GameAchieveMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CAchievementTable.h"
#include "TervaloUtil/Tables/CItemTable.h"

namespace {

void ShowAchieveReward(stage::SceneNode* cell, const CAchievementPair& row, std::size_t i) {
    if (cell == nullptr) return;
    // A position past the end of the reward list hides its cell, so a row with one reward leaves
    // the second cell off.
    const bool bShow = row.lstRewardItem.size() > i;
    cell->SetActive(bShow);
    if (!bShow) return;
    const CAchRewardItem& reward = row.lstRewardItem[i];
    const std::shared_ptr<CItemTable>& items = CItemTable::Instance();
    const auto item = items ? items->GetItemPair(reward.nItemID) : nullptr;
    // Ids outside 1 to 65535 become 0 instead of being cut to 16 bits; 65537 would otherwise turn
    // into item 1.
    const std::uint16_t id = reward.nItemID >= 1 && reward.nItemID <= 0xFFFF ? static_cast<std::uint16_t>(reward.nItemID) : 0;
    UICommon::SetItemBaseIcon(cell, id, item ? item->GetFirstQuality() : 0, reward.nItemCnt, false, false, false, true,
                              false, false, false, false);
}

void ShowAchieveNode(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

}  // namespace

void AchievementItemCtrl::Bind() {
    // The flag is set only once a node exists, so a call made before that leaves the binding to a
    // later one.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    using uicommoncell::Child;
    using uicommoncell::WidgetOf;
    stage::SceneNode& node = *Node();
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Sprite_Icon = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Icon"));
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
    m_Label_Desc = WidgetOf<stage::TextLabel>(Child(node, "Label_Desc"));
    m_Button_Reward = WidgetOf<stage::PushButton>(Child(node, "Button_Reward"));
    m_Sprite_FinishBg = Child(node, "Sprite_FinishBg");
    m_Sprite_NoComplete = Child(node, "Sprite_NoComplete");
    m_RewardItem1 = Child(node, "RewardItem1");
    m_RewardItem2 = Child(node, "RewardItem2");
    m_Slider_Process = WidgetOf<stage::ProgressBar>(Child(node, "Slider_Process"));
}

float AchievementItemCtrl::Progress(std::int32_t nCount, std::int32_t nTarget) {
    if (nTarget <= 0) return 1.0f;
    // The ratio is not capped here: 15 of 10 gives 1.5.
    return static_cast<float>(nCount) / static_cast<float>(nTarget);
}

stage::SceneNode* AchievementItemCtrl::GetButton_RewardObj() {
    Bind();
    return m_Button_Reward != nullptr ? m_Button_Reward->Node() : nullptr;
}

void AchievementItemCtrl::UpdateItemInfo(const CAchievementPair* row) {
    Bind();
    // Without a row only the id is cleared; the labels and marks keep what they showed.
    if (row == nullptr) {
        m_nAchieveID = 0;
        return;
    }
    m_nAchieveID = row->m_nID;
    if (m_Label_Name != nullptr) m_Label_Name->SetText(row->strName());
    if (m_Label_Desc != nullptr) m_Label_Desc->SetText(row->strDesc());
    if (m_Sprite_Icon != nullptr) m_Sprite_Icon->SetSpriteName(row->m_strIcon);
    ShowAchieveReward(m_RewardItem1, *row, 0);
    ShowAchieveReward(m_RewardItem2, *row, 1);
    GameAchieveMgr& mgr = GameAchieveMgr::GetInstance();
    const std::int32_t count = mgr.GetAchieveQuest(row->m_nTaskID);
    const bool bDone = mgr.IsDone(*row);
    const bool bReached = count >= row->m_nValue;
    // Exactly one of the claimed mark, the not-reached mark and the button is asked to show, and
    // claimed wins whatever the count is.
    ShowAchieveNode(m_Sprite_FinishBg, bDone);
    ShowAchieveNode(m_Sprite_NoComplete, !bReached && !bDone);
    if (m_Button_Reward != nullptr) ShowAchieveNode(m_Button_Reward->Node(), bReached && !bDone);
    if (m_Label_Count != nullptr) {
        // The text stops at the target, so 15 of 10 reads 10/10, while the bar is given the raw
        // count.
        m_Label_Count->SetText(stage::Format("{0}/{1}", std::min(count, row->m_nValue), row->m_nValue));
        m_Label_Count->SetColour(CColor_Configure::Instance().getColorex(bReached ? kColourReached : kColourBelow));
    }
    if (m_Slider_Process != nullptr) m_Slider_Process->SetValue(Progress(count, row->m_nValue));
}

void AchievementItemCtrl::Button_RewardOnBtnClick(stage::SceneNode* /*obj*/) {
    // Only the stored id is passed on; DoneAchieve tests the counter and the finish quest again
    // before it sends.
    GameAchieveMgr::GetInstance().DoneAchieve(m_nAchieveID);
    UIUpdate::Instance().NowUpdateAlert(true);
}
