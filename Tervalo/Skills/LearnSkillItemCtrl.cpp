/*
 * Fills one reusable cell from a learnable entry, a bag book or a learnt skill. Each InitData form
 * binds the child sprites, stores the id that the cell stands for, sets the icon, then updates the
 * selection mark and the stars. That stored id is what GetSkillID returns to the click handling,
 * so its meaning follows the form used last.
 */
#include "Tervalo/Skills/LearnSkillItemCtrl.h"

#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace {

// The book's item icon in the cell (no count, name or effect).
void ItemIcon(stage::SceneNode* cell, std::int64_t nItemID, std::int32_t nQuality, std::int32_t nCount, bool bGray) {
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(nItemID), nQuality, nCount, false, bGray, false,
                              false, false, false, false, false);
}

}  // namespace

// Cheap to call repeatedly: the children are searched again only when the node differs from the
// one bound last. A copied component still carries the source's node in m_pBoundTo, so the
// mismatch makes it find its own sprites.
void LearnSkillItemCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Item_Icon = herocell::Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = herocell::Find<stage::ImageSprite>(node, "Item_Quality");
    m_Sprite_SelItem = herocell::Find<stage::ImageSprite>(node, "Sprite_SelItem");
    for (std::int32_t k = 0; k < kStars; ++k) {
        const std::string name = "Sprite_Star" + std::to_string(k + 1);
        m_Sprite_Star[k] = herocell::Find<stage::ImageSprite>(node, name.c_str());
    }
}

void LearnSkillItemCtrl::InitData(const CCanLearnSkill* pSkill, std::int64_t nSelSkillID, bool bCanLearn) {
    Bind();
    if (pSkill == nullptr) {
        if (Node() != nullptr) Node()->SetActive(false);
        return;
    }
    m_nSkillID = pSkill->nSkillID;
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(m_nSkillID))
        UICommon::SetItemBaseIcon_Custom(Node(), m_nSkillID, CommonXML::Instance().m_nCustomItemID, false, false,
                                         !bCanLearn);
    else
        ItemIcon(Node(), m_nSkillID, pSkill->m_nQuality, 0, !bCanLearn);
    MarkSelected(nSelSkillID);
    SetSkillStar(0);
}

// The stored id is the book's nOnlyInt, not its item id, so two books of the same item are marked
// and picked separately.
void LearnSkillItemCtrl::InitData(const CCharItem* pItem, std::int64_t lSelOnlyID) {
    Bind();
    if (pItem == nullptr) return;
    m_nSkillID = pItem->nOnlyInt;
    ItemIcon(Node(), pItem->m_nItemID, pItem->m_nQuality, pItem->m_nItemCount, false);
    MarkSelected(lSelOnlyID);
    SetSkillStar(0);
}

void LearnSkillItemCtrl::InitData(const CCharSkill* pSkill, std::int64_t nSelSkillID) {
    Bind();
    if (pSkill == nullptr) return;
    m_nSkillID = pSkill->GetSkillID();
    if (GameCustomSkillMgr::GetInstance().IsCustomSkill(m_nSkillID))
        UICommon::SetItemBaseIcon_Custom(Node(), m_nSkillID, CommonXML::Instance().m_nCustomItemID, false, false,
                                         false);
    else if (const auto row = hero_rows::SkillRow(m_nSkillID))
        ItemIcon(Node(), m_nSkillID, row->m_nQuality, 1, false);
    MarkSelected(nSelSkillID);
    SetSkillStar(pSkill->GetSkillStar());
}

// Compares with m_nSkillID, so the InitData forms must store the new id before calling this.
void LearnSkillItemCtrl::MarkSelected(std::int64_t nSelID) { herocell::Show(m_Sprite_SelItem, nSelID == m_nSkillID); }

// A value of 3 shows the sprites at k = 0, 1 and 2 and hides the rest; 0 clears stars left from
// the cell's previous use, and values above kStars show the full twelve.
void LearnSkillItemCtrl::SetSkillStar(std::int32_t nStar) {
    Bind();
    for (std::int32_t k = 0; k < kStars; ++k) herocell::Show(m_Sprite_Star[k], nStar >= k + 1);
}
