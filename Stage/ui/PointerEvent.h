#pragma once
// One pointer or keyboard event as the router delivers it to a node.

#include "Stage/input/InputState.h"
#include "Stage/math/Vectors.h"

#include <string>

namespace stage {

class SceneNode;
class UiCamera;

enum class PointerEventKind {
    Click,
    DoubleClick,
    Press,        // flag: down (true) or up (false)
    Hover,        // flag: over (true) or out (false)
    Select,       // flag: selected or deselected
    DragStart,
    Drag,         // delta: screen pixels moved since the last drag event
    DragOver,     // other: the dragged node, now over this one
    DragOut,      // other: the dragged node, no longer over this one
    DragEnd,
    Drop,         // other: the dragged node, released over this one
    Tooltip,      // flag: show or hide
    Input,        // text: typed text
    Scroll,       // scroll: wheel delta
    Key,          // key: a navigation or editing key went down
};

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Click;
    bool flag = false;
    Vector2 delta{0.0f};
    float scroll = 0.0f;
    std::string text;
    SceneNode* other = nullptr;
    KeyCode key = KeyCode::None;
    // Where the event happened, when it came from a pointer: -1 is the
    // mouse, 0 and up are touches. Simulated events have no position.
    int pointerId = -1;
    bool hasPosition = false;
    Vector2 screenPosition{0.0f};
    UiCamera* camera = nullptr;

    static PointerEvent Make(PointerEventKind kind) {
        PointerEvent e;
        e.kind = kind;
        return e;
    }
    static PointerEvent WithFlag(PointerEventKind kind, bool flag) {
        PointerEvent e = Make(kind);
        e.flag = flag;
        return e;
    }
    static PointerEvent DragBy(const Vector2& delta) {
        PointerEvent e = Make(PointerEventKind::Drag);
        e.delta = delta;
        return e;
    }
    static PointerEvent DropOf(SceneNode* dragged) {
        PointerEvent e = Make(PointerEventKind::Drop);
        e.other = dragged;
        return e;
    }
    static PointerEvent Typed(std::string text) {
        PointerEvent e = Make(PointerEventKind::Input);
        e.text = std::move(text);
        return e;
    }
    static PointerEvent ScrollBy(float delta) {
        PointerEvent e = Make(PointerEventKind::Scroll);
        e.scroll = delta;
        return e;
    }
    static PointerEvent KeyDown(KeyCode k) {
        PointerEvent e = Make(PointerEventKind::Key);
        e.key = k;
        return e;
    }

    // "click", "press", ... for logs and test records.
    static const char* KindName(PointerEventKind kind);
    // "press(true)", "drag(3,-1)", "drop(Icon)", "input(abc)".
    std::string Describe() const;
};

}  // namespace stage
