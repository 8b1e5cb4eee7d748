/*
 * Keeps handlers per widget and event kind and calls them when an event is reported. The Add and
 * Remove methods go through shared templates to one UIHandlerMap per kind, keyed by the widget's
 * CreationIndex, and the On methods look up the same key. Nothing is dispatched while
 * CVexaGlobalCfg::bHeadoffUIKit is set. OnHover and OnPress share lastObj, through which a press
 * ends the hover tips still showing. The Simulation methods turn event names into calls of the
 * same On methods.
 */
#include "Tervalo/UI/UIMessageManager.h"

#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/EventNotify.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

bool& Forwarding() {
    static bool bOn = false;
    return bOn;
}

// False when the forwarding component could not be added.
bool EnsureForwarder(stage::SceneNode& obj) {
    // With forwarding off no component is needed, so this counts as success. With it on, an
    // EventNotify already there is reused, so a widget with several handlers does not get a second
    // one from here.
    if (!Forwarding()) return true;
    return obj.GetComponent<EventNotify>() != nullptr || obj.AddComponent<EventNotify>() != nullptr;
}

// Click and hold take a second handler silently; every other kind notes it
// (with the click wording, as the game always has).
constexpr bool kNote = true;
constexpr bool kSilent = false;

}  // namespace

void UIMessageManager::SetForwarding(bool bOn) {
    // Only switching on needs a reset, since off is the starting state.
    if (bOn) ResetRegistry::Register([] { Forwarding() = false; });
    Forwarding() = bOn;
}

// A null widget or an empty handler logs the failure text and registers nothing. The handler type
// is taken from the map, so a handler of another kind's signature does not slip in unnoticed.
template <class Map>
void UIMessageManager::Add(Map& map, stage::SceneNode* obj, typename Map::Handler handler, std::string_view failure,
                           bool noteTwice) {
    if (obj == nullptr || !handler) {
        DebugCustom::LogError(failure);
        return;
    }
    // A missing forwarder is logged, but the handler is still stored, so events reported straight
    // to the On methods reach it.
    if (!EnsureForwarder(*obj)) DebugCustom::LogError(failure);
    // Append must stay on the left of the condition: with noteTwice first, the silent kinds would
    // skip it and their handlers would never be stored.
    if (map.Append(obj->CreationIndex(), std::move(handler)) && noteTwice) {
        DebugCustom::Log("already register click event on" + obj->Name());
    }
}

// Drops the widget's whole list of this kind, not a single handler. An EventNotify added earlier
// stays on the widget.
template <class Map>
void UIMessageManager::Remove(Map& map, stage::SceneNode* obj) {
    if (obj != nullptr) map.Remove(obj->CreationIndex());
}

// Ignores whether a handler was found. OnHover needs that answer and therefore calls the map
// itself.
template <class Map, class... Args>
void UIMessageManager::Dispatch(const Map& map, stage::SceneNode* obj, Args&&... args) {
    if (CVexaGlobalCfg::bHeadoffUIKit || obj == nullptr) return;
    map.Dispatch(obj->CreationIndex(), obj, std::forward<Args>(args)...);
}

// ---- registration

void UIMessageManager::AddClickNotify(stage::SceneNode* obj, UIMsgClickNotify handler) {
    Add(m_click, obj, std::move(handler), "failed to add click event", kSilent);
}
void UIMessageManager::AddDragBeginNotify(stage::SceneNode* obj, UIMsgDragBeginNotify handler) {
    Add(m_dragBegin, obj, std::move(handler), "failed to add drag begin  event", kNote);
}
void UIMessageManager::AddDragEndNotify(stage::SceneNode* obj, UIMsgDragEndNotify handler) {
    // Stored under the widget that receives the drop, not the one being dragged; OnDropEnd looks
    // it up by its target.
    Add(m_dragkEnd, obj, std::move(handler), "failed to add drag end  event", kNote);
}
void UIMessageManager::AddTooltipNotify(stage::SceneNode* obj, UIMsgTooltipNotify handler) {
    Add(m_Tooltip, obj, std::move(handler), "failed to add tool tips  event", kNote);
}
void UIMessageManager::AddHoverNotify(stage::SceneNode* obj, UIMsgHover handler) {
    Add(m_Hover, obj, std::move(handler), "failed to add hover  event", kNote);
}
void UIMessageManager::AddHoverTipsNotify(stage::SceneNode* obj, UIMsgHoverTips handler) {
    // These handlers run only for a widget that has no plain hover handler; see OnHover.
    Add(m_HoverTips, obj, std::move(handler), "failed to add tips hover  event", kNote);
}
void UIMessageManager::AddPressNotify(stage::SceneNode* obj, UIMsgPress handler) {
    Add(m_Press, obj, std::move(handler), "failed to add press  event", kNote);
}
void UIMessageManager::AddSelectNotify(stage::SceneNode* obj, UIMsgSelect handler) {
    Add(m_Select, obj, std::move(handler), "failed to add select event", kNote);
}
void UIMessageManager::AddDoubleClickNotify(stage::SceneNode* obj, UIMsgDoubleClick handler) {
    Add(m_DClick, obj, std::move(handler), "failed to add double click event", kNote);
}
void UIMessageManager::AddInputNotify(stage::SceneNode* obj, UIMsgInput handler) {
    Add(m_Input, obj, std::move(handler), "failed to add input  event", kNote);
}
void UIMessageManager::AddScrollNotify(stage::SceneNode* obj, UIMsgScroll handler) {
    Add(m_Scroll, obj, std::move(handler), "failed to add scroll event", kNote);
}
void UIMessageManager::AddHoldNotify(stage::SceneNode* obj, UIMsgHoldNotify handler) {
    // The hold kind has always reported its failure with the click text.
    Add(m_Hold, obj, std::move(handler), "failed to add click event", kSilent);
}

