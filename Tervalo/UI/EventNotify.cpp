/*
 * Passes widget events to UIMessageManager and derives a hold from how long a press lasts. OnPress
 * resets the timer and joins the frame pass, OnFrame counts the time and starts the hold, and the
 * release ends a hold that has started.
 */
#include "Tervalo/UI/EventNotify.h"

#include "Stage/core/FrameClock.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/UI/UIMessageManager.h"

namespace {

UIMessageManager& Router() { return UIMessageManager::GetInstance(); }

}  // namespace

void EventNotify::InstallForwarder() { UIMessageManager::SetForwarding(true); }

void EventNotify::OnFrame() {
    // Most widgets are not pressed: out of the frame pass until a press.
    if (!m_bPress) {
        SetFrameWork(false);
        return;
    }
    stage::SceneNode* node = Node();
    // An inactive node pauses the count without resetting it.
    if (node == nullptr || !node->ActiveSelf()) return;
    m_fHoldTime += stage::FrameClock::GetInstance().DeltaTime();
    if (m_fHoldTime > kHoldSeconds) {
        // Clearing the flag makes the hold start once per press and lets the next frame leave the
        // frame pass. IsPress is therefore false during a hold.
        m_bPress = false;
        OnHold(true);
    }
}

void EventNotify::OnPress(bool down) {
    m_fHoldTime = 0.0f;
    m_bPress = down;
    SetFrameWork(down);
    Router().OnPress(Node(), down);
    // A release after 0.5 s finds no hold started and sends no hold-end.
    if (m_bHold && !down) {
        m_bHold = false;
        OnHold(false);
    }
}

void EventNotify::OnHold(bool bHold) {
    m_bHold = bHold;
    Router().OnHold(Node(), bHold);
}

void EventNotify::OnClick() { Router().OnClick(Node()); }
void EventNotify::OnDoubleClick() { Router().OnDoubleClick(Node()); }
void EventNotify::OnHover(bool over) { Router().OnHover(Node(), over); }
void EventNotify::OnSelect(bool selected) { Router().OnSelect(Node(), selected); }
void EventNotify::OnDrag(const stage::Vector2& delta) { Router().OnDragBegin(Node(), delta); }
// The dragged node goes first, the node that receives it second.
void EventNotify::OnDrop(stage::SceneNode* dragged) { Router().OnDropEnd(dragged, Node()); }
void EventNotify::OnTooltip(bool show) { Router().OnTooltip(Node(), show); }
void EventNotify::OnInput(const std::string& text) { Router().OnInput(Node(), text); }
void EventNotify::OnScroll(float delta) { Router().OnScroll(Node(), delta); }
