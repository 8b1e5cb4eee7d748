#pragma once
// The level-gift screen (screen 21): the current level gift's name, reward
// items, hero, price, description and countdown, and its purchase through
// the recharge flow. The screen closes itself once no gift is on offer.

#include <cstdint>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Shops/CLevelGiftInfo.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/LevelRewardUI.h"

class LevelRewardLogic : public Logic, public LogicInstance<LevelRewardLogic, eUI_LevelReward> {
public:
    // The UI tick's rows that wait for this screen.
    static constexpr std::size_t kClockRow = 6;
    static constexpr std::size_t kRedrawRow = 30;

    LevelRewardLogic() : Logic(eUI_LevelReward) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    // true shows the screen when hidden; false hides it when shown.
    void ShowLevelReward(bool bShowUI);
    void Refresh();
    void RefreshRewardItem(const CLevelGiftInfo::RewardMap* dicRewardItem, std::int32_t nHeroID);
    void RefreshTime();
    void TryBuyLevelGift();

    void RegisterHeroBtnOnClick(stage::SceneNode* obj);
    void RegisterItemBtnOnClick(stage::SceneNode* obj);
    void Button_BuyOnButtonClick(stage::SceneNode* /*obj*/) { TryBuyLevelGift(); }
    void ShowItemOnButtonClick(stage::SceneNode* /*obj*/) {}
    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
    void Button_HeroOnButtonClick(stage::SceneNode* obj);
    void Button_BuyitemOnButtonClick(stage::SceneNode* obj);

    const LevelRewardUI* View() const { return m_LevelRewardUI.Get(); }
    stage::SceneNode* HeroCell() const { return m_pShowHeroObj.Get(); }
    const std::vector<stage::NodeRef>& ItemCells() const { return m_lstShowItemObj; }

private:
    void InitData();
    void HideWhenShown();

    stage::ComponentRef<LevelRewardUI> m_LevelRewardUI;
    std::vector<stage::NodeRef> m_lstShowItemObj;
    stage::NodeRef m_pShowHeroObj;
};