// The key is read from the widget, so removal has to happen while the widget still exists.
// Removing during a dispatch does not stop the handlers of the event under way, because the walk
// runs over a copy.
void UIMessageManager::RemoveClickNotify(stage::SceneNode* obj) { Remove(m_click, obj); }
void UIMessageManager::RemoveDragBeginNotify(stage::SceneNode* obj) { Remove(m_dragBegin, obj); }
void UIMessageManager::RemoveDragEndNotify(stage::SceneNode* obj) { Remove(m_dragkEnd, obj); }
void UIMessageManager::RemoveTooltipNotify(stage::SceneNode* obj) { Remove(m_Tooltip, obj); }
void UIMessageManager::RemoveHoverNotify(stage::SceneNode* obj) { Remove(m_Hover, obj); }
void UIMessageManager::RemoveHoverTipsNotify(stage::SceneNode* obj) { Remove(m_HoverTips, obj); }
void UIMessageManager::RemovePressNotify(stage::SceneNode* obj) { Remove(m_Press, obj); }
void UIMessageManager::RemoveSelectNotify(stage::SceneNode* obj) { Remove(m_Select, obj); }
void UIMessageManager::RemoveDoubleClickNotify(stage::SceneNode* obj) { Remove(m_DClick, obj); }
void UIMessageManager::RemoveInputNotify(stage::SceneNode* obj) { Remove(m_Input, obj); }
void UIMessageManager::RemoveScrollNotify(stage::SceneNode* obj) { Remove(m_Scroll, obj); }
void UIMessageManager::RemoveHoldNotify(stage::SceneNode* obj) { Remove(m_Hold, obj); }

// ---- dispatch

void UIMessageManager::OnClick(stage::SceneNode* obj) { Dispatch(m_click, obj); }
void UIMessageManager::OnDragBegin(stage::SceneNode* obj, const stage::Vector2& delta) {
    Dispatch(m_dragBegin, obj, delta);
}
void UIMessageManager::OnTooltip(stage::SceneNode* obj, bool show) { Dispatch(m_Tooltip, obj, show); }
void UIMessageManager::OnSelect(stage::SceneNode* obj, bool selected) { Dispatch(m_Select, obj, selected); }
void UIMessageManager::OnDoubleClick(stage::SceneNode* obj) { Dispatch(m_DClick, obj); }
void UIMessageManager::OnInput(stage::SceneNode* obj, const std::string& text) { Dispatch(m_Input, obj, text); }
void UIMessageManager::OnScroll(stage::SceneNode* obj, float delta) { Dispatch(m_Scroll, obj, delta); }
void UIMessageManager::OnHold(stage::SceneNode* obj, bool isHeld) { Dispatch(m_Hold, obj, isHeld); }

// Dropping A on B calls the handlers registered on B with A first and B second. Only the target is
// checked for null; the dragged widget is passed on as it is.
void UIMessageManager::OnDropEnd(stage::SceneNode* dragged, stage::SceneNode* target) {
    if (CVexaGlobalCfg::bHeadoffUIKit || target == nullptr) return;
    m_dragkEnd.Dispatch(target->CreationIndex(), dragged, target);
}

void UIMessageManager::OnHover(stage::SceneNode* obj, bool isOver) {
    if (CVexaGlobalCfg::bHeadoffUIKit || obj == nullptr) return;
    // A plain hover handler takes the event for itself: the tip handlers are not called and
    // lastObj stays as it was.
    if (m_Hover.Dispatch(obj->CreationIndex(), obj, isOver)) return;
    m_HoverTips.Dispatch(obj->CreationIndex(), obj, isOver);
    // Remembered on hover-out as well as hover-in, and even when no tip handler was found.
    lastObj = stage::NodeRef(obj);
}

void UIMessageManager::OnPress(stage::SceneNode* obj, bool isDown) {
    // The widget is not checked for null here: such a press still ends the remembered hover, and
    // Dispatch then drops the press itself.
    if (CVexaGlobalCfg::bHeadoffUIKit) return;
    // With A remembered from a hover, pressing B first sends A a hover-out and then B its press.
    // The release that follows finds nothing remembered unless another hover came between.
    if (stage::SceneNode* last = lastObj.Get()) {
        // Forgotten before the hover-out, so a tip handler that presses
        // does not send it again.
        lastObj.Reset();
        OnHover(last, false);
        lastObj.Reset();  // the hover-out remembered it once more
    }
    Dispatch(m_Press, obj, isDown);
}

void UIMessageManager::SimulationButtonEventFromGameObject(stage::SceneNode* obj, const std::string& strType,
                                                           bool bFlag) {
    // Only the two spellings listed for each event match, so "CLICK" does nothing. The flag is the
    // pressed or hovering state, and a click ignores it.
    if (strType == "Click" || strType == "click") {
        OnClick(obj);
    } else if (strType == "Press" || strType == "press") {
        OnPress(obj, bFlag);
    } else if (strType == "Hover" || strType == "hover") {
        OnHover(obj, bFlag);
    }
}

void UIMessageManager::SimulationButtonDragEventFromGameObject(stage::SceneNode* source, stage::SceneNode* target,
                                                               const std::string& strType) {
    if (strType == "Drag" || strType == "drag") {
        // There is no real movement to report, so the handlers get a zero delta; the target plays
        // no part until the drop.
        OnDragBegin(source, stage::Vector2(0.0f, 0.0f));
    } else if (strType == "Drop" || strType == "drop") {
        OnDropEnd(source, target);
    }
}
