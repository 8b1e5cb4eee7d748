/*
 * Fills one exchange row from a box config and keeps its own copy of that config for
 * GetThouseBoxCfg to hand out. Bind looks the widgets up by node name once, and the methods below
 * call it first, so a row can be filled before OnCreated has run. A widget that was not found is
 * skipped.
 */
#include "Tervalo/Town/ExchangeItemCtrl.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/UICommonCell.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

}  // namespace

void ExchangeItemCtrl::Bind() {
    // Without a node the flag stays false, so a later call tries again.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Sprite_Bg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_Bg"));
    m_Button_Price = WidgetOf<stage::PushButton>(Child(node, "Button_Price"));
    m_Label_Price = WidgetOf<stage::TextLabel>(Child(node, "Label_Price"));
    m_Label_Name = WidgetOf<stage::TextLabel>(Child(node, "Label_Name"));
    m_Sprite_PriceBg = WidgetOf<stage::ImageSprite>(Child(node, "Sprite_PriceBg"));
    m_Item_Bg = WidgetOf<stage::ImageSprite>(Child(node, "Item_Bg"));
    m_Item_Icon = WidgetOf<stage::ImageSprite>(Child(node, "Item_Icon"));
    m_Item_Quality = WidgetOf<stage::ImageSprite>(Child(node, "Item_Quality"));
}

stage::SceneNode* ExchangeItemCtrl::GetButton_PriceObect() {
    Bind();
    return m_Button_Price != nullptr ? m_Button_Price->Node() : nullptr;
}

void ExchangeItemCtrl::UpdateExchangeData(const STHouseBoxCfg* pCfg) {
    Bind();
    if (pCfg == nullptr) {
        // The kept config goes with the drawn one, so GetThouseBoxCfg gives null for a row emptied
        // this way.
        m_pTreasureCfg.reset();
        ClearExchangeItemData();
        return;
    }
    // A copy, so the row does not depend on how long the caller's config lives.
    m_pTreasureCfg = *pCfg;
    if (m_Item_Icon != nullptr) {
        m_Item_Icon->Node()->SetActive(true);
        m_Item_Icon->SetSpriteName(pCfg->strIcon);
    }
    if (m_Label_Price != nullptr) m_Label_Price->SetText(stage::IntegerToString(pCfg->nExChangeNeedScore));
    if (m_Label_Name != nullptr) m_Label_Name->SetText(pCfg->strName);
    // The quality number ends the sprite name: quality 3 gives QualityBg3.
    if (m_Item_Quality != nullptr) m_Item_Quality->SetSpriteName("QualityBg" + stage::IntegerToString(pCfg->nQuality));
}

void ExchangeItemCtrl::ClearExchangeItemData() {
    Bind();
    if (m_Item_Icon != nullptr) m_Item_Icon->Node()->SetActive(false);
    if (m_Label_Price != nullptr) m_Label_Price->SetText(std::string());
    if (m_Label_Name != nullptr) m_Label_Name->SetText(std::string());
    if (m_Item_Quality != nullptr) m_Item_Quality->SetSpriteName("QualityBg1");
}
