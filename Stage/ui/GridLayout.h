#pragma once
// A grid container: lays its children out in cells of cellWidth x
// cellHeight, filling a line of maxPerLine cells (0: one endless line)
// before starting the next. Horizontal arrangement fills rows left to right
// and goes down row by row; vertical arrangement fills columns top to
// bottom and goes right column by column. The first cell sits at the
// grid's origin (x grows right, y grows down as negative values); the pivot
// then moves the whole block so that its pivot point is at the origin.
// Children keep their z. Cell snap instead moves each child to the nearest
// cell corner.
//
// Settings: arrangement ("horizontal", "vertical", "cellSnap"), cellWidth,
// cellHeight, maxPerLine, sorting ("none", "alphabetic", "horizontal",
// "vertical", "custom"), pivot, hideInactive, keepWithinPanel,
// repositionNow.

#include "Stage/ui/ChildLayout.h"

namespace stage {

class GridLayout : public CopyableComponent<GridLayout, ChildLayout> {
public:
    enum class Arrangement { Horizontal, Vertical, CellSnap };

    void ReadSettings(const SettingsReader& s) override;

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;

    void Reposition() override;
};

}  // namespace stage
