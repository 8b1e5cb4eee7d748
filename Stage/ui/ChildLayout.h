#pragma once
// What grids and tables share: which children take part and in what order,
// the pivot of the laid-out block, laying out at start and again when
// repositionNow is set, and keeping the scroll view above within bounds.
//
// Settings: sorting ("none", "alphabetic", "horizontal", "vertical",
// "custom"), pivot, hideInactive, keepWithinPanel, repositionNow.

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/ChildOrdering.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/UiPivot.h"

#include <vector>

namespace stage {

class ChildLayout : public NodeComponent {
public:
    void ReadSettings(const SettingsReader& s) override;
    void OnStart() override;
    void OnFrame() override;

    ChildOrdering::Sorting sorting = ChildOrdering::Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    // Lays out again at the next frame.
    bool repositionNow = false;
    ChildOrdering::Compare onCustomSort;

    // The children that take part, in layout order.
    std::vector<SceneNode*> GetChildList() const;
    // Lays the children out now.
    virtual void Reposition() = 0;

    EventList<> onReposition;

protected:
    void RegisterMethods(MethodTable& t) override;
    // Ends a layout: the scroll view above is kept within bounds when asked,
    // then the listeners hear of it.
    void FinishReposition();
};

}  // namespace stage
