/*
 * Fills one drop cell: node references are bound by child name, then a reward is copied in and
 * drawn through UICommon, while a null reward empties both the copy and the cell.
 */
#include "Tervalo/Rank/PaTaDropItemCtrl.h"

#include <cstdint>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/WidgetNodes.h"

void PaTaDropItemCtrl::OnCreated() { Bind(); }

void PaTaDropItemCtrl::Bind() {
    stage::SceneNode* node = Node();
    // InitItemData binds again on each call, so this returns early while m_obj holds the current
    // node; the child lookups run only for a new node.
    if (node == nullptr || m_obj.Get() == node) return;
    m_obj = node->Ref();
    auto child = [node](const char* name) { return WidgetNodes::ChildRef(*node, name); };
    m_Item_Bg = child("Item_Bg");
    m_Item_Icon = child("Item_Icon");
    m_Item_Quality = child("Item_Quality");
    m_Label_Count = child("Label_Count");
    m_Sprite_First = child("Sprite_First");
}

void PaTaDropItemCtrl::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_obj);
    v.Visit(m_Item_Bg);
    v.Visit(m_Item_Icon);
    v.Visit(m_Item_Quality);
    v.Visit(m_Label_Count);
    v.Visit(m_Sprite_First);
}

void PaTaDropItemCtrl::InitItemData(const SReward* reward, bool bFirst) {
    Bind();
    stage::SceneNode* cell = m_obj.Get();
    if (reward == nullptr) {
        m_pData.reset();
        UICommon::ClearItemIcon(cell, true, false);
        return;
    }
    // Kept by value, so GetData still answers after the caller rebuilds its reward list.
    m_pData = *reward;
    // A reward without an item row is logged there and leaves the cell as it was.
    UICommon::SetItemBaseIcon(cell, static_cast<std::uint16_t>(reward->nItemID), reward->nQuality, reward->nItemCnt,
                              false, false, false, true, false, false, false, false);
    WidgetNodes::SetActive(m_Sprite_First.Get(), bFirst);
}
