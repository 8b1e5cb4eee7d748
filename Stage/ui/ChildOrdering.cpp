/*
 * Picks the children of a node that take part in a layout and puts them in order. Children filters
 * the sibling list, Sort reorders a list in place, and Ordered runs one after the other, so
 * filtered nodes never reach a comparison. Nothing is kept between calls, and the lists hold plain
 * pointers that own no node.
 */
#include "Stage/ui/ChildOrdering.h"

#include "Stage/scene/SceneNode.h"

#include <algorithm>

namespace stage {

void ChildOrdering::Sort(std::vector<SceneNode*>& nodes, Sorting sorting, const Compare& custom) {
    switch (sorting) {
        case Sorting::None: break;
        case Sorting::Alphabetic:
            std::stable_sort(nodes.begin(), nodes.end(),
                             [](const SceneNode* a, const SceneNode* b) { return a->Name() < b->Name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(nodes.begin(), nodes.end(), [](const SceneNode* a, const SceneNode* b) {
                return a->GetPlacement().LocalPosition().x < b->GetPlacement().LocalPosition().x;
            });
            break;
        case Sorting::Vertical:
            // The comparison is turned round so that the largest y comes first: nodes at y 0, -40
            // and 20 come out as 20, 0, -40.
            std::stable_sort(nodes.begin(), nodes.end(), [](const SceneNode* a, const SceneNode* b) {
                return a->GetPlacement().LocalPosition().y > b->GetPlacement().LocalPosition().y;
            });
            break;
        case Sorting::Custom:
            if (custom) {
                // The given comparison must be a strict weak ordering, as std::stable_sort
                // demands: it has to return false for two equal nodes.
                std::stable_sort(nodes.begin(), nodes.end(),
                                 [&](const SceneNode* a, const SceneNode* b) { return custom(*a, *b); });
            }
            break;
    }
}

std::vector<SceneNode*> ChildOrdering::Children(const SceneNode& parent, bool hideInactive) {
    std::vector<SceneNode*> out;
    for (const auto& c : parent.Children()) {
        // Destroyed children can still stand in the parent's list, so they are skipped whatever
        // hideInactive says.
        if (c->IsDestroyed()) continue;
        if (hideInactive && !c->ActiveSelf()) continue;
        out.push_back(c.get());
    }
    return out;
}

std::vector<SceneNode*> ChildOrdering::Ordered(const SceneNode& parent, bool hideInactive, Sorting sorting,
                                               const Compare& custom) {
    auto out = Children(parent, hideInactive);
    Sort(out, sorting, custom);
    return out;
}

}  // namespace stage
