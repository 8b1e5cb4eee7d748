#pragma once
// The box around the widgets of a subtree, measured in another node's
// local units (a panel, a table, the node itself).

#include "Stage/math/Bounds.h"

namespace stage {

class SceneNode;

class WidgetBounds {
public:
    // The box of every widget on `content` and below (active ones only,
    // unless asked), in `relativeTo`'s local units. Without widgets: an
    // empty box at content's origin.
    static Bounds Relative(const SceneNode& relativeTo, const SceneNode& content, bool considerInactive = false);
    // True when the subtree holds at least one widget.
    static bool HasWidgets(const SceneNode& content, bool considerInactive = false);
};

}  // namespace stage
