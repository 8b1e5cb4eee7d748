/*
 * Places the children of a grid by writing their local positions, either snapped to the nearest
 * cell corner or dealt out cell by cell along lines. The line layouts take two passes: the first
 * assigns cells and records the highest column and row used, and the second shifts the whole block
 * by the pivot. The pivot has to wait because the block's extent is known only after the last
 * child is placed.
 */
#include "Stage/ui/GridLayout.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/UiSettings.h"

#include <algorithm>
#include <cmath>

namespace stage {

void GridLayout::ReadSettings(const SettingsReader& s) {
    arrangement = uisettings::Choice(s, "arrangement", arrangement,
                                     {{"horizontal", Arrangement::Horizontal},
                                      {"vertical", Arrangement::Vertical},
                                      {"cellSnap", Arrangement::CellSnap}});
    cellWidth = s.GetFloat("cellWidth", cellWidth);
    cellHeight = s.GetFloat("cellHeight", cellHeight);
    // A negative count becomes 0, which Reposition reads as a line without end.
    maxPerLine = std::max(0, s.GetInt("maxPerLine", maxPerLine));
    ChildLayout::ReadSettings(s);
}

void GridLayout::Reposition() {
    const auto list = GetChildList();
    if (arrangement == Arrangement::CellSnap) {
        for (SceneNode* c : list) {
            Vector3 p = c->GetPlacement().LocalPosition();
            // A cell size of zero or less leaves that axis alone and avoids a division by zero.
            // With a width of 200, 130 snaps to 200; exact halves go to the even cell in the
            // default rounding mode, so 100 snaps to 0 and 300 to 400.
            if (cellWidth > 0.0f) p.x = std::nearbyint(p.x / cellWidth) * cellWidth;
            if (cellHeight > 0.0f) p.y = std::nearbyint(p.y / cellHeight) * cellHeight;
            c->GetPlacement().SetLocalPosition(p);
        }
        onReposition.Invoke();
        return;
    }
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (SceneNode* c : list) {
        const float z = c->GetPlacement().LocalPosition().z;
        c->GetPlacement().SetLocalPosition({cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z});
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (arrangement == Arrangement::Horizontal) {
            // The index grows before the test. With maxPerLine 3 the first three children get x 0,
            // 1 and 2, and the fourth starts the next row at x 0, y 1.
            if (++x >= maxPerLine && maxPerLine > 0) {
                x = 0;
                ++y;
            }
        } else {
            if (++y >= maxPerLine && maxPerLine > 0) {
                y = 0;
                ++x;
            }
        }
    }
    if (pivot != Pivot::TopLeft && !list.empty()) {
        const Vector2 po = PivotOffset(pivot);
        // The extent runs between cell origins, since maxX is the highest index and not a count.
        // Three columns of width 200 give fx 400; with po.x 0.5 they move from 0, 200, 400 to
        // -200, 0, 200.
        const float fx = cellWidth * static_cast<float>(maxX);
        const float fy = cellHeight * static_cast<float>(maxY);
        const float dx = -fx * po.x;
        const float dy = fy * (1.0f - po.y);
        for (SceneNode* c : list) {
            Vector3 p = c->GetPlacement().LocalPosition();
            p.x += dx;
            p.y += dy;
            c->GetPlacement().SetLocalPosition(p);
        }
    }
    FinishReposition();
}

}  // namespace stage
