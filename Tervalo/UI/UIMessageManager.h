#pragma once
// The widget-event router. Screen controllers register, per widget and
// event kind, handlers here instead of subscribing to the toolkit; the
// widget's forwarding component (EventNotify) calls the dispatch operation
// of the kind, which calls the widget's handlers in the order they were
// added. The tutorial guide also plays events on widgets through the
// dispatch operations. Main thread only; registrations last for the whole run.

#include <functional>
#include <string>
#include <string_view>

#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/UIHandlerMap.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class UIMessageManager : public Singleton, public InstanceHolder<UIMessageManager> {
public:
    using UIMsgClickNotify = UIHandlerMap<>::Handler;
    using UIMsgDragBeginNotify = UIHandlerMap<const stage::Vector2&>::Handler;
    // (dragged widget, drop target)
    using UIMsgDragEndNotify = UIHandlerMap<stage::SceneNode*>::Handler;
    using UIMsgTooltipNotify = UIHandlerMap<bool>::Handler;
    using UIMsgHover = UIHandlerMap<bool>::Handler;
    using UIMsgHoverTips = UIHandlerMap<bool>::Handler;
    using UIMsgPress = UIHandlerMap<bool>::Handler;
    using UIMsgSelect = UIHandlerMap<bool>::Handler;
    using UIMsgDoubleClick = UIHandlerMap<>::Handler;
    using UIMsgInput = UIHandlerMap<const std::string&>::Handler;
    using UIMsgScroll = UIHandlerMap<float>::Handler;
    using UIMsgHoldNotify = UIHandlerMap<bool>::Handler;

    // A widget given handlers carries the forwarding component (EventNotify)
    // once forwarding is on (EventNotify::InstallForwarder, with the game's
    // UI kinds); before that none is added. Off again in tests.
    static void SetForwarding(bool bOn);

    // Takes part in no frame pass.
    UIMessageManager() : Singleton(false) {}

    // Each add ensures the forwarder (a failure is logged, the handler is
    // kept all the same) and appends the handler. A null widget or handler
    // is refused with the kind's failure text.
    void AddClickNotify(stage::SceneNode* obj, UIMsgClickNotify handler);
    void AddDragBeginNotify(stage::SceneNode* obj, UIMsgDragBeginNotify handler);
    void AddDragEndNotify(stage::SceneNode* obj, UIMsgDragEndNotify handler);
    void AddTooltipNotify(stage::SceneNode* obj, UIMsgTooltipNotify handler);
    void AddHoverNotify(stage::SceneNode* obj, UIMsgHover handler);
    void AddHoverTipsNotify(stage::SceneNode* obj, UIMsgHoverTips handler);
    void AddPressNotify(stage::SceneNode* obj, UIMsgPress handler);
    void AddSelectNotify(stage::SceneNode* obj, UIMsgSelect handler);
    void AddDoubleClickNotify(stage::SceneNode* obj, UIMsgDoubleClick handler);
    void AddInputNotify(stage::SceneNode* obj, UIMsgInput handler);
    void AddScrollNotify(stage::SceneNode* obj, UIMsgScroll handler);
    void AddHoldNotify(stage::SceneNode* obj, UIMsgHoldNotify handler);

    // Each remove drops the widget's whole list of the kind.
    void RemoveClickNotify(stage::SceneNode* obj);
    void RemoveDragBeginNotify(stage::SceneNode* obj);
    void RemoveDragEndNotify(stage::SceneNode* obj);
    void RemoveTooltipNotify(stage::SceneNode* obj);
    void RemoveHoverNotify(stage::SceneNode* obj);
    void RemoveHoverTipsNotify(stage::SceneNode* obj);
    void RemovePressNotify(stage::SceneNode* obj);
    void RemoveSelectNotify(stage::SceneNode* obj);
    void RemoveDoubleClickNotify(stage::SceneNode* obj);
    void RemoveInputNotify(stage::SceneNode* obj);
    void RemoveScrollNotify(stage::SceneNode* obj);
    void RemoveHoldNotify(stage::SceneNode* obj);

    // Nothing while CVexaGlobalCfg::bHeadoffUIKit is set.
    void OnClick(stage::SceneNode* obj);
    void OnDragBegin(stage::SceneNode* obj, const stage::Vector2& delta);
    // Routed by the drop target.
    void OnDropEnd(stage::SceneNode* dragged, stage::SceneNode* target);
    void OnTooltip(stage::SceneNode* obj, bool show);
    // The hover handlers when the widget has any; otherwise its hover-tips
    // handlers, and the widget becomes the last hovered one.
    void OnHover(stage::SceneNode* obj, bool isOver);
    // First sends hover-out to the last hovered widget and forgets it, so a
    // tip shown on hover closes on any press.
    void OnPress(stage::SceneNode* obj, bool isDown);
    void OnSelect(stage::SceneNode* obj, bool selected);
    void OnDoubleClick(stage::SceneNode* obj);
    void OnInput(stage::SceneNode* obj, const std::string& text);
    void OnScroll(stage::SceneNode* obj, float delta);
    void OnHold(stage::SceneNode* obj, bool isHeld);
    // Widget events as if the user had made them, by the event's word (the
    // tutorial guide drives screens so): "Click"/"click", "Press"/"press"
    // and "Hover"/"hover" with the flag; "Drag"/"drag" begins a drag of
    // (0, 0), "Drop"/"drop" drops the source on the target; any other word
    // does nothing.
    void SimulationButtonEventFromGameObject(stage::SceneNode* obj, const std::string& strType, bool bFlag);
    void SimulationButtonDragEventFromGameObject(stage::SceneNode* source, stage::SceneNode* target,
                                                 const std::string& strType);

    // The last widget hovered without hover handlers; null when none.
    stage::SceneNode* LastObj() const { return lastObj.Get(); }

private:
    template <class Map>
    void Add(Map& map, stage::SceneNode* obj, typename Map::Handler handler, std::string_view failure,
             bool noteTwice);
    template <class Map>
    static void Remove(Map& map, stage::SceneNode* obj);
    template <class Map, class... Args>
    static void Dispatch(const Map& map, stage::SceneNode* obj, Args&&... args);

    UIHandlerMap<> m_click;
    UIHandlerMap<const stage::Vector2&> m_dragBegin;
    UIHandlerMap<stage::SceneNode*> m_dragkEnd;
    UIHandlerMap<bool> m_Tooltip;
    UIHandlerMap<bool> m_Hover;
    UIHandlerMap<bool> m_HoverTips;
    UIHandlerMap<bool> m_Press;
    UIHandlerMap<bool> m_Select;
    UIHandlerMap<> m_DClick;
    UIHandlerMap<const std::string&> m_Input;
    UIHandlerMap<float> m_Scroll;
    UIHandlerMap<bool> m_Hold;
    stage::NodeRef lastObj;
};
