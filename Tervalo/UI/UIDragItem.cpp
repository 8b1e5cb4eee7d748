/*
 * Moves its node by the pointer's deltas and puts it back when the drag ends. m_bDragging ties the
 * calls together: without an accepted start, moves and ends are ignored.
 */
#include "Tervalo/UI/UIDragItem.h"

#include "Stage/scene/SceneNode.h"

bool UIDragItem::IsDraggable(const stage::SceneNode* node) {
    const UIDragItem* drag = node != nullptr ? node->GetComponent<UIDragItem>() : nullptr;
    return drag != nullptr && drag->Enabled();
}

void UIDragItem::OnDragStart() {
    if (!Enabled() || Node() == nullptr) return;
    m_vecStart = Node()->GetPlacement().LocalPosition();
    m_bDragging = true;
}

void UIDragItem::OnDrag(const stage::Vector2& delta) {
    if (!m_bDragging || !Enabled() || Node() == nullptr) return;
    stage::Vector3 at = Node()->GetPlacement().LocalPosition();
    at.x += delta.x;
    at.y += delta.y;
    Node()->GetPlacement().SetLocalPosition(at);
}

void UIDragItem::OnDragEnd() {
    // Enabled is not asked here, so an item disabled in mid-drag still returns to its start.
    if (!m_bDragging || Node() == nullptr) return;
    m_bDragging = false;
    Node()->GetPlacement().SetLocalPosition(m_vecStart);
}
