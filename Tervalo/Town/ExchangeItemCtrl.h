#pragma once
// One row of the treasure-house box exchange: the box's icon, quality
// frame, name and price, and the price button that buys it.

#include <optional>

#include "HaldenEngine/CommonXML/STHouseBoxCfg.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class ImageSprite;
class PushButton;
class TextLabel;
}  // namespace stage

class ExchangeItemCtrl : public stage::CopyableComponent<ExchangeItemCtrl> {
public:
    void OnCreated() override { Bind(); }
    // Finds the row's direct children once.
    void Bind();

    // Nothing clears the row.
    void UpdateExchangeData(const STHouseBoxCfg* pCfg);
    void ClearExchangeItemData();
    const STHouseBoxCfg* GetThouseBoxCfg() const { return m_pTreasureCfg ? &*m_pTreasureCfg : nullptr; }
    stage::SceneNode* GetButton_PriceObect();

private:
    stage::ImageSprite* m_Sprite_Bg = nullptr;
    stage::PushButton* m_Button_Price = nullptr;
    stage::TextLabel* m_Label_Price = nullptr;
    stage::TextLabel* m_Label_Name = nullptr;
    stage::ImageSprite* m_Sprite_PriceBg = nullptr;
    stage::ImageSprite* m_Item_Bg = nullptr;
    stage::ImageSprite* m_Item_Icon = nullptr;
    stage::ImageSprite* m_Item_Quality = nullptr;
    std::optional<STHouseBoxCfg> m_pTreasureCfg;
    bool m_bBound = false;
};
