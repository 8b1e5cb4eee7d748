/*
 * Fills one cell with an item or a hero and keeps the number and count shown. UpdateData hands the
 * whole node to the shared item helper, while UpdateHeroData writes straight to the two sprite
 * references, so those must be bound first, from settings or by OnCreated. An item number below 1
 * or an unknown hero ends in ClearShowItem, which hides the node.
 */
#include "Tervalo/UI/ShowItemCtrl.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"

using SpriteRef = stage::ComponentRef<stage::ImageSprite>;

// A missing key keeps the field's present value.
void ShowItemCtrl::ReadSettings(const stage::SettingsReader& s) {
    if (s.Has("m_Item_Icon")) m_Item_Icon = s.GetComponentRef<stage::ImageSprite>("m_Item_Icon");
    if (s.Has("m_Item_Quality")) m_Item_Quality = s.GetComponentRef<stage::ImageSprite>("m_Item_Quality");
    m_nItemID = s.GetInt("m_nItemID", m_nItemID);
    m_nItemCnt = s.GetInt("m_nItemCnt", m_nItemCnt);
}

void ShowItemCtrl::OnCreated() {
    for (const auto& child : Node()->Children()) {
        if (child->Name() == UICommon::s_strIcon) m_Item_Icon = SpriteRef(child->GetComponent<stage::ImageSprite>());
        if (child->Name() == UICommon::s_strGround) m_Item_Quality = SpriteRef(child->GetComponent<stage::ImageSprite>());
    }
}

void ShowItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Item_Icon);
    v.Visit(m_Item_Quality);
}

void ShowItemCtrl::UpdateData(std::int32_t nItemID, std::int32_t nCount) {
    m_nItemID = nItemID;
    m_nItemCnt = nCount;
    if (nItemID < 1) {
        ClearShowItem();
        return;
    }
    const auto row = uicommoncell::ItemRow(nItemID);
    // An item without a table row is still drawn, with quality 1.
    const std::int32_t nQuality = row ? row->GetFirstQuality() : 1;
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(nItemID), nQuality, nCount, false, false, false, true,
                              false, false, false, false);
}

// The hero number goes in m_nItemID with count 1, so GetItemID returns a hero number after this
// call. An unknown hero resets both to 0 through ClearShowItem.
void ShowItemCtrl::UpdateHeroData(std::int32_t nHeroID) {
    m_nItemID = nHeroID;
    m_nItemCnt = 1;
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    if (!row || nHeroID <= 0) {
        ClearShowItem();
        return;
    }
    // Each sprite is optional: a cell with only one of them bound still fills that one.
    if (stage::ImageSprite* icon = m_Item_Icon.Get()) {
        icon->SetAtlas(uicommoncell::ItemAtlas(row->m_strSmallIconName, eShowType_HeroHead));
        icon->SetSpriteName(row->m_strSmallIconName);
    }
    if (stage::ImageSprite* frame = m_Item_Quality.Get()) frame->SetSpriteName(uicommoncell::QualityBg(row->GetQuality()));
}

void ShowItemCtrl::ClearShowItem() {
    m_nItemID = 0;
    m_nItemCnt = 0;
    UICommon::ClearItemIcon(Node(), true, false);
    if (stage::SceneNode* n = Node()) n->SetActive(false);
}
