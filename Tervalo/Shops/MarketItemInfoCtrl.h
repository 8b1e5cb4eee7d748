#pragma once
// One goods cell of the market: the item's name (with its shown count) in
// its quality's colour, its icon, the price and the price kind's icon, the
// buy button and the icon button (item tips). The cell finds its direct
// children by name once, when it is created.

#include <memory>
#include <string_view>

#include "Stage/scene/NodeComponent.h"

class CCharItem;
namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

namespace marketcheck {
// The checks a market purchase makes before its request: the currency of
// the price kind (the shortfall in a tip of row 10 or 11) and the bag's
// room (row 123). True when the purchase may be asked for.
bool CanBuy(const CCharItem& item);
// Logs why a press bought nothing.
void Refused(const CCharItem& item, std::string_view strWhy);
}  // namespace marketcheck

class MarketItemInfoCtrl : public stage::CopyableComponent<MarketItemInfoCtrl> {
public:
    // Colour table entries of the qualities start here.
    static constexpr int kQualityColourBase = 18;

    void OnCreated() override { Bind(); }
    void Bind();

    // Enables the buy button, then shows the item (nothing more for null or
    // an item without its row).
    void UpdateMarketInfoData(std::shared_ptr<CCharItem> pItem);
    const std::shared_ptr<CCharItem>& GetItem() const { return pCharItem; }
    stage::SceneNode* GetButton_BuyObj();
    stage::SceneNode* GetShopItemObj();

    void Button_BuyOnBtnClick(stage::SceneNode* obj);
    void ShopItemOnBtnClick(stage::SceneNode* obj);

private:
    stage::TextLabel* m_Label_ItemName = nullptr;
    stage::PushButton* m_Button_ShopBuy = nullptr;
    stage::SceneNode* m_ShopItem = nullptr;
    stage::TextLabel* m_Label_Price = nullptr;
    stage::ImageSprite* m_Sprite_Money = nullptr;
    stage::ImageSprite* m_Sprite_Sliver = nullptr;
    std::shared_ptr<CCharItem> pCharItem;
    bool m_bBound = false;
};
