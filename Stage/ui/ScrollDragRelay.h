#pragma once
// Sits on a cell of a scroll view's content and passes the cell's press,
// drag and wheel on to the scroll view, so dragging over the cells scrolls
// the list (the cell's own click still reaches the cell).
//
// Settings: scrollView (node path; default the nearest scroll view above).

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/ScrollArea.h"

namespace stage {

class ScrollDragRelay : public CopyableComponent<ScrollDragRelay>, public PointerListener {
public:
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override { v.Visit(scrollView_); }

    ScrollArea* ScrollView() const;
    void SetScrollView(ScrollArea* s) { scrollView_ = ComponentRef<ScrollArea>(s); }

    void OnPress(bool down) override;
    void OnDrag(const Vector2& delta) override;
    void OnScroll(float delta) override;

private:
    ComponentRef<ScrollArea> scrollView_;
};

}  // namespace stage
