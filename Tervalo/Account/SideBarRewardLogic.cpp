/*
 * Shows the side-bar reward screen: a grid of item cells and the buttons that fit the state of the
 * claim. InitLogic attaches the view and registers the clicks, and each showing redraws everything
 * through Refresh. Cells are copied from a pattern node and kept in m_lstRewardObj, so later
 * redraws reuse them by position. The claim button only sends the request; the buttons change at
 * the next Refresh.
 */
#include "Tervalo/Account/SideBarRewardLogic.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"

void SideBarRewardLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void SideBarRewardLogic::InitData() {
    stage::SceneNode* root = GetRootObj();
    if (root == nullptr) return;
    // Every drawing method reads the view through this reference and does nothing while it is
    // empty.
    m_SideBarRewardUI = stage::ComponentRef<SideBarRewardUI>(SideBarRewardUI::Attach(*root));
    const SideBarRewardUI* v = m_SideBarRewardUI.Get();
    if (v == nullptr) return;
    RegisterButtons({
        {WidgetNodes::NodeOf(v->GetButton_CloseObject()), [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetIcon_ItemRewardObject()), [this](stage::SceneNode* o) { Icon_ItemRewardOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_SideBarObject()), [this](stage::SceneNode* o) { Button_SideBarOnButtonClick(o); }},
        {WidgetNodes::NodeOf(v->GetButton_RewardObject()), [this](stage::SceneNode* o) { Button_RewardOnButtonClick(o); }},
    });
}

void SideBarRewardLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    // Redraws on showing only, with true so that the scroll view goes back to its start position.
    if (bShow) Refresh(true);
}

void SideBarRewardLogic::Refresh(bool bReset) {
    RefeshRewardList(bReset);
    RefreshBtn();
}

// Returns the cell at position i, making it if the list is not that long yet. Callers must go up
// from 0 without gaps, because a new cell is always appended at the end.
stage::SceneNode* SideBarRewardLogic::RewardCell(std::size_t i, stage::SceneNode& grid, stage::SceneNode& pattern) {
    if (i < m_lstRewardObj.size()) return m_lstRewardObj[i].Get();
    stage::SceneNode* node = stage::World::GetInstance().AddChild(&grid, pattern);
    if (node != nullptr) node->SetActive(true);
    // A failed copy is stored as an empty reference, so that the cells after it keep the position
    // of their item.
    m_lstRewardObj.push_back(node != nullptr ? node->Ref() : stage::NodeRef());
    return node;
}

void SideBarRewardLogic::RefeshRewardList(bool bReset) {
    const SideBarRewardUI* v = m_SideBarRewardUI.Get();
    stage::GridLayout* grid = v != nullptr ? v->GetGrid_RewardObject() : nullptr;
    stage::SceneNode* pattern = v != nullptr ? WidgetNodes::NodeOf(v->GetIcon_ItemRewardObject()) : nullptr;
    if (grid == nullptr || pattern == nullptr) return;
    // The pattern serves only as a template and is hidden on each redraw, which is why RewardCell
    // switches a fresh copy on.
    pattern->SetActive(false);
    std::size_t i = 0;
    for (const auto& [nItemID, nCount] : CommonXML::Instance().m_dicSideBarRewardItem) {
        stage::SceneNode* cell = RewardCell(i++, *grid->Node(), *pattern);
        if (cell == nullptr) continue;
        // A reused cell may have been hidden by an earlier redraw.
        cell->SetActive(true);
        // An entry with an item number or count below 1 still uses up its cell, which is cleared
        // and hidden.
        if (nItemID < 1 || nCount < 1) {
            UICommon::ClearItemIcon(cell, true, false);
            cell->SetActive(false);
            continue;
        }
        const auto row = logicrows::ItemPair(nItemID);
        // An item without a table row is drawn with quality 1.
        const std::int32_t nQuality = row ? row->GetFirstQuality() : 1;
        UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), nQuality, nCount, false, false, false, true,
                                  false, false, false, false);
    }
    // Hides cells left over from a longer list: with 5 cells made and 3 entries now, cells 3 and 4
    // are switched off but kept for reuse.
    for (std::size_t k = i; k < m_lstRewardObj.size(); ++k) WidgetNodes::SetActive(m_lstRewardObj[k].Get(), false);
    // Comes after all cells have been switched on or off, so the layout works on their final
    // state.
    grid->Reposition();
    if (bReset) UICommon::SetScrollViewInitPos(grid->Node(), false);
}

void SideBarRewardLogic::RefreshBtn() {
    const SideBarRewardUI* v = m_SideBarRewardUI.Get();
    if (v == nullptr) return;
    const bool bOpen = LogicCommon::IsOpenSideBarReward();
    const bool bEntered = LogicCommon::IsEnterBySideBarReward();
    // At most one of the three widgets shows. With the reward open and a count of 0, the reward
    // button shows if the player entered by the side bar, otherwise the side-bar button. From a
    // count of 1 both are hidden and the finished mark shows, whether or not the reward is open.
    const std::int32_t n = GameTaskCountMgr::GetInstance().GetTaskCount(eResetTaskID_SideBarReward);
    WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetButton_RewardObject()), bOpen && bEntered && n < 1);
    WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetButton_SideBarObject()), bOpen && n < 1 && !bEntered);
    WidgetNodes::SetActive(WidgetNodes::NodeOf(v->GetSprite_FinishBgObject()), n > 0);
}

void SideBarRewardLogic::TryReqGetSideBarReward() { LogicCommonNet::ReqSideBarReward(); }

void SideBarRewardLogic::Button_RewardOnButtonClick(stage::SceneNode* /*obj*/) { TryReqGetSideBarReward(); }

void SideBarRewardLogic::Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
