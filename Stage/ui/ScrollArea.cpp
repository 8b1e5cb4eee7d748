/*
 * Moves a clipped panel's content in answer to drags, the wheel, scroll bars and leftover
 * momentum. Pointer deltas go from screen to world to the parent's space, are filtered to the
 * allowed axes and end in MoveRelative, which also refreshes the bars. A release either starts a
 * spring back into bounds or a coast that OnLateFrame steps until the momentum runs out. Bars and
 * content drive each other, so ignoreBars_ guards both directions against feedback. Bounds are in
 * the panel's local units, while momentum and moves are in the parent's.
 */
#include "Stage/ui/ScrollArea.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/ProgressBar.h"
#include "Stage/ui/SpringPanel.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiSettings.h"
#include "Stage/ui/WidgetBounds.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
constexpr float kSpringStrength = 13.0f;
constexpr float kCoastRate = 9.0f;  // momentum shrinks by e^(-rate x seconds)
}  // namespace

void ScrollArea::ReadSettings(const SettingsReader& s) {
    movement = uisettings::Choice(s, "movement", movement,
                                  {{"horizontal", Movement::Horizontal},
                                   {"vertical", Movement::Vertical},
                                   {"unrestricted", Movement::Unrestricted},
                                   {"custom", Movement::Custom}});
    customMovement = s.GetVector2("customMovement", customMovement);
    dragEffect = uisettings::Choice(s, "dragEffect", dragEffect,
                                    {{"none", DragEffect::None},
                                     {"momentum", DragEffect::Momentum},
                                     {"momentumAndSpring", DragEffect::MomentumAndSpring}});
    restrictWithinPanel = s.GetBool("restrictWithinPanel", restrictWithinPanel);
    disableDragIfFits = s.GetBool("disableDragIfFits", disableDragIfFits);
    momentumAmount = s.GetFloat("momentumAmount", momentumAmount);
    scrollWheelFactor = s.GetFloat("scrollWheelFactor", scrollWheelFactor);
    contentPivot = uisettings::ReadPivot(s, "contentPivot", contentPivot);
    if (s.Has("horizontalScrollBar")) horizontalBar_ = s.GetNodeRef("horizontalScrollBar");
    if (s.Has("verticalScrollBar")) verticalBar_ = s.GetNodeRef("verticalScrollBar");
}

void ScrollArea::VisitReferences(ReferenceVisitor& v) {
    v.Visit(horizontalBar_);
    v.Visit(verticalBar_);
}

void ScrollArea::RegisterMethods(MethodTable& t) {
    t.Add("ResetPosition", [this] { ResetPosition(); });
    t.Add("UpdateScrollbars", [this] { UpdateScrollbars(); });
}

void ScrollArea::ListenToBars() {
    // Bars may outlive the scroll view, so they hold it weakly.
    for (ProgressBar* bar : {HorizontalScrollBar(), VerticalScrollBar()}) {
        if (!bar) continue;
        bar->onChange.Add([self = ComponentRef<ScrollArea>(this), bar = ComponentRef<ProgressBar>(bar)] {
            ScrollArea* s = self.Get();
            if (s && bar) s->BarChanged();
        });
    }
}

void ScrollArea::OnStart() {
    // SetScrollBars sets this flag too, so bars given before the start are not listened to a
    // second time.
    if (!barsHooked_) {
        barsHooked_ = true;
        ListenToBars();
    }
    UpdateScrollbars();
}

ClipPanel* ScrollArea::Panel() const {
    SceneNode* n = Node();
    return n ? n->GetComponent<ClipPanel>() : nullptr;
}

ProgressBar* ScrollArea::HorizontalScrollBar() const {
    SceneNode* n = horizontalBar_.Get();
    return n ? n->GetComponent<ProgressBar>() : nullptr;
}

ProgressBar* ScrollArea::VerticalScrollBar() const {
    SceneNode* n = verticalBar_.Get();
    return n ? n->GetComponent<ProgressBar>() : nullptr;
}

void ScrollArea::SetScrollBars(ProgressBar* horizontal, ProgressBar* vertical) {
    horizontalBar_ = NodeRef(horizontal ? horizontal->Node() : nullptr);
    verticalBar_ = NodeRef(vertical ? vertical->Node() : nullptr);
    barsHooked_ = true;
    ListenToBars();
    UpdateScrollbars();
}

Bounds ScrollArea::GetBounds() const {
    SceneNode* n = Node();
    if (!n) return {};
    // Measured relative to the node itself, which lets callers compare the box with LocalClipRect
    // without converting units.
    return WidgetBounds::Relative(*n, *n);
}

