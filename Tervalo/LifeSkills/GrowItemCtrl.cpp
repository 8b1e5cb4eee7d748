/*
 * Fills one list cell from a seed, a tool id or an owned item. Each form binds the children, sets
 * the grey flag anew, draws or clears the icon on the cell's own node and ends with the selection
 * mark. The seed and tool forms also write the name label and switch the mask, so a cell can pass
 * from one to the other without keeping the old text or shade.
 */
#include "Tervalo/LifeSkills/GrowItemCtrl.h"

#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/math/Colour.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/LifeSkills/MakingCells.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CGrowPair.h"
#include "TervaloUtil/Tables/CGrowTable.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// A missing node or one without a text label is passed over.
void SetLabel(stage::SceneNode* node, const std::string& text, const stage::Colour& colour) {
    auto* label = node ? node->GetComponent<stage::TextLabel>() : nullptr;
    if (label == nullptr) return;
    label->SetText(text);
    label->SetColour(colour);
}

void ShowPart(stage::SceneNode* node, bool bShow) {
    if (node != nullptr) node->SetActive(bShow);
}

}  // namespace

// A node reference added to the class has to be listed here too, or the visitor will not see it.
void GrowItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_Item_Growname);
    v.Visit(m_Sprite_Sel);
    v.Visit(m_Item_Mask);
}

void GrowItemCtrl::Bind() {
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    for (const auto& child : Node()->Children()) {
        const std::string& name = child->Name();
        if (name == "Item_Growname") m_Item_Growname = child->Ref();
        else if (name == "Sprite_Sel") m_Sprite_Sel = child->Ref();
        else if (name == "Item_Mask") m_Item_Mask = child->Ref();
    }
}

void GrowItemCtrl::UpdateData(const CItemPair* pItem, std::int32_t nGrowLevel, bool bSel) {
    Bind();
    std::int32_t nNeedLevel = 0;
    m_bGray = false;
    if (pItem != nullptr && pItem->m_nID >= 1) {
        const auto& grows = CGrowTable::Instance();
        const auto grow = grows ? grows->GetGrowPair(grows->GetGrowID(pItem->m_nID)) : nullptr;
        if (grow) {
            nNeedLevel = grow->m_nNeedLevel;
            // A seed that needs level 10 is grey at level 9 and normal at 10. An item without a
            // growing row is not grey, as no needed level is known for it.
            m_bGray = nGrowLevel < nNeedLevel;
        }
    }
    if (pItem != nullptr) {
        UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(pItem->m_nID), 1, 0, false, m_bGray, false, false,
                                  false, false, false, false);
    } else {
        UICommon::ClearItemIcon(Node(), true, false);
    }
    if (pItem != nullptr && !m_bGray) {
        SetLabel(m_Item_Growname.Get(), pItem->GetItemName(), stage::Colour::White());
    } else {
        // Reached for a grey seed and also for no item, where the needed level is still 0. If
        // formatting fails the text is emptied, so no half-made label shows.
        std::string text;
        if (!stage::TryFormat(text, LogicCommon::TableString(eEnumType_GrowNeedLv),
                              stage::IntegerToString(nNeedLevel)))
            text.clear();
        SetLabel(m_Item_Growname.Get(), text, stage::Colour::Red());
    }
    ShowPart(m_Item_Mask.Get(), m_bGray);
    SetSelect(bSel);
}

void GrowItemCtrl::UpdateData(std::int32_t nItemID, std::int32_t nItemCount, std::int32_t nQuality, bool bSel) {
    Bind();
    m_bGray = false;
    if (nItemID < 1) {
        UICommon::ClearItemIcon(Node(), true, false);
    } else {
        const CommonXML& xml = CommonXML::Instance();
        const bool bCount = nItemID != xml.m_nRemoveItem && nItemID != xml.m_nChuChongItem && nItemCount > 0;
        UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(nItemID), nQuality, nItemCount, false, false,
                                  false, bCount, true, false, false, false);
    }
    const auto row = makingcells::ItemRow(nItemID);
    // An id without an item row writes an empty name, which wipes the text of whatever the cell
    // held before.
    SetLabel(m_Item_Growname.Get(), row ? row->GetItemName() : std::string(), stage::Colour::White());
    // A tool is not bound to a level, so a mask left by a locked seed is taken off.
    ShowPart(m_Item_Mask.Get(), false);
    SetSelect(bSel);
}

// The icon call gets the item itself here, in place of a separate quality and count.
void GrowItemCtrl::UpdateData(const CCharItem* pItem, bool bSel) {
    Bind();
    m_bGray = false;
    if (pItem != nullptr) {
        UICommon::SetItemBaseIcon(Node(), static_cast<std::uint16_t>(pItem->m_nItemID), pItem, false, true, false, false,
                                  true, false);
    } else {
        UICommon::ClearItemIcon(Node(), true, false);
    }
    SetSelect(bSel);
}

void GrowItemCtrl::SetSelect(bool bSel) { ShowPart(m_Sprite_Sel.Get(), bSel); }
