/*
 * Fills one skill secret cell and supplies, through the secretcell namespace, the child lookup and
 * icon drawing that SecretLvUpCtrl also uses. Bind must find the child widgets before anything is
 * drawn, so both Init methods and ClearData call it first. InitData starts from a held record and
 * InitDataPair from a table row; both hand the row to DrawRow, then set the count and the
 * selection mark themselves. The two paths store separate ids, and GetSkillSecretItem turns only
 * the held one back into a record.
 */
#include "Tervalo/Skills/SecretItemCtrl.h"

#include <memory>
#include <string>

#include "Stage/math/Colour.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CSkillSecret.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"

namespace secretcell {

// The returned pointer owns nothing and relies on the table to keep the row alive. The cells use
// it while drawing and store only ids.
const CSkillSecretPair* Row(std::int32_t nSecretID) {
    const std::shared_ptr<CSkillSecretTable>& table = CSkillSecretTable::Instance();
    return table ? table->GetSkillSecretPair(nSecretID).get() : nullptr;
}

void BindCommon(stage::SceneNode& node, stage::ImageSprite*& bg, stage::ImageSprite*& icon,
                stage::ImageSprite*& quality, stage::TextLabel*& count, stage::TextLabel*& name,
                stage::ImageSprite*& select) {
    bg = herocell::Find<stage::ImageSprite>(node, "Item_Bg");
    icon = herocell::Find<stage::ImageSprite>(node, "Item_Icon");
    quality = herocell::Find<stage::ImageSprite>(node, "Item_Quality");
    count = herocell::Find<stage::TextLabel>(node, "Label_Count");
    name = herocell::Find<stage::TextLabel>(node, "Label_Name");
    select = herocell::Find<stage::ImageSprite>(node, "Sprite_Select");
}

void DrawIcon(stage::ImageSprite* icon, const CSkillSecretPair* pPair, bool bBlack) {
    if (icon == nullptr) return;
    // Without a row only the visibility changes; the old atlas, sprite name and colour stay on the
    // hidden icon until the next real row replaces them.
    if (pPair == nullptr) {
        icon->Node()->SetActive(false);
        return;
    }
    icon->SetAtlas(uicommoncell::ItemAtlas(pPair->m_strSkillIcon, eShowType_Item));
    icon->SetSpriteName(pPair->m_strSkillIcon);
    if (!icon->Node()->ActiveSelf()) icon->Node()->SetActive(true);
    icon->SetColour(uicommoncell::Tint(bBlack));
}

}  // namespace secretcell

namespace {

void SecretQualityBg(stage::ImageSprite* frame, std::int32_t nQuality) {
    if (frame != nullptr) frame->SetSpriteName(uicommoncell::QualityBg(nQuality));
}

}  // namespace

void SecretItemCtrl::Bind() {
    // A repeated call on the same node costs one comparison. On a different node m_pBoundTo no
    // longer matches, so the lookups run again and replace pointers that belong to another cell's
    // children.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    secretcell::BindCommon(node, m_Item_Bg, m_Item_Icon, m_Item_Quality, m_Label_Count, m_Label_Name, m_Sprite_Select);
}

void SecretItemCtrl::InitData(const CSkillSecret* pSkillSecret, bool bSelect) {
    Bind();
    if (pSkillSecret == nullptr) {
        ClearData();
        return;
    }
    m_nHeldID = pSkillSecret->GetSkillSecretID();
    // The id may have no table row. DrawRow then hides the icon, uses quality 1 and empties the
    // name, while the count below still comes from the record.
    DrawRow(secretcell::Row(m_nHeldID));
    const std::int32_t nCount = pSkillSecret->GetCount();
    herocell::Show(m_Label_Count, nCount > 0);
    // The text is written only for a positive count; at 0 the label is hidden and keeps its old
    // text.
    if (nCount > 0) herocell::SetText(m_Label_Count, std::to_string(nCount));
    SetSelect(bSelect);
}

void SecretItemCtrl::InitDataPair(const CSkillSecretPair* pPair, bool bSelect) {
    Bind();
    if (pPair == nullptr) {
        ClearData();
        return;
    }
    m_nSecretID = pPair->m_nID;
    DrawRow(pPair);
    herocell::Show(m_Label_Count, false);
    SetSelect(bSelect);
}

void SecretItemCtrl::DrawRow(const CSkillSecretPair* pPair) {
    secretcell::DrawIcon(m_Item_Icon, pPair, false);
    SecretQualityBg(m_Item_Quality, pPair != nullptr ? pPair->m_nQuality : 1);
    herocell::SetText(m_Label_Name, pPair != nullptr ? pPair->m_strName : std::string());
}

void SecretItemCtrl::ClearData() {
    Bind();
    // Only the held id is reset, so GetSkillSecretItem answers null from here on; m_nSecretID
    // keeps the last bare row's id.
    m_nHeldID = 0;
    herocell::Show(m_Item_Icon, false);
    SecretQualityBg(m_Item_Quality, 1);
    herocell::Show(m_Label_Count, false);
    herocell::SetText(m_Label_Name, "");
    SetSelect(false);
}

void SecretItemCtrl::SetSelect(bool bSelect) { herocell::Show(m_Sprite_Select, bSelect); }

CSkillSecret* SecretItemCtrl::GetSkillSecretItem() const {
    // Ids below 1 mean that no record is held, which spares the role lookup for an empty cell.
    if (m_nHeldID < 1) return nullptr;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetSkillSecretByID(m_nHeldID) : nullptr;
}
