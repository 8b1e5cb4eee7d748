/*
 * Fills the icon cells of the skill screens from bag items and custom skills. The material cell
 * looks its item up in the main role's bag by only id, the bag entry is handed the item together
 * with the number of picked units, and the skill-book cell takes either a bag book or a custom
 * skill. Drawing goes through UICommon on the cell's own node, while the ids stay in the cell for
 * its owner to read back. The skill-book cell finds its child pictures on first use, so its
 * drawing methods bind before they touch them.
 */
#include "Tervalo/Skills/SkillQualityCells.h"

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/UI/UICommon.h"

void SkillMatInfoCtrl::InitData(std::int32_t nIndex, std::int64_t lOnlyID) {
    m_nIndex = nIndex;
    m_lOnlyID = lOnlyID;
    if (lOnlyID < 1) return ClearMatInfo();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const CCharItem* item = bag != nullptr ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
    // Without a role, bag or item the id stays 0 and the draw below is skipped.
    const std::int32_t itemID = item != nullptr ? item->m_nItemID : 0;
    const std::int32_t quality = item != nullptr ? item->m_nQuality : 1;
    if (itemID > 0)
        UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(itemID), quality, 1, false, false, false, false,
                                  false, false, false, false);
}

// Only the picture goes; the slot index and only id set by InitData stay readable.
void SkillMatInfoCtrl::ClearMatInfo() {
    if (Node() != nullptr) UICommon::ClearItemIcon(Node(), true, false);
}

void SkillQualityLvUpCtrl::InitData(const std::shared_ptr<CCharItem>& pItem, std::int32_t nPicked) {
    m_lOnlyID = pItem ? pItem->nOnlyInt : 0;
    // A stack of 10 with 4 picked shows 6; with all 10 picked the count is 0 and the cell is
    // hidden.
    m_nCount = pItem ? pItem->m_nItemCount - nPicked : 0;
    const bool bShow = m_lOnlyID > 0 && m_nCount > 0;
    if (Node() != nullptr) Node()->SetActive(bShow);
    // Past this point pItem is not null, because a null item leaves the only id at 0.
    if (!bShow) return;
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(pItem->m_nItemID), pItem->m_nQuality, m_nCount, false,
                              false, false, m_nCount > 1, false, false, false, false);
}

void SkillInfoCtrl::Bind() {
    // Remembers the node the pictures were found under. When the component sits on another node
    // they are looked up again, so it does not go on drawing into the former node's children.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Item_Icon = herocell::Find<stage::ImageSprite>(node, "Item_Icon");
    m_Item_Quality = herocell::Find<stage::ImageSprite>(node, "Item_Quality");
    m_Item_SelectBg = herocell::Find<stage::ImageSprite>(node, "Item_SelectBg");
}

void SkillInfoCtrl::InitSkillData(const CCharItem* pItem, bool bSel) {
    if (pItem == nullptr) return ClearData(true);
    Bind();
    m_nItemID = pItem->m_nItemID;
    m_lOnlyID = pItem->nOnlyInt;
    UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(pItem->m_nItemID), pItem->m_nQuality,
                              pItem->m_nItemCount, false, false, false, false, false, false, false, false);
    SetSelPicVisable(bSel);
}

void SkillInfoCtrl::InitSkillData(const CCustomSkill* pSkill, bool bSel) {
    if (pSkill == nullptr) return ClearData(true);
    Bind();
    m_lOnlyID = pSkill->lOnlyID;
    // Every custom skill is drawn with the one shared item id from CommonXML; the only id tells
    // them apart.
    UICommon::SetItemBaseIcon_Custom(Node(), m_lOnlyID, CommonXML::Instance().m_nCustomItemID, false, false, false);
    SetSelPicVisable(bSel);
}

void SkillInfoCtrl::ClearData(bool bClear) {
    Bind();
    // With bClear false only the picture is emptied and both ids survive.
    if (bClear) {
        m_nItemID = 0;
        m_lOnlyID = 0;
    }
    if (m_Item_Icon != nullptr) m_Item_Icon->ClearAtlas();
    if (m_Item_Quality != nullptr) m_Item_Quality->SetSpriteName("QualityBg1");
    SetSelPicVisable(false);
}

void SkillInfoCtrl::SetSelPicVisable(bool bShow) {
    Bind();
    herocell::Show(m_Item_SelectBg, bShow);
}

// The mark's own active state is the selection, so no separate flag can drift from it. Before the
// first Bind the answer is false.
bool SkillInfoCtrl::IsSel() const { return m_Item_SelectBg != nullptr && m_Item_SelectBg->Node()->ActiveSelf(); }
