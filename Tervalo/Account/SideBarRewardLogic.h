#pragma once
// The reward of a start from the hosting platform's side bar: the items, and
// the claim, the side-bar button or the finished mark by task counter 39.
// The registry makes no controller for this screen, so GetInstance answers
// none in the game.

#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/SideBarRewardUI.h"

class SideBarRewardLogic : public Logic, public LogicInstance<SideBarRewardLogic, eUI_SideBarReward> {
public:
    // The task counter of the claim since the last reset.
    static constexpr int eResetTaskID_SideBarReward = 39;

    SideBarRewardLogic() : Logic(eUI_SideBarReward) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void TryReqGetSideBarReward();

    void Button_RewardOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_SideBarOnButtonClick(stage::SceneNode*) {}
    void Icon_ItemRewardOnButtonClick(stage::SceneNode*) {}

    std::size_t RewardCellCount() const { return m_lstRewardObj.size(); }

private:
    void InitData();
    void RefeshRewardList(bool bReset);
    void RefreshBtn();
    stage::SceneNode* RewardCell(std::size_t i, stage::SceneNode& grid, stage::SceneNode& pattern);

    stage::ComponentRef<SideBarRewardUI> m_SideBarRewardUI;
    std::vector<stage::NodeRef> m_lstRewardObj;
};
