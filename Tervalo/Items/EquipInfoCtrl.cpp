/*
 * Fills one equipment cell from an item and switches its selection mark. Bind looks up the child
 * nodes by name first, since SetSelect reaches the mark through the reference it stores. InitData
 * keeps the item, draws or clears the icon and ends in SetSelect; click handlers later read the
 * item back from the cell.
 */
#include "Tervalo/Items/EquipInfoCtrl.h"

#include <string>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsParts.h"
#include "Tervalo/UI/UICommon.h"

void EquipInfoCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    // A missing child leaves its reference empty; of two with the same name the later one wins.
    for (const auto& child : node->Children()) {
        if (!child) continue;
        const std::string& name = child->Name();
        if (name == "Item_Bg") m_ItemBg = child->Ref();
        if (name == "Item_Icon") m_ItemIcon = child->Ref();
        if (name == "Item_Quality") m_ItemQuality = child->Ref();
        if (name == "Sprite_Sel") m_SpriteSel = child->Ref();
        if (name == "Item_Intensify") m_ItemIntensify = child->Ref();
    }
}

void EquipInfoCtrl::InitData(std::shared_ptr<CCharItem> pItem, bool bSel) {
    m_pCharItem = std::move(pItem);
    if (stage::SceneNode* node = Node()) {
        if (m_pCharItem) {
            UICommon::SetItemBaseIcon(node, static_cast<std::uint16_t>(m_pCharItem->m_nItemID), m_pCharItem.get(),
                                      itemtipsparts::EffectFor(m_pCharItem->m_nQuality), false, true, false, false,
                                      false);
        } else {
            UICommon::ClearItemIcon(node, true, false);
        }
    }
    SetSelect(bSel);
}

void EquipInfoCtrl::SetSelect(bool bSel) {
    m_bSelect = bSel;
    // The flag above is kept even when the cell has no mark node.
    if (stage::SceneNode* mark = m_SpriteSel.Get()) mark->SetActive(bSel);
}
