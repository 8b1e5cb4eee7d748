#pragma once
// The first-charge screen (screen 58): the reward of the first real-money
// purchase (a hero and a set of items from the "FirstCharge" configuration),
// the way to the recharge screen and, once the server reports a first
// charge, the reward claim (request 60 of the recharge flow).

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Shops/GiftItemCells.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/FirstChUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class FirstChLogic : public Logic, public LogicInstance<FirstChLogic, eUI_FirstCh> {
public:
    // The UI tick's redraw row that waits for this screen.
    static constexpr std::size_t kRedrawRow = 40;

    FirstChLogic() : Logic(eUI_FirstCh) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void Refresh();
    void InitReward();
    void RefreshItem();
    // Sends the reward request when a first charge was made and the role's
    // switch allows it; false otherwise.
    bool ApplyFirstCh();
    void RegisterItemBtnOnClick(stage::SceneNode* obj);
    void RegisterHeroHeadBtnOnClick(stage::SceneNode* obj);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_FirstChOnButtonClick(stage::SceneNode* obj);
    void Button_RewardOnButtonClick(stage::SceneNode* /*obj*/) { ApplyFirstCh(); }
    void FirstHeroInfoOnButtonClick(stage::SceneNode* obj);
    void Button_RewarditemOnButtonClick(stage::SceneNode* obj) { m_Items.OpenTips(obj); }
    void Button_HeroHeadOnButtonClick(stage::SceneNode* obj);
    void ShowItemOnButtonClick(stage::SceneNode* /*obj*/) {}

    const FirstChUI* View() const { return m_FirstChUI.Get(); }
    const GiftItemCells& Items() const { return m_Items; }

private:
    void InitData();

    stage::ComponentRef<FirstChUI> m_FirstChUI;
    bool m_bInit = false;
    GiftItemCells m_Items;
};
