/*
 * Draws one cell either from a box config with a held count or from a box-item row with a price.
 * Both ways bind the children first and fall back to ClearIcon when there is nothing to draw. The
 * count and the price are kept apart from the widgets, so they can be read even when children are
 * missing.
 */
#include "Tervalo/Town/Icon_BoxCtrl.h"

#include "HaldenEngine/CommonXML/STHouseBoxCfg.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemPair.h"

namespace {

using uicommoncell::Child;
using uicommoncell::WidgetOf;

// Takes a null widget, so callers need no check of their own.
void Show(stage::Widget* w, bool shown) {
    if (w != nullptr) w->Node()->SetActive(shown);
}

}  // namespace

void Icon_BoxCtrl::Bind() {
    // A copied cell starts with the flag false and therefore looks up its own children here.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    stage::SceneNode& node = *Node();
    m_Item_Bg = WidgetOf<stage::ImageSprite>(Child(node, "Item_Bg"));
    m_Item_Icon = WidgetOf<stage::ImageSprite>(Child(node, "Item_Icon"));
    m_Item_Quality = WidgetOf<stage::ImageSprite>(Child(node, "Item_Quality"));
    m_Label_Count = WidgetOf<stage::TextLabel>(Child(node, "Label_Count"));
}

void Icon_BoxCtrl::UpdateIcon(const STHouseBoxCfg* pInfo, std::int32_t nCount, bool bShowColor) {
    Bind();
    // Stored before the null check: GetBoxCount gives the passed count even when the cell is then
    // cleared.
    m_nBoxCount = nCount;
    if (pInfo == nullptr) {
        ClearIcon();
        return;
    }
    // Tint is given true for the black look: count 0 without bShowColor gives true, count 2 gives
    // false.
    const stage::Colour tint = uicommoncell::Tint(!(nCount >= 1 || bShowColor));
    if (m_Item_Icon != nullptr) {
        Show(m_Item_Icon, true);
        m_Item_Icon->SetSpriteName(pInfo->strIcon);
        m_Item_Icon->SetColour(tint);
    }
    if (m_Item_Quality != nullptr) {
        m_Item_Quality->SetSpriteName(uicommoncell::QualityBg(pInfo->nQuality));
        m_Item_Quality->SetColour(tint);
    }
    if (m_Label_Count != nullptr) {
        Show(m_Label_Count, nCount >= 1);
        if (nCount >= 1) m_Label_Count->SetText(stage::IntegerToString(nCount));
    }
}

void Icon_BoxCtrl::ClearIcon() {
    Bind();
    Show(m_Item_Icon, false);
    if (m_Item_Quality != nullptr) {
        m_Item_Quality->SetSpriteName("QualityBg1");
        m_Item_Quality->SetColour(stage::Colour::Black());
    }
    Show(m_Label_Count, false);
}

void Icon_BoxCtrl::UpdateItemIcon(const CTreasureHouseBoxItemPair* pair) {
    Bind();
    // Three items at a score of 50 each give 150; no row or a count below 1 gives 0. The price is
    // set before the item lookup, so it also stands for a cell that gets cleared.
    m_nPrice = pair != nullptr && pair->m_nCount >= 1 ? pair->m_nCount * pair->m_nPriceScore : 0;
    const std::shared_ptr<const CItemPair> item = pair != nullptr ? uicommoncell::ItemRow(pair->m_nItemID) : nullptr;
    if (!item) {
        ClearIcon();
        return;
    }
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(pair->m_nItemID), item->GetFirstQuality(),
                              pair->m_nCount, false, false, false, true, false, false, false, false);
}
