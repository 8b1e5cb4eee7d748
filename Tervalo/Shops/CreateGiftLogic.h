#pragma once
// The creation-gift screen (screen 81): a free gift taken in two steps,
// created (request 326) and then rewarded (327). The two buttons follow the
// gift's two counters each time the screen opens; a button whose step is
// done is hidden for good. The reward asks for room in the bag first.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/Shops/GiftItemCells.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CreateGiftUI.h"

class CreateGiftLogic : public Logic, public LogicInstance<CreateGiftLogic, eUI_CreateGift> {
public:
    CreateGiftLogic() : Logic(eUI_CreateGift) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;

    void SetCreateGiftBtnEnable(bool bEnable);
    void SetRewardCreateGiftBtnEnable(bool bEnable);
    void Refresh(bool bReset);
    void InitReward();
    void RefreshItem();
    void ReqStartCreateGift();
    void ReqStartGiftReward();
    void CreateGiftSuccCallBack() { ReqStartCreateGift(); }
    void RegisterItemBtnOnClick(stage::SceneNode* obj);

    // A counter counts as set above 0 and when finished (-1).
    static bool IsSet(std::int32_t nQuestID);

    void ShowGiftItemOnButtonClick(stage::SceneNode* /*obj*/) {}
    void Button_GiftRewardOnButtonClick(stage::SceneNode* /*obj*/) { ReqStartGiftReward(); }
    void Button_CreateGiftOnButtonClick(stage::SceneNode* /*obj*/) { ReqStartCreateGift(); }
    void Button_RewarditemOnButtonClick(stage::SceneNode* obj) { m_Items.OpenTips(obj); }
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const CreateGiftUI* View() const { return m_CreateGiftUI.Get(); }
    const GiftItemCells& Items() const { return m_Items; }

private:
    void InitData();

    stage::ComponentRef<CreateGiftUI> m_CreateGiftUI;
    GiftItemCells m_Items;
};
