#pragma once
// Callbacks per event kind on one node, for code that wants to hear a
// widget's events without a component class of its own (tests, small
// screens); Get adds the component when the node has none.
//
// Settings: onClick, onDoubleClick, onPress, onRelease — lists of calls by
// name (UiMethodCall).

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/PointerListener.h"
#include "Stage/ui/UiMethodCall.h"

#include <string>
#include <vector>

namespace stage {

class PointerCallbacks : public CopyableComponent<PointerCallbacks>, public PointerListener {
public:
    static PointerCallbacks& Get(SceneNode& node);

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnPointerEvent(const PointerEvent& e) override;

    EventList<> onClick;
    EventList<> onDoubleClick;
    EventList<bool> onPress;
    EventList<bool> onHover;
    EventList<bool> onSelect;
    EventList<> onDragStart;
    EventList<Vector2> onDrag;
    EventList<SceneNode*> onDragOver;
    EventList<SceneNode*> onDragOut;
    EventList<> onDragEnd;
    EventList<SceneNode*> onDrop;
    EventList<bool> onTooltip;
    EventList<std::string> onInput;
    EventList<float> onScroll;
    EventList<KeyCode> onKey;

    std::vector<UiMethodCall> clickCalls;
    std::vector<UiMethodCall> doubleClickCalls;
    std::vector<UiMethodCall> pressCalls;
    std::vector<UiMethodCall> releaseCalls;
};

}  // namespace stage
