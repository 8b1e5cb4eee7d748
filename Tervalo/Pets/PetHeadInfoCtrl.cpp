/*
 * Draws one pet into a repeated cell, and one attribute line into a pair of labels. The filling
 * methods bind first, so a control can be filled whether or not its creation hook has run, then
 * write the child widgets through shared helpers. The pet, hero and table ids stay on the control,
 * where a screen reads them back after a click. Name and icon come from the pet table, while
 * level, quality and lock come from the pet's own record.
 */
#include "Tervalo/Pets/PetHeadInfoCtrl.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroCellLooks.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CPetInfo.h"
#include "Tervalo/Pets/PetData.h"
#include "Tervalo/UI/ComAtlasLogic.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CPetTable.h"

namespace {

using herocell::Find;
using herocell::SetSprite;
using herocell::SetText;
using herocell::Show;

std::shared_ptr<const CPetPair> PetRow(std::int32_t nPetID) {
    const std::shared_ptr<CPetTable>& table = CPetTable::Instance();
    return table ? table->GetPetPair(nPetID) : nullptr;
}

}  // namespace

// ---- PetHeadInfoCtrl

void PetHeadInfoCtrl::Bind() {
    // The node bound last is remembered, so repeated calls cost one comparison. A control whose
    // remembered node is not its present one, as after a copy that carries the fields over, looks
    // its children up again instead of writing to the other cell's widgets.
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    stage::SceneNode& node = *Node();
    m_Btn_Frame = node.GetComponent<stage::PushButton>();
    m_Sprite_Sel = Find<stage::ImageSprite>(node, "Sprite_Sel");
    m_Label_Name = Find<stage::TextLabel>(node, "Label_Name");
    m_Sprite_Lock = Find<stage::ImageSprite>(node, "Sprite_Lock");
    m_Item_Quality = Find<stage::ImageSprite>(node, "Item_Quality");
    m_Label_Level = Find<stage::TextLabel>(node, "Label_Level");
    m_Item_Icon = Find<stage::ImageSprite>(node, "Item_Icon");
    m_Sprite_Battle = Find<stage::ImageSprite>(node, "Sprite_Battle");
    m_Item_Bg = Find<stage::ImageSprite>(node, "Item_Bg");
}

stage::SceneNode* PetHeadInfoCtrl::GetPetHeadInfoBtnObj() const {
    return m_Btn_Frame != nullptr ? m_Btn_Frame->Node() : nullptr;
}

void PetHeadInfoCtrl::InitPetData(const std::shared_ptr<CPetInfo>& pet) {
    if (!pet) {
        ClearIcon();
        return;
    }
    // A stack entry is enough, because the overload called here takes ids out of it and keeps no
    // pointer to it. Hero id 0 marks a pack pet and so hides the battle mark.
    CPetInfoEx entry;
    entry.pPet = pet;
    entry.lPetOnlyID = pet->GetOnlyID();
    entry.lHeroOnlyID = 0;
    InitPetData(&entry, false);
}

void PetHeadInfoCtrl::SetIcon(const std::string& strIconFile) {
    if (m_Item_Icon == nullptr) return;
    if (m_Item_Icon->Node() != nullptr && !m_Item_Icon->Node()->ActiveSelf()) m_Item_Icon->Node()->SetActive(true);
    m_Item_Icon->SetAtlas(uicommoncell::ItemAtlas(strIconFile, eShowType_HeroHead));
    m_Item_Icon->SetSpriteName(strIconFile);
}

