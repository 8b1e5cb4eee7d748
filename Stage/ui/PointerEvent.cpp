/*
 * Turns pointer events into short text: a name for the kind, followed by the value that kind
 * carries, if it has one. Describe builds on KindName and reads just the field that belongs to the
 * kind, so leftovers in other fields never show. A press with a true flag reads "press(true)".
 */
#include "Stage/ui/PointerEvent.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"

namespace stage {

// The names are string literals, so the pointer stays valid and must not be freed.
const char* PointerEvent::KindName(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Click: return "click";
        case PointerEventKind::DoubleClick: return "doubleClick";
        case PointerEventKind::Press: return "press";
        case PointerEventKind::Hover: return "hover";
        case PointerEventKind::Select: return "select";
        case PointerEventKind::DragStart: return "dragStart";
        case PointerEventKind::Drag: return "drag";
        case PointerEventKind::DragOver: return "dragOver";
        case PointerEventKind::DragOut: return "dragOut";
        case PointerEventKind::DragEnd: return "dragEnd";
        case PointerEventKind::Drop: return "drop";
        case PointerEventKind::Tooltip: return "tooltip";
        case PointerEventKind::Input: return "input";
        case PointerEventKind::Scroll: return "scroll";
        case PointerEventKind::Key: return "key";
    }
    // Reached only by a value outside the listed kinds. Leaving out a default case lets compilers
    // warn when a new kind has no name here.
    return "?";
}

std::string PointerEvent::Describe() const {
    std::string s = KindName(kind);
    switch (kind) {
        case PointerEventKind::Press:
        case PointerEventKind::Hover:
        case PointerEventKind::Select:
        case PointerEventKind::Tooltip: s += flag ? "(true)" : "(false)"; break;
        case PointerEventKind::Drag:
            s += "(" + FloatToString(delta.x) + "," + FloatToString(delta.y) + ")";
            break;
        case PointerEventKind::DragOver:
        case PointerEventKind::DragOut:
        // The other node may be null, which is written as "null" and not followed.
        case PointerEventKind::Drop: s += "(" + (other ? other->Name() : std::string("null")) + ")"; break;
        case PointerEventKind::Input: s += "(" + text + ")"; break;
        case PointerEventKind::Scroll: s += "(" + FloatToString(scroll) + ")"; break;
        // The key appears as its number, since there is no table of key names here.
        case PointerEventKind::Key: s += "(" + std::to_string(static_cast<int>(key)) + ")"; break;
        // Click, doubleClick, dragStart and dragEnd carry no value and stay a bare name.
        default: break;
    }
    return s;
}

}  // namespace stage
