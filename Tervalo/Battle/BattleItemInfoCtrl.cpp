/*
 * Draws one bag item into a cell and clears it again. InitData copies the item, looks up its table
 * row and fills the widgets, or falls back to ClearData when the item or its row is absent. Every
 * drawing method calls Bind first, so the child pointers belong to the current node.
 */
#include "Tervalo/Battle/BattleItemInfoCtrl.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemPair.h"

namespace {

using herocell::Find;
using herocell::SetSprite;
using herocell::SetText;
using herocell::Show;

}  // namespace

void BattleItemInfoCtrl::Bind() {
    // A copied cell still carries the source's node here, which differs from its own, so it
    // searches again; an unchanged node costs only this test.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Item_Bg = Find<stage::ImageSprite>(node, "Item_Bg");
    m_Item_Icon = Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = Find<stage::ImageSprite>(node, "Item_Quality");
    m_Label_Count = Find<stage::TextLabel>(node, "Label_Count");
    m_Item_name = Find<stage::TextLabel>(node, "Item_name");
    m_Sprite_Use = Find<stage::ImageSprite>(node, "Sprite_Use");
}

void BattleItemInfoCtrl::InitData(const CCharItem* pItem) {
    Bind();
    // Set before the early returns, so the kept item is current even when its row is missing.
    m_pItem = pItem ? std::make_shared<const CCharItem>(*pItem) : nullptr;
    if (pItem == nullptr) {
        ClearData(true);
        return;
    }
    m_nItemID = pItem->m_nItemID;
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(m_nItemID);
    if (!row) {
        ClearData(false);
        return;
    }
    if (m_Item_Icon != nullptr) {
        const std::string& icon = row->GetIconFile();
        // Without an atlas for the icon the sprite keeps the one it had.
        if (auto atlas = uicommoncell::ItemAtlas(icon, eShowType_Item)) m_Item_Icon->SetAtlas(atlas);
        m_Item_Icon->SetSpriteName(icon);
        Show(m_Item_Icon, true);
    }
    // Quality 3 gives the sprite name "QualityBg3".
    SetSprite(m_Item_Quality, stage::Format("QualityBg{0}", pItem->m_nQuality));
    Show(m_Item_Quality, true);
    SetText(m_Label_Count, stage::IntegerToString(pItem->m_nItemCount));
    Show(m_Label_Count, true);
    SetText(m_Item_name, row->GetItemName());
    Show(m_Item_name, true);
    Show(m_Sprite_Use, false);
    if (Node() != nullptr)
        if (auto* button = Node()->GetComponent<stage::PushButton>()) button->SetEnabledState(true);
}

void BattleItemInfoCtrl::ClearData(bool bResetID) {
    Bind();
    UICommon::ClearItemIcon(Node(), true, false);
    Show(m_Sprite_Use, false);
    // Only the id is reset here; the kept item is InitData's to change.
    if (bResetID) m_nItemID = 0;
}

void BattleItemInfoCtrl::SetSelect(bool bSelect) {
    Bind();
    Show(m_Sprite_Use, bSelect);
}
