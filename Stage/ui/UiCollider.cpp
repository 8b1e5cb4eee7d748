/*
 * Works out a node's hit rectangle, either live from the widget beside it or from the stored box.
 */
#include "Stage/ui/UiCollider.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/Widget.h"

namespace stage {

void UiCollider::ReadSettings(const SettingsReader& s) {
    center_ = s.GetVector3("center", center_);
    if (s.Has("size")) {
        size_ = s.GetVector3("size", size_);
        // A given size turns fitting off, but an explicit autoFit, read next, has the last word.
        autoFit_ = false;
    }
    autoFit_ = s.GetBool("autoFit", autoFit_);
    trigger_ = s.GetBool("trigger", trigger_);
    LayoutVersion::Note();
}

Rect UiCollider::LocalRect() const {
    if (autoFit_) {
        if (const SceneNode* n = Node()) {
            if (const Widget* w = n->GetComponent<Widget>()) return w->LocalRect();
        }
    }
    // Also used when autoFit finds no widget. Centre (10, 0) with size (40, 20) gives a corner at
    // (-10, -10).
    return {center_.x - size_.x * 0.5f, center_.y - size_.y * 0.5f, size_.x, size_.y};
}

void UiCollider::FitToWidget() {
    const SceneNode* n = Node();
    const Widget* w = n ? n->GetComponent<Widget>() : nullptr;
    if (!w) return;
    const Rect r = w->LocalRect();
    const Vector2 c = r.Center();
    // The widget's rectangle is flat, so the box keeps its own z and depth.
    LayoutVersion::Assign(center_, Vector3(c.x, c.y, center_.z));
    LayoutVersion::Assign(size_, Vector3(r.width, r.height, size_.z));
}

}  // namespace stage
