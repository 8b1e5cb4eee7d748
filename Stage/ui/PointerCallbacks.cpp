/*
 * Fans each pointer event out to the callback list of its kind, passing on only the part of the
 * event that this kind uses. Click, double click, press and release also run lists of calls by
 * name read from settings, after the listeners added in code.
 */
#include "Stage/ui/PointerCallbacks.h"

#include "Stage/scene/SceneNode.h"

namespace stage {

// Repeated calls for one node give the same component, so callbacks added from several places
// gather in the same lists.
PointerCallbacks& PointerCallbacks::Get(SceneNode& node) {
    if (auto* c = node.GetComponent<PointerCallbacks>()) return *c;
    return *node.AddComponent<PointerCallbacks>();
}

void PointerCallbacks::ReadSettings(const SettingsReader& s) {
    // Each reading replaces all four lists, including those whose key is absent from the settings
    // as far as ReadListFor returns them empty.
    clickCalls = UiMethodCall::ReadListFor(s, "onClick", *this);
    doubleClickCalls = UiMethodCall::ReadListFor(s, "onDoubleClick", *this);
    pressCalls = UiMethodCall::ReadListFor(s, "onPress", *this);
    releaseCalls = UiMethodCall::ReadListFor(s, "onRelease", *this);
}

void PointerCallbacks::VisitReferences(ReferenceVisitor& v) {
    // Every list of calls must be visited here, so a new one needs a line of its own as well as
    // one in ReadSettings.
    UiMethodCall::VisitAll(clickCalls, v);
    UiMethodCall::VisitAll(doubleClickCalls, v);
    UiMethodCall::VisitAll(pressCalls, v);
    UiMethodCall::VisitAll(releaseCalls, v);
}

void PointerCallbacks::OnPointerEvent(const PointerEvent& e) {
    switch (e.kind) {
        case PointerEventKind::Click:
            onClick.Invoke();
            UiMethodCall::CallAll(clickCalls);
            break;
        case PointerEventKind::DoubleClick:
            onDoubleClick.Invoke();
            UiMethodCall::CallAll(doubleClickCalls);
            break;
        case PointerEventKind::Press:
            // Code listeners hear both halves through onPress and tell them apart by the flag; the
            // calls by name are split, with true running pressCalls and false running
            // releaseCalls.
            onPress.Invoke(e.flag);
            UiMethodCall::CallAll(e.flag ? pressCalls : releaseCalls);
            break;
        case PointerEventKind::Hover: onHover.Invoke(e.flag); break;
        case PointerEventKind::Select: onSelect.Invoke(e.flag); break;
        case PointerEventKind::DragStart: onDragStart.Invoke(); break;
        case PointerEventKind::Drag: onDrag.Invoke(e.delta); break;
        case PointerEventKind::DragOver: onDragOver.Invoke(e.other); break;
        case PointerEventKind::DragOut: onDragOut.Invoke(e.other); break;
        case PointerEventKind::DragEnd: onDragEnd.Invoke(); break;
        case PointerEventKind::Drop: onDrop.Invoke(e.other); break;
        case PointerEventKind::Tooltip: onTooltip.Invoke(e.flag); break;
        case PointerEventKind::Input: onInput.Invoke(e.text); break;
        case PointerEventKind::Scroll: onScroll.Invoke(e.scroll); break;
        case PointerEventKind::Key: onKey.Invoke(e.key); break;
    }
}

}  // namespace stage
