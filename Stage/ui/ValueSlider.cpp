/*
 * Takes the pointer's screen position through the event's camera to a world point, then to a
 * fraction of the measured widget's rectangle, which becomes the bar's value; press and drag share
 * this path.
 */
#include "Stage/ui/ValueSlider.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/Widget.h"

#include <algorithm>

namespace stage {

float ValueSlider::ValueAt(const Vector3& worldPoint) const {
    const Widget* along = Background();
    if (!along) along = Foreground();
    if (!along && Node()) along = Node()->GetComponent<Widget>();
    if (!along || !along->Node()) return -1.0f;
    const Vector3 p = along->Node()->GetPlacement().InverseTransformPoint(worldPoint);
    const Rect r = along->LocalRect();
    float t = 0.0f;
    // For a width of 200 with a centred pivot xMin is -100, so a local x of 50 gives 150 / 200 =
    // 0.75, or 0.25 when inverted.
    if (IsHorizontal()) t = r.width > 0.0f ? (p.x - r.xMin()) / r.width : 0.0f;
    else t = r.height > 0.0f ? (p.y - r.yMin()) / r.height : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return IsInverted() ? 1.0f - t : t;
}

void ValueSlider::FollowPointer() {
    const PointerEvent* e = PointerRouter::CurrentEvent();
    if (!e || !e->hasPosition || !e->camera) return;
    const float v = ValueAt(e->camera->ScreenToWorld(e->screenPosition));
    // A negative result means there was no widget to measure along, not a low value.
    if (v >= 0.0f) SetValue(v);
}

void ValueSlider::OnPress(bool down) {
    if (down) FollowPointer();
}

void ValueSlider::OnDrag(const Vector2&) { FollowPointer(); }

}  // namespace stage
