/*
 * Draws one bag item with the copies already placed elsewhere taken off its count. UpdateData
 * derives the quality, the table row and the remaining count in turn, and that remainder decides
 * whether the number and the cell itself are visible. The selection mark is set last and can be
 * changed alone through SetSelect.
 */
#include "Tervalo/Heroes/SelCustomSkillInfoCtrl.h"

#include <string>

#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CItemPair.h"

void SelCustomSkillInfoCtrl::Bind() {
    // A node other than the bound one makes the lookup run again.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Item_Bg = herocell::Find<stage::ImageSprite>(node, "Item_Bg");
    m_Item_Icon = herocell::Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = herocell::Find<stage::ImageSprite>(node, "Item_Quality");
    m_Item_SelectBg = herocell::Find<stage::ImageSprite>(node, "Item_SelectBg");
    m_Label_Name = herocell::Find<stage::TextLabel>(node, "Label_Name");
    m_Label_Count = herocell::Find<stage::TextLabel>(node, "Label_Count");
}

void SelCustomSkillInfoCtrl::UpdateData(const CCharItem* pCharItem, bool bSelect, std::int32_t nSelCount) {
    Bind();
    m_lOnlyID = pCharItem != nullptr ? pCharItem->nOnlyInt : 0;
    // Without an item the frame and the name's colour fall back to quality 1.
    const std::int32_t q = pCharItem != nullptr ? pCharItem->m_nQuality : 1;
    herocell::SetSprite(m_Item_Quality, stage::Format("QualityBg{0}", q));
    const std::int32_t nItemID = pCharItem != nullptr ? pCharItem->m_nItemID : 0;
    const auto row = nItemID >= 1 ? uicommoncell::ItemRow(nItemID) : nullptr;
    if (m_Item_Icon != nullptr) {
        const std::string icon = row ? uicommoncell::ItemIconName(*row) : std::string();
        ComAtlasLogic* atlases = ComAtlasLogic::GetInstance();
        // With no icon name a null atlas is passed, rather than keeping the former item's.
        m_Item_Icon->SetAtlas(atlases != nullptr && !icon.empty() ? atlases->GetItemAtlas(icon, eShowType_Item) : nullptr);
        m_Item_Icon->SetSpriteName(icon);
    }
    std::int32_t c = pCharItem != nullptr ? pCharItem->m_nItemCount : 0;
    // With 5 copies and 2 placed the label reads 3; with 2 and 1 the cell stays but its label
    // hides; with 2 and 2, or with no item, the cell goes inactive.
    if (nSelCount > 0) c -= nSelCount;
    herocell::SetText(m_Label_Count, std::to_string(c));
    herocell::Show(m_Label_Count, c > 1);
    if (Node() != nullptr) Node()->SetActive(c > 0);
    herocell::SetText(m_Label_Name, row ? row->GetItemName() : std::string());
    if (m_Label_Name != nullptr) m_Label_Name->SetColour(herocell::QualityColour(q));
    SetSelect(bSelect);
}

void SelCustomSkillInfoCtrl::SetSelect(bool bSel) { herocell::Show(m_Item_SelectBg, bSel); }
