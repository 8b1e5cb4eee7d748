#pragma once
// One goods cell of the shop screen, in the grid (index 0 onward) or in the
// buy panel (index -1): the row's name, description and unit price, the
// shelf's currency icon, the goods icon, the separator line on the first of
// every five grid cells, and the buy and icon buttons. The cell finds its
// direct children by name once, when it is created. For hero goods it is
// also the common hero panel's shop cell: the row of its shelf and its buy
// panel.

#include <cstdint>
#include <memory>
#include <optional>

#include "Stage/scene/NodeComponent.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Shops/ShopShelf.h"

class CCharItem;
class ShopLogic;
namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class ShopItemInfoCtrl : public stage::CopyableComponent<ShopItemInfoCtrl>, public HeroShopCell {
public:
    static constexpr int kLineEvery = 5;

    void OnCreated() override { Bind(); }
    void Bind();

    // The cell fill of every shelf: the row goes into the cell's slot and
    // the cell takes the row's shelf. bResetIconSize: the grid's icon
    // height, else the buy panel's.
    void UpdateShopItemInfo(const ShopGoods& row, std::shared_ptr<CCharItem> pItem, std::int32_t nIndex,
                            bool bResetIconSize);
    // Refills from the stored row, index and item with the panel's icon size.
    void UpdateShopItemInfo();

    const ShopGoods* GetGoods() const { return m_pGoods ? &*m_pGoods : nullptr; }
    std::int32_t GetShopType() const override { return m_eShopType; }
    std::shared_ptr<const CShopPair> GetShopPair() const override;
    std::shared_ptr<const CCartShopPair> GetCartShopPair() const override;
    std::shared_ptr<const CSecretShopPair> GetSecretShopPair() const override;
    std::shared_ptr<const CTournShopPair> GetTournShopPair() const override;
    std::int32_t GetIndex() const { return m_nIndex; }
    const std::shared_ptr<CCharItem>& GetShopCharItem() const { return m_pShopCharItem; }
    stage::SceneNode* GetButton_ShopByObj();
    stage::SceneNode* GetShopItemObj();

    // The grid cell's buy button: hero goods open the hero-info screen,
    // item goods the buy panel.
    void Button_ShopByOnButtonClick(stage::SceneNode* obj);
    // The buy panel's buy button: the display item, then the purchase check.
    void Button_ByItemOnButtonClick(stage::SceneNode* obj) override;
    // The goods icon: the hero-info screen or the item details.
    void Button_ShopItemOnButtonClick(stage::SceneNode* obj);

private:
    void OpenHeroInfo();
    // The grid buttons' common start: the count back to 1, and hero goods
    // open the hero-info screen. The shop, or null when the click ends here.
    ShopLogic* StartGridClick();

    stage::TextLabel* m_Label_ItemName = nullptr;
    stage::TextLabel* m_Label_ItemDec = nullptr;
    stage::TextLabel* m_Label_ShopPrice = nullptr;
    stage::ImageSprite* m_Sprite_DiamondPic = nullptr;
    stage::ImageSprite* m_Sprite_Line = nullptr;
    stage::SceneNode* m_ShopItem = nullptr;
    stage::PushButton* m_Button_ShopBy = nullptr;
    std::optional<ShopGoods> m_pGoods;
    std::shared_ptr<CCharItem> m_pShopCharItem;
    std::int32_t m_nIndex = 0;
    eShop_ShelfType m_eShopType = ::eShelfType_Shop;
    bool m_bBound = false;
};