bool ScrollArea::CanMoveHorizontally() const {
    return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.x != 0.0f);
}

bool ScrollArea::CanMoveVertically() const {
    return movement == Movement::Vertical || movement == Movement::Unrestricted ||
           (movement == Movement::Custom && customMovement.y != 0.0f);
}

bool ScrollArea::ShouldMoveHorizontally() const {
    const ClipPanel* p = Panel();
    if (!p) return false;
    // The small slack keeps rounding in the measured size from making content that just fits count
    // as too large.
    return GetBounds().Size().x > p->LocalClipRect().width + 0.001f;
}

bool ScrollArea::ShouldMoveVertically() const {
    const ClipPanel* p = Panel();
    if (!p) return false;
    return GetBounds().Size().y > p->LocalClipRect().height + 0.001f;
}

bool ScrollArea::ShouldMove() const {
    // With disableDragIfFits off, content that fits can still be dragged; with it on, one allowed
    // axis that overflows is enough.
    if (!disableDragIfFits) return true;
    return (CanMoveHorizontally() && ShouldMoveHorizontally()) || (CanMoveVertically() && ShouldMoveVertically());
}

Vector3 ScrollArea::PanelToParent(const Vector2& panelDelta) const {
    const SceneNode* n = Node();
    if (!n) return {panelDelta.x, panelDelta.y, 0.0f};
    const Placement& pl = n->GetPlacement();
    // Scale comes before rotation, and position is left out because this is a delta: with scale 2
    // and no rotation, (10, 0) becomes (20, 0).
    return pl.LocalRotation() * (Vector3(panelDelta.x, panelDelta.y, 0.0f) * pl.LocalScale());
}

Vector3 ScrollArea::ScreenToParent(const Vector2& screenDelta) const {
    const SceneNode* n = Node();
    World* w = GetWorld();
    if (!n || !w) return {screenDelta.x, screenDelta.y, 0.0f};
    const PointerEvent* e = PointerRouter::CurrentEvent();
    // The camera that produced the pointer event is preferred; calls made outside an event use the
    // camera for the node's layer. With no camera at all, pixels count as world units.
    const UiCamera* cam = e && e->camera ? e->camera : UiCamera::ForLayer(*w, n->Layer());
    Vector3 world(screenDelta.x, screenDelta.y, 0.0f);
    if (cam && cam->Node()) {
        const float u = cam->WorldUnitsPerPixel();
        const Placement& cp = cam->Node()->GetPlacement();
        world = cp.Right() * (screenDelta.x * u) + cp.Up() * (screenDelta.y * u);
    }
    if (const SceneNode* parent = n->Parent()) return parent->GetPlacement().InverseTransformVector(world);
    return world;
}

Vector3 ScrollArea::Filter(const Vector3& parentDelta) const {
    const SceneNode* n = Node();
    const Rotation r = n ? n->GetPlacement().LocalRotation() : Rotation();
    // The axis limits apply along the panel's own axes, so the delta is rotated into them and back
    // afterwards. On an unrotated panel, a customMovement of (1, 0.5) turns (10, 10) into (10, 5).
    Vector3 local = r.Inverse() * parentDelta;
    switch (movement) {
        case Movement::Horizontal: local.y = 0.0f; break;
        case Movement::Vertical: local.x = 0.0f; break;
        case Movement::Unrestricted: break;
        case Movement::Custom:
            local.x *= customMovement.x;
            local.y *= customMovement.y;
            break;
    }
    local.z = 0.0f;
    return r * local;
}

void ScrollArea::MoveRelative(const Vector3& parentDelta) {
    ClipPanel* p = Panel();
    if (!p) return;
    p->MoveKeepingClip(parentDelta);
    UpdateScrollbars(false);
}

void ScrollArea::MoveAbsolute(const Vector3& worldDelta) {
    const SceneNode* n = Node();
    if (!n) return;
    const SceneNode* parent = n->Parent();
    MoveRelative(parent ? parent->GetPlacement().InverseTransformVector(worldDelta) : worldDelta);
}

void ScrollArea::DisableSpring() {
    if (SceneNode* n = Node()) {
        if (SpringPanel* sp = n->GetComponent<SpringPanel>()) sp->SetEnabled(false);
    }
}

