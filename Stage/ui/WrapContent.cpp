/*
 * Lays a small set of cells out in a row or column and moves them from one end to the other as the
 * panel scrolls. OnStart finds the scroll view, which settles the axis, then orders and places the
 * cells, then wraps them once. After that OnLateFrame calls Wrap when the panel's local position
 * has changed. A cell's data index is not stored but read from its position, so a cell is placed
 * first and refilled after.
 */
#include "Stage/ui/WrapContent.h"

#include "Stage/scene/ReferenceVisitor.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

namespace stage {

void WrapContent::ReadSettings(const SettingsReader& s) {
    // At least 1, since the size divides positions to give the index.
    itemSize = std::max(1, s.GetInt("itemSize", itemSize));
    cullContent = s.GetBool("cullContent", cullContent);
    minIndex = s.GetInt("minIndex", minIndex);
    maxIndex = s.GetInt("maxIndex", maxIndex);
}

void WrapContent::VisitReferences(ReferenceVisitor& v) {
    v.Visit(scroll_);
    for (auto& c : children_) v.Visit(c);
}

bool WrapContent::CacheScrollView() {
    SceneNode* n = Node();
    ScrollArea* s = n ? n->GetComponentInParent<ScrollArea>() : nullptr;
    scroll_ = NodeRef(s ? s->Node() : nullptr);
    if (!s || !s->Panel()) return false;
    // Custom movement counts as horizontal only when it is purely along x; any y part makes the
    // list vertical. Without a scroll view or panel the earlier axis stays.
    horizontal_ = s->movement == ScrollArea::Movement::Horizontal ||
                  (s->movement == ScrollArea::Movement::Custom && s->customMovement.x != 0.0f &&
                   s->customMovement.y == 0.0f);
    return true;
}

ScrollArea* WrapContent::ScrollView() const {
    SceneNode* n = scroll_.Get();
    return n ? n->GetComponent<ScrollArea>() : nullptr;
}

ClipPanel* WrapContent::Panel() const {
    SceneNode* n = scroll_.Get();
    return n ? n->GetComponent<ClipPanel>() : nullptr;
}

std::vector<SceneNode*> WrapContent::Cells() const {
    std::vector<SceneNode*> out;
    for (const auto& r : children_) {
        if (SceneNode* c = r.Get()) out.push_back(c);
    }
    return out;
}

int WrapContent::RealIndex(const SceneNode& cell) const {
    const Vector3 p = cell.GetPlacement().LocalPosition();
    const float along = horizontal_ ? p.x : p.y;
    // The field is public and may be set to 0 in code, hence the second guard against dividing by
    // it. With size 100, a cell at y -200 has index -2.
    return static_cast<int>(std::nearbyint(along / static_cast<float>(std::max(1, itemSize))));
}

void WrapContent::OnStart() {
    // The order matters: the axis found here picks the sorting and the layout, and Wrap needs the
    // cells that sorting collects.
    CacheScrollView();
    SortBasedOnScrollMovement();
    Wrap();
}

void WrapContent::TakeCells(ChildOrdering::Sorting order) {
    SceneNode* n = Node();
    if (!n) return;
    children_.clear();
    for (SceneNode* c : ChildOrdering::Ordered(*n, false, order)) children_.emplace_back(c);
    ResetChildPositions();
}

void WrapContent::SortAlphabetically() { TakeCells(ChildOrdering::Sorting::Alphabetic); }

void WrapContent::SortBasedOnScrollMovement() {
    TakeCells(horizontal_ ? ChildOrdering::Sorting::Horizontal : ChildOrdering::Sorting::Vertical);
}

void WrapContent::ResetChildPositions() {
    const float size = static_cast<float>(itemSize);
    int i = 0;
    for (const auto& r : children_) {
        SceneNode* c = r.Get();
        if (!c) continue;
        const float z = c->GetPlacement().LocalPosition().z;
        // Closes any gaps and zeroes the cross axis, keeping only z. Three vertical cells of size
        // 100 land at y 0, -100 and -200, with wrap indices 0, 1, 2 and data indices 0, -1, -2.
        c->GetPlacement().SetLocalPosition(horizontal_ ? Vector3(size * static_cast<float>(i), 0.0f, z)
                                                       : Vector3(0.0f, -size * static_cast<float>(i), z));
        UpdateItem(*c, i);
        ++i;
    }
}

void WrapContent::UpdateItem(SceneNode& cell, int wrapIndex) {
    if (onInitializeItem) onInitializeItem(cell, wrapIndex, RealIndex(cell));
}

void WrapContent::Wrap() {
    SceneNode* self = Node();
    ClipPanel* panel = Panel();
    if (!self || !panel || children_.empty()) return;
    const auto corners = panel->WorldCorners();
    const Placement& pl = self->GetPlacement();
    // The clip corners are brought into this node's space because the cells' local positions are
    // measured there; corners 0 and 2 serve as opposite ends of the area.
    const Vector3 a = pl.InverseTransformPoint(corners[0]);
    const Vector3 b = pl.InverseTransformPoint(corners[2]);
    const Vector3 centre = (a + b) * 0.5f;
    // Moving by the whole span puts a cell one step past the far end. Five cells of size 100 span
    // 500: with the centre at x 260, the cell at 0 is 260 behind, more than 250, and goes to 500
    // as index 5.
    const float span = static_cast<float>(itemSize) * static_cast<float>(children_.size());
    const float extents = span * 0.5f;
    const bool limited = minIndex < maxIndex;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        SceneNode* c = children_[i].Get();
        if (!c) continue;
        Vector3 p = c->GetPlacement().LocalPosition();
        const float dist = horizontal_ ? p.x - centre.x : p.y - centre.y;
        float move = 0.0f;
        // A vertical list runs downwards, so "behind" is above for it.
        if (dist < -extents) move = span;
        else if (dist > extents) move = -span;
        if (move != 0.0f) {
            Vector3 q = p;
            if (horizontal_) q.x += move;
            else q.y += move;
            const int index = static_cast<int>(std::nearbyint((horizontal_ ? q.x : q.y) / static_cast<float>(itemSize)));
            // A move outside the limits is dropped and the cell keeps its place and content, so
            // the list ends there.
            if (!limited || (index >= minIndex && index <= maxIndex)) {
                // The position must be set before UpdateItem, which works out the data index from
                // it.
                c->GetPlacement().SetLocalPosition(q);
                p = q;
                UpdateItem(*c, static_cast<int>(i));
            }
        }
        // Uses the position after a move. The extra itemSize keeps cells active slightly beyond
        // the clip edge.
        if (cullContent) {
            const float d = horizontal_ ? p.x - centre.x : p.y - centre.y;
            const float half = (horizontal_ ? std::fabs(b.x - a.x) : std::fabs(b.y - a.y)) * 0.5f;
            c->SetActive(std::fabs(d) <= half + static_cast<float>(itemSize));
        }
    }
}

void WrapContent::OnLateFrame() {
    ClipPanel* panel = Panel();
    if (!panel || !panel->Node()) return;
    const Vector3 now = panel->Node()->GetPlacement().LocalPosition();
    // The flag forces the first pass even when the panel rests at zero, the initial value of the
    // remembered position.
    if (havePanelPosition_ && now == lastPanelPosition_) return;
    havePanelPosition_ = true;
    lastPanelPosition_ = now;
    Wrap();
}

}  // namespace stage
