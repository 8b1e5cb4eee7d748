/*
 * Passes presses, drags and wheel turns on its node to a ScrollArea that is live, so widgets
 * within the content can move the view.
 */
#include "Stage/ui/ScrollDragRelay.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

void ScrollDragRelay::ReadSettings(const SettingsReader& s) {
    if (s.Has("scrollView")) scrollView_ = s.GetComponentRef<ScrollArea>("scrollView");
}

ScrollArea* ScrollDragRelay::ScrollView() const {
    if (ScrollArea* s = scrollView_.Get()) return s;
    SceneNode* n = Node();
    // Looked up on each event and not stored, so a node moved under another scroll view uses that
    // one.
    return n ? n->GetComponentInParent<ScrollArea>() : nullptr;
}

void ScrollDragRelay::OnPress(bool down) {
    if (ScrollArea* s = ScrollView(); s && s->IsLive()) s->Press(down);
}

void ScrollDragRelay::OnDrag(const Vector2& delta) {
    if (ScrollArea* s = ScrollView(); s && s->IsLive()) s->Drag(delta);
}

void ScrollDragRelay::OnScroll(float delta) {
    if (ScrollArea* s = ScrollView(); s && s->IsLive()) s->Scroll(delta);
}

}  // namespace stage
