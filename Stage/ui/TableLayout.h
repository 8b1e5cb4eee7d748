#pragma once
// A table container: lays out children of differing sizes in `columns`
// columns (0: one row). Each column is as wide as its widest child and each
// row as high as its highest one (sizes from the widgets below each child),
// every cell padded by `padding` on each side. A child sits in its cell as
// cellAlignment says; rows go down from the table's origin (or up with the
// direction "up"), and the pivot then moves the whole block so that its
// pivot point is at the origin. Children keep their z.
//
// Settings: columns, direction ("down", "up"), sorting, pivot,
// cellAlignment, hideInactive, keepWithinPanel, padding [x, y],
// repositionNow.

#include "Stage/math/Vectors.h"
#include "Stage/ui/ChildLayout.h"

namespace stage {

class TableLayout : public CopyableComponent<TableLayout, ChildLayout> {
public:
    enum class Direction { Down, Up };

    void ReadSettings(const SettingsReader& s) override;

    int columns = 0;
    Direction direction = Direction::Down;
    Pivot cellAlignment = Pivot::TopLeft;
    Vector2 padding{0.0f};

    void Reposition() override;
};

}  // namespace stage
