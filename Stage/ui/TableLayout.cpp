/*
 * Places a node's children in a grid whose columns and rows fit their largest cells. Reposition
 * measures the children, turns column widths and row heights into running offsets, and then writes
 * each local position, shifted by the pivot. Cells fill row by row in the order GetChildList
 * returns, child i going to column i % cols and row i / cols.
 */
#include "Stage/ui/TableLayout.h"

#include "Stage/math/Bounds.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/UiSettings.h"
#include "Stage/ui/WidgetBounds.h"

#include <algorithm>

namespace stage {

void TableLayout::ReadSettings(const SettingsReader& s) {
    columns = std::max(0, s.GetInt("columns", columns));
    direction = uisettings::Choice(s, "direction", direction, {{"down", Direction::Down}, {"up", Direction::Up}});
    cellAlignment = uisettings::ReadPivot(s, "cellAlignment", cellAlignment);
    padding = s.GetVector2("padding", padding);
    ChildLayout::ReadSettings(s);
}

void TableLayout::Reposition() {
    SceneNode* self = Node();
    if (!self) return;
    const auto list = GetChildList();
    const std::size_t n = list.size();
    if (n == 0) {
        onReposition.Invoke();
        return;
    }
    // Capped at the child count, so spare columns add no padding to the width. The empty case has
    // already returned, so cols is at least 1 below, where the division rounds up: 7 children in 3
    // columns need 3 rows.
    const std::size_t cols = columns > 0 ? std::min(static_cast<std::size_t>(columns), n) : n;
    const std::size_t rows = (n + cols - 1) / cols;

    // Each child's box in the table's units, without the child's own offset.
    std::vector<Bounds> boxes;
    boxes.reserve(n);
    for (SceneNode* c : list) {
        Bounds b = WidgetBounds::Relative(*self, *c);
        // Without this, a child's current position would feed into its new one and repeated calls
        // would give different results.
        b.center -= c->GetPlacement().LocalPosition();
        boxes.push_back(b);
    }
    std::vector<float> colWidth(cols, 0.0f), rowHeight(rows, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 size = boxes[i].Size();
        colWidth[i % cols] = std::max(colWidth[i % cols], size.x);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], size.y);
    }
    std::vector<float> colLeft(cols, 0.0f), rowStart(rows, 0.0f);
    float total = 0.0f;
    for (std::size_t c = 0; c < cols; ++c) {
        // For widths 50 and 30 with padding 4, the left edges are 4 and 62 and the total is 96.
        colLeft[c] = total + padding.x;
        total += colWidth[c] + padding.x * 2.0f;
    }
    const float width = total;
    total = 0.0f;
    for (std::size_t r = 0; r < rows; ++r) {
        rowStart[r] = total + padding.y;
        total += rowHeight[r] + padding.y * 2.0f;
    }
    const float height = total;

    const Vector2 align = PivotOffset(cellAlignment);
    const Vector2 po = PivotOffset(pivot);
    const float shiftX = -width * po.x;
    // Rows going down fill from 0 to -height, rows going up from 0 to height, so the pivot shift
    // differs.
    const float shiftY = direction == Direction::Down ? height * (1.0f - po.y) : -height * po.y;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t c = i % cols;
        const std::size_t r = i / cols;
        const Bounds& b = boxes[i];
        const Vector3 size = b.Size();
        // Subtracting Min().x puts the box's left edge, not the node's origin, at the chosen spot.
        const float x = colLeft[c] + (colWidth[c] - size.x) * align.x - b.Min().x;
        float y;
        if (direction == Direction::Down) {
            const float top = -rowStart[r];
            y = top - (rowHeight[r] - size.y) * (1.0f - align.y) - b.Max().y;
        } else {
            const float bottom = rowStart[r];
            y = bottom + (rowHeight[r] - size.y) * align.y - b.Min().y;
        }
        const float z = list[i]->GetPlacement().LocalPosition().z;
        list[i]->GetPlacement().SetLocalPosition({x + shiftX, y + shiftY, z});
    }
    FinishReposition();
}

}  // namespace stage
