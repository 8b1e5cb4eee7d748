#pragma once
// The market's detail card of one offered item: name with the shown count,
// description (with a skill manual's attribute text), the equipment's
// property text, the item's icon and a price cell of money or silver, and a
// buy button that makes the goods cell's checks and request. No screen of
// the game creates one yet.

#include <memory>

#include "Stage/scene/NodeComponent.h"

class CCharItem;
namespace stage {
class PushButton;
class TextLabel;
}  // namespace stage

class MarketInfoCtrl : public stage::CopyableComponent<MarketInfoCtrl> {
public:
    static constexpr int kMoneyItemID = 1;
    static constexpr int kSliverItemID = 2;

    void OnCreated() override { Bind(); }
    void Bind();

    void UpdateMarketInfoData(std::shared_ptr<CCharItem> pItem);
    const std::shared_ptr<CCharItem>& GetItem() const { return pCharItem; }
    stage::SceneNode* GetButton_BuyObj();
    void Button_BuyOnBtnClick(stage::SceneNode* obj);

private:
    stage::TextLabel* m_Label_ItemName = nullptr;
    stage::TextLabel* m_Label_ItemDec = nullptr;
    stage::TextLabel* m_Label_ItemPropertyInfo = nullptr;
    stage::PushButton* m_Button_Buy = nullptr;
    stage::SceneNode* m_MarketItem = nullptr;
    stage::SceneNode* m_MoneyItem = nullptr;
    std::shared_ptr<CCharItem> pCharItem;
    bool m_bBound = false;
};
