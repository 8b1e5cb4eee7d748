#pragma once
// The bridge from the widget toolkit to the widget-event router: the
// router's deliveries to this node (click, double click, press, hover,
// select, drag, drop, tooltip, input, scroll) are handed on to
// UIMessageManager at once. It adds the hold: a press that has lasted more
// than 0.8 s of scaled frame time while the node is active, ended by one
// hold-end right after the release. Drag start, drag over, drag out, drag
// end and keys have no forward. Typed texts, passwords among them, pass
// through unlogged.

#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/PointerListener.h"

class EventNotify : public stage::CopyableComponent<EventNotify>, public stage::PointerListener {
public:
    static constexpr float kHoldSeconds = 0.8f;

    // Turns the router's forwarding on: a widget given handlers gets an
    // EventNotify unless it has one.
    static void InstallForwarder();

    void OnFrame() override;

    void OnClick() override;
    void OnDoubleClick() override;
    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnSelect(bool selected) override;
    void OnDrag(const stage::Vector2& delta) override;
    void OnDrop(stage::SceneNode* dragged) override;
    void OnTooltip(bool show) override;
    void OnInput(const std::string& text) override;
    void OnScroll(float delta) override;

    void OnHold(bool bHold);

    float HoldTime() const { return m_fHoldTime; }
    bool IsPress() const { return m_bPress; }
    bool IsHold() const { return m_bHold; }

private:
    float m_fHoldTime = 0.0f;
    bool m_bPress = false;
    bool m_bHold = false;
};
