#pragma once
// A scroll view: the clipping panel on the same node shows part of the
// content (the widgets below the panel); dragging moves the content along
// the allowed axes, the wheel scrolls it, and after a release the content
// coasts on its momentum and, when it was dragged past its ends, springs
// back (SpringPanel) so it fills the clip area again. Scroll bars (progress
// bars) follow the position and move it when they change.
//
// Drag amounts run from 0 to 1 on each axis: 0 shows the left (top) end of
// the content, 1 the right (bottom) end.
//
// Settings: movement ("horizontal", "vertical", "unrestricted", "custom"),
// customMovement [x, y], dragEffect ("none", "momentum",
// "momentumAndSpring"), restrictWithinPanel, disableDragIfFits,
// momentumAmount, scrollWheelFactor, horizontalScrollBar,
// verticalScrollBar (node paths), contentPivot.

#include "Stage/math/Bounds.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/UiPivot.h"

namespace stage {

class ClipPanel;
class ProgressBar;

class ScrollArea : public CopyableComponent<ScrollArea>, public PointerListener {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnStart() override;
    void OnLateFrame() override;

    Movement movement = Movement::Horizontal;
    Vector2 customMovement{1.0f, 0.0f};
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35.0f;
    float scrollWheelFactor = 0.25f;
    Pivot contentPivot = Pivot::TopLeft;

    ClipPanel* Panel() const;
    ProgressBar* HorizontalScrollBar() const;
    ProgressBar* VerticalScrollBar() const;
    void SetScrollBars(ProgressBar* horizontal, ProgressBar* vertical);

    // The content's box in the panel's local units.
    Bounds GetBounds() const;
    // Bounds are measured when asked, so there is nothing to forget; kept
    // for callers that say when content changed.
    void InvalidateBounds() {}

    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;
    bool ShouldMoveHorizontally() const;
    bool ShouldMoveVertically() const;
    bool ShouldMove() const;

    bool IsDragging() const { return dragging_; }
    const Vector3& CurrentMomentum() const { return momentum_; }

    // Moves the content by a delta in the panel parent's units (the panel's
    // node and its clip offset move together).
    void MoveRelative(const Vector3& parentDelta);
    // Moves by a world-space delta.
    void MoveAbsolute(const Vector3& worldDelta);
    // Brings the content back to fill the clip area: at once when instant
    // (or without a spring drag effect), else by a spring. False when it
    // was already in place.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    void DisableSpring();
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // The drag amount of each axis now.
    Vector2 DragAmount() const;
    // Back to the start: the content pivot's corner of the content at the
    // same corner of the clip area; momentum and springs stop.
    void ResetPosition();
    // Scroll bars take the current position.
    void UpdateScrollbars(bool recalculateBounds = true);
    void UpdatePosition() { UpdateScrollbars(); }

    // What the pointer does, also callable directly.
    void Press(bool down);
    void Drag(const Vector2& screenDelta);
    void Scroll(float delta);

    // One coasting step of the given real seconds.
    void Coast(float realDelta);

    EventList<> onDragStarted;
    EventList<> onDragFinished;
    EventList<> onMomentumMove;
    EventList<> onStoppedMoving;

    void OnPress(bool down) override { Press(down); }
    void OnDrag(const Vector2& delta) override { Drag(delta); }
    void OnScroll(float delta) override { Scroll(delta); }

protected:
    void RegisterMethods(MethodTable& t) override;

private:
    Vector3 PanelToParent(const Vector2& panelDelta) const;
    Vector3 ScreenToParent(const Vector2& screenDelta) const;
    Vector3 Filter(const Vector3& parentDelta) const;
    void BarChanged();
    void ListenToBars();

    NodeRef horizontalBar_;
    NodeRef verticalBar_;
    Vector3 momentum_{0.0f};
    bool pressed_ = false;
    bool dragging_ = false;
    bool coasting_ = false;
    bool ignoreBars_ = false;
    bool barsHooked_ = false;
};

}  // namespace stage
