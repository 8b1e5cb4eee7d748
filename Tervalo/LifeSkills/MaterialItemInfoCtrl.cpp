/*
 * Drives one bag material cell: it binds the child widgets, stores the material's numbers and
 * decides from the role's level whether the material is usable. InitData makes that decision once
 * and applies it to the lock label, the shown count, the selection mark and dragging. The lock
 * label then serves as the record of it, which IsActive reads back. SetCount changes the number
 * later without deciding usability again.
 */
#include "Tervalo/LifeSkills/MaterialItemInfoCtrl.h"

#include <string>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/LifeSkills/LiveSkillExData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UIDragItem.h"
#include "TervaloUtil/Tables/CLiveSkillMatPair.h"
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"

void MaterialItemInfoCtrl::Bind() {
    // The flag is raised only once a node exists, so a call made too early can be repeated with
    // effect.
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    for (const auto& child : Node()->Children()) {
        if (m_Cell.Take(*child)) continue;
        const std::string& name = child->Name();
        if (name == "Item_name") m_Item_name = child->GetComponent<stage::TextLabel>();
        else if (name == "Label_Active") m_Label_Active = child->GetComponent<stage::TextLabel>();
    }
}

void MaterialItemInfoCtrl::InitData(std::int32_t nItemID, std::int32_t nQuality, std::int32_t nCount, bool bSel,
                                    std::int32_t nLevel, eLiveSkillEx_Type type) {
    // Does nothing when OnCreated has already bound the cell.
    Bind();
    m_nItemID = nItemID;
    m_nCount = nCount;
    m_nQuality = nQuality;
    m_eCurType = type;
    const auto& mats = CLiveSkillMatTable::Instance();
    const auto mat = mats ? mats->GetLiveSkillMatPair(nItemID) : nullptr;
    // A material without its row counts as level 1.
    const std::int32_t required = mat ? mat->GetMatLevel(static_cast<std::int32_t>(type)) : 1;
    // The required level itself is enough: with a requirement of 3, level 2 is locked and level 3
    // is usable.
    const bool usable = nLevel >= required;

    makingcells::Show(m_Label_Active, !usable);
    if (m_Label_Active != nullptr && !usable) {
        std::string text;
        const std::int32_t row = LiveSkillExData::RowsOf(static_cast<std::int32_t>(type)).nMaterialLock;
        // A type without a text row, or a text that fails to format, leaves the lock label shown
        // but empty.
        if (row == 0 ||
            !stage::TryFormat(text, LogicCommon::TableString(row), stage::IntegerToString(required)))
            text.clear();
        m_Label_Active->SetText(text);
    }
    makingcells::FillIcon(Node(), nItemID, nQuality, nCount, usable);
    if (nCount < 1 && Node() != nullptr) Node()->SetActive(false);
    // A locked material never gets the mark here, even when bSel is true. SetSelect makes no such
    // check.
    makingcells::Show(m_Cell.m_Sprite_Sel, bSel && usable);
    if (Node() != nullptr) {
        if (auto* drag = Node()->GetComponent<UIDragItem>()) drag->SetEnabled(usable);
    }
}

void MaterialItemInfoCtrl::SetSelect(bool bSel) { makingcells::Show(m_Cell.m_Sprite_Sel, bSel); }

bool MaterialItemInfoCtrl::IsActive() const {
    // A missing label counts as locked, so a cell that has none is never reported usable.
    const stage::SceneNode* lock = stage::NodeOf(m_Label_Active);
    return lock != nullptr && !lock->ActiveSelf();
}

bool MaterialItemInfoCtrl::SetCount(std::int32_t nCount) {
    m_nCount = nCount;
    SetSelect(true);
    if (m_Cell.m_Label_Count != nullptr) m_Cell.m_Label_Count->SetText(stage::IntegerToString(nCount));
    if (nCount > 0) return false;
    if (Node() != nullptr) Node()->SetActive(false);
    return true;
}
