/*
 * Draws one slot from what InitData is given, storing the id, count and index first so that the
 * getters also answer for an emptied slot.
 */
#include "Tervalo/LifeSkills/DanLuInfoCtrl.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Tervalo/UI/UICommon.h"
#include "TervaloUtil/Tables/CItemPair.h"

void DanLuInfoCtrl::Bind() {
    if (m_bBound || Node() == nullptr) return;
    m_bBound = true;
    for (const auto& child : Node()->Children()) m_Cell.Take(*child);
}

void DanLuInfoCtrl::InitData(std::int32_t nItemID, std::int32_t nCount, bool bSel, std::int32_t nIndex) {
    Bind();
    m_nItemID = nItemID;
    m_nCount = nCount;
    m_nIndex = nIndex;
    if (nItemID < 1) {
        UICommon::ClearItemIcon(Node(), true, false);
        SetSelect(false);
        return;
    }
    const auto item = makingcells::ItemRow(nItemID);
    // An id without an item row still gets its icon filled, with quality 1.
    makingcells::FillIcon(Node(), nItemID, item ? item->GetFirstQuality() : 1, nCount, true);
    SetSelect(bSel);
}

void DanLuInfoCtrl::SetSelect(bool bSel) { makingcells::Show(m_Cell.m_Sprite_Sel, bSel); }
