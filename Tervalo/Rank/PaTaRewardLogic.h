#pragma once
// The tower's weekly reward window (82), on top of the tower screen: the
// reward bands of the ranking reward table, the countdown to the weekly
// reset, a help text, and a detail panel with the own tower position, its
// band and the claim button. The reward state and the claim are the
// ranking screen's, for the list it has selected (the tower's, set by the
// tower screen before it opens this window).

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/PaTaRewardUI.h"

class PaTaRewardLogic : public Logic, public LogicInstance<PaTaRewardLogic, eUI_PaTaReward> {
public:
    // The rows of the screen updater's redraw and one-second tables.
    static constexpr std::size_t kRedrawRow = 39;
    static constexpr std::size_t kClockRow = 16;

    PaTaRewardLogic() : Logic(eUI_PaTaReward) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Refresh(bool bReset);
    void UpDateTime();
    void ShowHelpTips(bool bShow);
    void RefreshHelpTips();
    void ShowRewardDetail(bool bShow);
    void RefreshDetail();
    void ShowWeekTime(const std::string& strText);

    void Button_CloseTipsOnButtonClick(stage::SceneNode*) { ShowHelpTips(false); }
    void Button_HelpOnButtonClick(stage::SceneNode*) { ShowHelpTips(true); }
    void Button_CloseAllOnButtonClick(stage::SceneNode*) { SetVisible(false); }
    void Button_WeekRewardOnButtonClick(stage::SceneNode*) { ShowRewardDetail(true); }
    void Button_CloseDetailOnButtonClick(stage::SceneNode*) { ShowRewardDetail(false); }
    void Button_WeekRewardOKOnButtonClick(stage::SceneNode* obj);

    PaTaRewardUI* GetPaTaRewardUI() const { return m_PaTaRewardUI.Get(); }

private:
    void InitData();
    void RefreshRewardList(bool bReset);
    void RefreshRewardBtn();
    // The ranking screen's reward state: taken, and the own position.
    static bool RewardTaken(std::int32_t& nRank);

    stage::ComponentRef<PaTaRewardUI> m_PaTaRewardUI;
    std::vector<stage::NodeRef> m_lstPaTaObj;
};
