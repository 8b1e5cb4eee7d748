#pragma once
// The orders in which grids and tables lay out their children.

#include <functional>
#include <vector>

namespace stage {

class SceneNode;

class ChildOrdering {
public:
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };
    using Compare = std::function<bool(const SceneNode&, const SceneNode&)>;

    // None keeps the sibling order; Alphabetic sorts by name (byte order);
    // Horizontal by local x, Vertical from the top down by local y; Custom
    // by the comparison (sibling order when none is given). Sorting is
    // stable, so equal keys keep their sibling order.
    static void Sort(std::vector<SceneNode*>& nodes, Sorting sorting, const Compare& custom = {});
    // The children of a node in sibling order, without inactive ones when
    // asked.
    static std::vector<SceneNode*> Children(const SceneNode& parent, bool hideInactive);
    // Children() put in the order Sort() gives.
    static std::vector<SceneNode*> Ordered(const SceneNode& parent, bool hideInactive, Sorting sorting,
                                           const Compare& custom = {});
};

}  // namespace stage
