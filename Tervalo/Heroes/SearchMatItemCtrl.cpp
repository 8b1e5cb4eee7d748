/*
 * Shows a bag item in a list cell by switching nodes on and off: the cell for presence, the mark
 * child for selection. UpdateData ends in SetSelect, which can also be called alone to move the
 * mark without redrawing the icon.
 */
#include "Tervalo/Heroes/SearchMatItemCtrl.h"

#include "Stage/scene/SceneNode.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/UI/UICommon.h"

void SearchMatItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    for (const auto& child : node->Children()) {
        if (!child) continue;
        if (child->Name() == "ItemIcon") m_ItemIcon = child->Ref();
        if (child->Name() == "Sprite_Select") m_Sprite_Select = child->Ref();
    }
}

void SearchMatItemCtrl::UpdateData(const CCharItem* pCharItem, bool bSel) {
    // Stored before the node test, so OnlyID answers for the new item even when there is no node
    // to draw on.
    m_lOnlyID = pCharItem != nullptr ? pCharItem->nOnlyInt : 0;
    stage::SceneNode* node = Node();
    if (node == nullptr) return;
    if (pCharItem == nullptr) {
        node->SetActive(false);
        return;
    }
    node->SetActive(true);
    stage::SceneNode* icon = m_ItemIcon.Get() != nullptr ? m_ItemIcon.Get() : node;
    UICommon::SetItemBaseIcon(icon, static_cast<std::uint16_t>(pCharItem->m_nItemID), pCharItem, false, false, true,
                              false, true, false);
    SetSelect(bSel);
}

void SearchMatItemCtrl::SetSelect(bool bSel) {
    m_bSelect = bSel;
    if (stage::SceneNode* mark = m_Sprite_Select.Get()) mark->SetActive(bSel);
}
