#pragma once
// A recycling list: a few cell nodes (the children of its node) stand for a
// long list inside a scroll view. The cells sit itemSize apart along the
// scroll direction (x for a horizontal list, down the y axis for a vertical
// one); whenever the panel has moved, a cell that fell more than half the
// cells' span behind the clip area's centre jumps to the other end, and the
// fill callback refills it with the data index of its new place. Indices
// are the cell's position divided by itemSize, rounded to the nearest whole
// number (ties to even): 0, 1, 2 ... to the right, 0, -1, -2 ... downwards.
// With minIndex < maxIndex a cell never jumps to an index outside them.
//
// Settings: itemSize, cullContent, minIndex, maxIndex.

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ChildOrdering.h"

#include <functional>
#include <vector>

namespace stage {

class ClipPanel;
class ScrollArea;

class WrapContent : public CopyableComponent<WrapContent> {
public:
    // The cell's node, its position among the cells, and the data index.
    using InitializeItem = std::function<void(SceneNode& cell, int wrapIndex, int realIndex)>;

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnStart() override;
    void OnLateFrame() override;

    int itemSize = 100;
    bool cullContent = true;
    int minIndex = 0;
    int maxIndex = 0;
    InitializeItem onInitializeItem;

    // Finds the scroll view above the list and its panel; false without.
    bool CacheScrollView();
    ScrollArea* ScrollView() const;
    ClipPanel* Panel() const;
    bool IsHorizontal() const { return horizontal_; }
    // The cell nodes, in their order along the list.
    std::vector<SceneNode*> Cells() const;

    // Lays the cells out from index 0 in name order.
    virtual void SortAlphabetically();
    // Lays the cells out in their current order along the scroll direction.
    virtual void SortBasedOnScrollMovement();
    // Moves cells that fell behind to the other end, refilling them.
    void Wrap();
    // The data index of a cell at its current place.
    int RealIndex(const SceneNode& cell) const;

protected:
    // Refills one cell; the default calls onInitializeItem.
    virtual void UpdateItem(SceneNode& cell, int wrapIndex);
    void ResetChildPositions();
    std::vector<NodeRef>& Children() { return children_; }

private:
    // Takes the live children in the given order as the cells and lays them out.
    void TakeCells(ChildOrdering::Sorting order);

    std::vector<NodeRef> children_;
    NodeRef scroll_;
    bool horizontal_ = false;
    Vector3 lastPanelPosition_{0.0f};
    bool havePanelPosition_ = false;
};

}  // namespace stage
