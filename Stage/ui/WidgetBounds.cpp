/*
 * Gathers the world corners of the widgets in a subtree, converts each into the other node's local
 * space and grows one box around them.
 */
#include "Stage/ui/WidgetBounds.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/Widget.h"

namespace stage {

Bounds WidgetBounds::Relative(const SceneNode& relativeTo, const SceneNode& content, bool considerInactive) {
    const Placement& rel = relativeTo.GetPlacement();
    bool any = false;
    Bounds b;
    for (const Widget* w : content.GetComponentsInChildren<Widget>(considerInactive)) {
        if (!considerInactive && !w->Enabled()) continue;
        for (const Vector3& c : w->WorldCorners()) {
            const Vector3 p = rel.InverseTransformPoint(c);
            // The first corner seeds the box; growing a default box instead could pull in a point
            // no widget touches, so corners at 10 and 20 give 10 to 20.
            if (!any) {
                b = Bounds(p, Vector3(0.0f));
                any = true;
            } else {
                b.Encapsulate(p);
            }
        }
    }
    if (!any) b = Bounds(rel.InverseTransformPoint(content.GetPlacement().WorldPosition()), Vector3(0.0f));
    return b;
}

bool WidgetBounds::HasWidgets(const SceneNode& content, bool considerInactive) {
    return !content.GetComponentsInChildren<Widget>(considerInactive).empty();
}

}  // namespace stage
