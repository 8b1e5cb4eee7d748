/*
 * Fills one cell of a cart quality list from a table row, or empties and hides it when there is no
 * row. The child widgets are looked up once and then reused.
 */
#include "Tervalo/World/CartModelInfoCtrl.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/World/CartScreenRules.h"
#include "TervaloUtil/Tables/CCartPair.h"

void CartModelInfoCtrl::Bind() {
    stage::SceneNode* node = Node();
    // The flag is set just when a node exists, so a call made too early can be repeated; InitData
    // and ClearData call Bind for that reason.
    if (m_bBound || node == nullptr) return;
    m_bBound = true;
    m_Sprite_Icon = cartscreens::Child<stage::ImageSprite>(*node, "Sprite_Icon");
    m_Label_Name = cartscreens::Child<stage::TextLabel>(*node, "Label_Name");
    m_Sprite_Select = cartscreens::Child<stage::ImageSprite>(*node, "Sprite_Select");
    m_Sprite_Quality = cartscreens::Child<stage::ImageSprite>(*node, "Sprite_Quality");
}

void CartModelInfoCtrl::InitData(const CCartPair* pRow, bool bSelected) {
    Bind();
    if (pRow == nullptr) {
        ClearData();
        cartscreens::Show(Node(), false);
        return;
    }
    cartscreens::SetSprite(m_Sprite_Icon.Get(), pRow->m_strIcon);
    // Shown explicitly because an earlier ClearData may have hidden it; the same holds for the
    // quality sprite below.
    cartscreens::Show(m_Sprite_Icon.Get(), true);
    cartscreens::SetText(m_Label_Name.Get(), pRow->m_strName);
    SetSlect(bSelected);
    // The sprite name is built from the row's id: id 3 gives "skillPro3".
    cartscreens::SetSprite(m_Sprite_Quality.Get(), "skillPro" + std::to_string(pRow->m_nID));
    cartscreens::Show(m_Sprite_Quality.Get(), true);
}

void CartModelInfoCtrl::ClearData() {
    Bind();
    cartscreens::Show(m_Sprite_Icon.Get(), false);
    cartscreens::SetText(m_Label_Name.Get(), {});
    cartscreens::Show(m_Sprite_Select.Get(), false);
    cartscreens::Show(m_Sprite_Quality.Get(), false);
}

void CartModelInfoCtrl::SetSlect(bool bSelected) { cartscreens::Show(m_Sprite_Select.Get(), bSelected); }