bool ScrollArea::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    ClipPanel* p = Panel();
    SceneNode* n = Node();
    if (!p || !n) return false;
    const Bounds b = GetBounds();
    // s is how far the clip area would have to move to lie within the content. Axes the caller
    // excludes or the movement forbids are zeroed, so an overshoot there is left alone.
    Vector2 s = p->ConstrainOffset({b.Min().x, b.Min().y}, {b.Max().x, b.Max().y});
    if (!horizontal || !CanMoveHorizontally()) s.x = 0.0f;
    if (!vertical || !CanMoveVertically()) s.y = 0.0f;
    if (std::fabs(s.x) < 0.001f && std::fabs(s.y) < 0.001f) return false;
    // The clip area must move by s, so the content moves by -s.
    const Vector3 delta = PanelToParent(-s);
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        MoveRelative(delta);
        momentum_ = Vector3(0.0f);
    } else {
        // The spring aims at the present position plus the correction. True is returned as soon as
        // it starts, not when it arrives, and callers take that as the sign to drop their
        // momentum.
        SpringPanel* sp = SpringPanel::Begin(*n, n->GetPlacement().LocalPosition() + delta, kSpringStrength);
        sp->onFinished.Set([self = ComponentRef<ScrollArea>(this)] {
            if (ScrollArea* s = self.Get()) s->UpdateScrollbars(false);
        });
    }
    return true;
}

Vector2 ScrollArea::DragAmount() const {
    const ClipPanel* p = Panel();
    if (!p) return {0.0f, 0.0f};
    const Bounds b = GetBounds();
    const Rect c = p->LocalClipRect();
    // This is the hidden length. With content from 0 to 300 and a clip from 50 to 150 it is 200,
    // so x is 50 / 200 = 0.25. Content that fits gives 0, which also avoids dividing by zero.
    const float w = b.Size().x - c.width;
    const float h = b.Size().y - c.height;
    const float x = w > 0.001f ? (c.xMin() - b.Min().x) / w : 0.0f;
    const float y = h > 0.001f ? (b.Max().y - c.yMax()) / h : 0.0f;
    return {x, y};
}

void ScrollArea::SetDragAmount(float x, float y, bool updateScrollbars) {
    ClipPanel* p = Panel();
    if (!p) return;
    // A running spring would pull the content away from the position set here.
    DisableSpring();
    const Bounds b = GetBounds();
    const Rect c = p->LocalClipRect();
    Vector2 shift(0.0f);
    if (CanMoveHorizontally()) {
        const float left = b.Min().x - c.xMin();
        const float right = b.Max().x - c.xMax();
        // Blends between the shift that lines up the left ends and the one that lines up the right
        // ends. With content 0 to 300 and a clip from 50 to 150 these are -50 and 150, so x = 0.25
        // gives 0: the inverse of DragAmount.
        shift.x = left + std::clamp(x, 0.0f, 1.0f) * (right - left);
    }
    if (CanMoveVertically()) {
        const float top = b.Max().y - c.yMax();
        const float bottom = b.Min().y - c.yMin();
        shift.y = top + std::clamp(y, 0.0f, 1.0f) * (bottom - top);
    }
    // Calls the panel directly, since MoveRelative would refresh the bars even when
    // updateScrollbars is false.
    p->MoveKeepingClip(PanelToParent(-shift));
    if (updateScrollbars) UpdateScrollbars(false);
}

void ScrollArea::ResetPosition() {
    momentum_ = Vector3(0.0f);
    coasting_ = false;
    const Vector2 po = PivotOffset(contentPivot);
    // The y is flipped because pivots count up from the bottom and drag amounts down from the top.
    // The second call measures again after the first move and then refreshes the bars.
    SetDragAmount(po.x, 1.0f - po.y, false);
    SetDragAmount(po.x, 1.0f - po.y, true);
}

void ScrollArea::UpdateScrollbars(bool) {
    if (ignoreBars_) return;
    const Vector2 amount = DragAmount();
    // Setting a bar's value can raise its onChange, which leads to BarChanged; the flag makes that
    // return at once instead of moving the content again.
    ignoreBars_ = true;
    if (ProgressBar* h = HorizontalScrollBar()) h->SetValue(amount.x);
    if (ProgressBar* v = VerticalScrollBar()) v->SetValue(amount.y);
    ignoreBars_ = false;
}

void ScrollArea::BarChanged() {
    if (ignoreBars_) return;
    const Vector2 now = DragAmount();
    const ProgressBar* h = HorizontalScrollBar();
    const ProgressBar* v = VerticalScrollBar();
    ignoreBars_ = true;
    // An axis without a bar keeps its present amount, so moving one bar leaves the other direction
    // where it was.
    SetDragAmount(h ? h->Value() : now.x, v ? v->Value() : now.y, false);
    ignoreBars_ = false;
}

