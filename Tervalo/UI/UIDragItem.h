#pragma once
// A widget the player can drag: while enabled, a drag moves the node with
// the pointer and its end puts it back where it stood; the router hands the
// dragged node to the drop target under the pointer. Disabled (a bag cell
// that may not be used), the node stays put and drop targets that ask
// IsDraggable refuse it.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/PointerListener.h"

class UIDragItem : public stage::CopyableComponent<UIDragItem>, public stage::PointerListener {
public:
    // A node that carries an enabled drag component.
    static bool IsDraggable(const stage::SceneNode* node);

    void OnDragStart() override;
    void OnDrag(const stage::Vector2& delta) override;
    void OnDragEnd() override;

    bool IsDragging() const { return m_bDragging; }

private:
    stage::Vector3 m_vecStart{0.0f};
    bool m_bDragging = false;
};