void PetHeadInfoCtrl::InitPetData(const CPetInfoEx* pPetEx, bool bSel) {
    Bind();
    if (pPetEx == nullptr || !pPetEx->pPet) return;
    const CPetInfo& pet = *pPetEx->pPet;
    // The ids are stored before the table lookup, so the cell answers with this pet's ids even
    // when the table has no row and the drawing below is skipped.
    m_nPetID = pet.GetPetID();
    m_lPetOnlyID = pPetEx->lPetOnlyID;
    m_lHeroOnlyID = pPetEx->lHeroOnlyID;
    const std::shared_ptr<const CPetPair> row = PetRow(m_nPetID);
    if (!row) return;
    SetIcon(row->m_strIconFile);
    // The frame's sprite name is the prefix followed by the quality number: with the default
    // prefix, quality 3 gives "QualityBg3".
    SetSprite(m_Item_Quality, m_strQRolePic + stage::IntegerToString(pet.GetQuality()));
    Show(m_Sprite_Battle, m_lHeroOnlyID > 0);
    SetText(m_Label_Level, "Lv" + stage::IntegerToString(pet.GetLevel()));
    SetText(m_Label_Name, LogicCommon::GetItemColorName(row->m_strName, pet.GetQuality()));
    Show(m_Sprite_Lock, pet.bLock);
    SetSel(bSel);
}

void PetHeadInfoCtrl::InitPetData(std::int64_t lPetOnlyID, std::int32_t nQuality) {
    Bind();
    SetSprite(m_Item_Quality, m_strQRolePic + stage::IntegerToString(nQuality));
    if (lPetOnlyID > 0) {
        // Hero id 0 names no hero, so the lookup goes to the pack.
        if (const PetData::Entry entry = PetData::Instance().GetSelectPet(0, lPetOnlyID); entry && entry->pPet) {
            m_nPetID = entry->pPet->GetPetID();
            m_lPetOnlyID = entry->lPetOnlyID;
            m_lHeroOnlyID = entry->lHeroOnlyID;
        }
        const std::shared_ptr<const CPetPair> row = PetRow(m_nPetID);
        if (!row) return;
        SetIcon(row->m_strIconFile);
    } else if (m_Item_Icon != nullptr) {
        // With no pet chosen the icon is emptied, while the quality frame set above stays and
        // still shows which quality the slot takes.
        m_Item_Icon->SetAtlas(std::shared_ptr<stage::SpriteAtlas>());
        m_Item_Icon->SetSpriteName(std::string());
    }
    Show(m_Sprite_Lock, false);
}

// Binds for itself, because the null-record path comes here without having bound the cell.
void PetHeadInfoCtrl::ClearIcon() {
    Bind();
    m_lPetOnlyID = 0;
    m_lHeroOnlyID = 0;
    m_nPetID = 0;
    if (m_Item_Icon != nullptr) {
        m_Item_Icon->SetAtlas(std::shared_ptr<stage::SpriteAtlas>());
        m_Item_Icon->SetSpriteName(std::string());
    }
    SetSprite(m_Item_Quality, std::string());
    Show(m_Sprite_Battle, false);
    SetText(m_Label_Level, std::string());
    SetText(m_Label_Name, std::string());
    Show(m_Sprite_Lock, false);
    SetSel(false);
}

void PetHeadInfoCtrl::SetSel(bool bSel) {
    Bind();
    Show(m_Sprite_Sel, bSel);
}

// ---- Pet_AttrInfoCtrl

void Pet_AttrInfoCtrl::Bind() {
    if (Node() == nullptr || m_pBoundTo == Node()) return;
    m_pBoundTo = Node();
    m_Label_attrname = Find<stage::TextLabel>(*Node(), "Label_attrname");
    m_Label_attrvalue = Find<stage::TextLabel>(*Node(), "Label_attrvalue");
}

void Pet_AttrInfoCtrl::InitPetAttr(std::int32_t nIndex, std::int32_t nValue) {
    Bind();
    std::string strName;
    std::string strValue;
    // An index outside 1..18 empties both strings, so a reused line cannot keep the text of its
    // former attribute.
    PetData::GetBaseAttrString(nIndex, nValue, strName, strValue);
    SetText(m_Label_attrname, strName);
    SetText(m_Label_attrvalue, strValue);
}

void Pet_AttrInfoCtrl::InitPerBuffAttr(std::int32_t nIndex, std::int32_t nValue) {
    Bind();
    SetText(m_Label_attrvalue, LogicCommon::TableString(eEnumType_PetBuffAdd) + PetData::GetBuffAttrString(nIndex, nValue));
}
