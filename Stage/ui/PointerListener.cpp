/*
 * Turns one delivered event into one hook call, passing just the field that its kind uses; an
 * override of OnPointerEvent that skips this version silences the hooks.
 */
#include "Stage/ui/PointerListener.h"

namespace stage {

void PointerListener::OnPointerEvent(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEventKind::Click: OnClick(); break;
        // Follows the Click of the same release, so OnClick has already run for both clicks.
        case PointerEventKind::DoubleClick: OnDoubleClick(); break;
        case PointerEventKind::Press: OnPress(e.flag); break;
        case PointerEventKind::Hover: OnHover(e.flag); break;
        case PointerEventKind::Select: OnSelect(e.flag); break;
        case PointerEventKind::DragStart: OnDragStart(); break;
        case PointerEventKind::Drag: OnDrag(e.delta); break;
        // The node is null if the sender left `other` unset, so hooks must check it.
        case PointerEventKind::DragOver: OnDragOver(e.other); break;
        case PointerEventKind::DragOut: OnDragOut(e.other); break;
        case PointerEventKind::DragEnd: OnDragEnd(); break;
        case PointerEventKind::Drop: OnDrop(e.other); break;
        case PointerEventKind::Tooltip: OnTooltip(e.flag); break;
        case PointerEventKind::Input: OnInput(e.text); break;
        case PointerEventKind::Scroll: OnScroll(e.scroll); break;
        case PointerEventKind::Key: OnKey(e.key); break;
    }
}

}  // namespace stage