void ScrollArea::Press(bool down) {
    if (down) {
        pressed_ = true;
        // Pressing catches moving content: coast, momentum and spring all stop under the pointer.
        coasting_ = false;
        momentum_ = Vector3(0.0f);
        DisableSpring();
        return;
    }
    pressed_ = false;
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (dragEffect == DragEffect::None) momentum_ = Vector3(0.0f);
    if (restrictWithinPanel) {
        // A drag past the ends springs back; without a drag effect the
        // content snaps back at once.
        if (RestrictWithinBounds(dragEffect == DragEffect::None)) momentum_ = Vector3(0.0f);
    }
    // Decided after the bounds check: if that moved the content or started a spring, the momentum
    // is zero and no coast competes with it.
    coasting_ = vec::SqrMagnitude(momentum_) > 0.0f;
    if (coasting_) SetLateFrameWork(true);
    // Sent last, and only if a drag really began, so it pairs with onDragStarted and listeners see
    // the final state.
    if (wasDragging) onDragFinished.Invoke();
}

void ScrollArea::Drag(const Vector2& screenDelta) {
    if (!ShouldMove()) return;
    // Set by the first delta that may move the content, not by the press, so a plain click raises
    // no drag events.
    if (!dragging_) {
        dragging_ = true;
        onDragStarted.Invoke();
    }
    Vector3 delta = Filter(ScreenToParent(screenDelta));
    if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring) {
        // Past the ends the content follows at half the pointer's speed.
        if (ClipPanel* p = Panel()) {
            const Bounds b = GetBounds();
            const Vector2 s = p->ConstrainOffset({b.Min().x, b.Min().y}, {b.Max().x, b.Max().y});
            if (s.x != 0.0f) delta.x *= 0.5f;
            if (s.y != 0.0f) delta.y *= 0.5f;
        }
    }
    MoveRelative(delta);
    // Half the old momentum stays and a share of this delta is added. With momentumAmount 35,
    // steady deltas of 10 give 3.5, then 5.25, and approach 7.
    momentum_ = momentum_ * 0.5f + delta * (momentumAmount * 0.01f);
    // Comes after the momentum update, so reaching an end also clears what this drag just added.
    if (restrictWithinPanel && dragEffect != DragEffect::MomentumAndSpring) RestrictWithinBounds(true);
}

void ScrollArea::Scroll(float delta) {
    if (!ShouldMove() || delta == 0.0f) return;
    const float amount = delta * scrollWheelFactor * 100.0f;
    Vector2 panelDelta(0.0f);
    // Vertical movement takes the wheel when both axes are allowed. With a factor of 0.25, a delta
    // of 1 moves the content 25 units down, towards its top end.
    if (CanMoveVertically()) panelDelta.y = -amount;
    else if (CanMoveHorizontally()) panelDelta.x = amount;
    MoveRelative(PanelToParent(panelDelta));
    if (restrictWithinPanel) RestrictWithinBounds(true);
}

void ScrollArea::Coast(float realDelta) {
    if (pressed_ || !coasting_ || dragEffect == DragEffect::None) return;
    // At 60 frames a second the step is 0.15 of the momentum, which then shrinks to about 0.86 of
    // itself, so the whole coast covers roughly the momentum's own length. The exponential makes
    // the decay over a given time independent of the frame rate.
    const Vector3 step = momentum_ * (realDelta * kCoastRate);
    momentum_ = momentum_ * static_cast<float>(std::exp(-static_cast<double>(kCoastRate) * realDelta));
    MoveRelative(step);
    onMomentumMove.Invoke();
    // Passing an end hands over to the correction. The zeroed momentum also ends the coast in this
    // call, so onStoppedMoving fires when a spring takes over, not when it lands.
    if (restrictWithinPanel && RestrictWithinBounds(false)) momentum_ = Vector3(0.0f);
    if (vec::Magnitude(momentum_) < 0.01f) {
        momentum_ = Vector3(0.0f);
        coasting_ = false;
        onStoppedMoving.Invoke();
    }
}

void ScrollArea::OnLateFrame() {
    // Only a coast moves the content here: the hook rests until a release
    // starts one.
    if (!coasting_) {
        SetLateFrameWork(false);
        return;
    }
    // Unscaled time keeps the coast at its normal speed when the world's clock is slowed or
    // paused.
    if (World* w = GetWorld()) Coast(w->Clock().UnscaledDeltaTime());
}

}  // namespace stage
