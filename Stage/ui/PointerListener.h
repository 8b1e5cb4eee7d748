#pragma once
// What a component implements to hear the pointer and keyboard events of
// its node. The router calls OnPointerEvent on every live component of the
// target node that derives from this, in component order; the default
// hands each kind to its own hook. The event being delivered is also
// readable from PointerRouter::CurrentEvent() while the hooks run.

#include "Stage/ui/PointerEvent.h"

#include <string>

namespace stage {

class SceneNode;

class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerEvent(const PointerEvent& e);

    virtual void OnClick() {}
    virtual void OnDoubleClick() {}
    virtual void OnPress(bool /*down*/) {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
    virtual void OnDragStart() {}
    virtual void OnDrag(const Vector2& /*delta*/) {}
    virtual void OnDragOver(SceneNode* /*dragged*/) {}
    virtual void OnDragOut(SceneNode* /*dragged*/) {}
    virtual void OnDragEnd() {}
    virtual void OnDrop(SceneNode* /*dragged*/) {}
    virtual void OnTooltip(bool /*show*/) {}
    virtual void OnInput(const std::string& /*text*/) {}
    virtual void OnScroll(float /*delta*/) {}
    virtual void OnKey(KeyCode /*key*/) {}
};

}  // namespace stage
