/*
 * Drives a button's look and its click calls from pointer events. The handlers pick a State, and
 * Apply turns it into a colour and a sprite on the tween target, which is the button's own node
 * unless a target is set. If no normal colour was given, TakeDefaults must read the widget's
 * colour before Apply paints over it, so both lifecycle hooks and SetEnabledState call it first.
 * While the button is disabled, clicks, presses and drags change nothing, though hovering is still
 * recorded.
 */
#include "Stage/ui/PushButton.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/Widget.h"

namespace stage {

namespace {
PushButton* g_current = nullptr;
}

PushButton* PushButton::Current() { return g_current; }

void PushButton::ReadSettings(const SettingsReader& s) {
    isEnabled_ = s.GetBool("enabled", isEnabled_);
    if (s.Has("target")) target_ = s.GetNodeRef("target");
    if (s.Has("normalColour")) SetNormalColour(s.GetColour("normalColour"));
    hoverColour = s.GetColour("hoverColour", hoverColour);
    pressedColour = s.GetColour("pressedColour", pressedColour);
    disabledColour = s.GetColour("disabledColour", disabledColour);
    duration = s.GetFloat("duration", duration);
    normalSprite = s.GetString("normalSprite", normalSprite);
    hoverSprite = s.GetString("hoverSprite", hoverSprite);
    pressedSprite = s.GetString("pressedSprite", pressedSprite);
    disabledSprite = s.GetString("disabledSprite", disabledSprite);
    clickCalls = UiMethodCall::ReadListFor(s, "onClick", *this);
}

void PushButton::VisitReferences(ReferenceVisitor& v) {
    v.Visit(target_);
    UiMethodCall::VisitAll(clickCalls, v);
}

void PushButton::RegisterMethods(MethodTable& t) {
    // Only these three exact spellings disable the button; other text, such as "on" or "1",
    // enables it.
    t.Add("SetEnabled", [this](const std::string& a) { SetEnabledState(a != "false" && a != "False" && a != "0"); });
}

SceneNode* PushButton::TweenTarget() const {
    if (SceneNode* t = target_.Get()) return t;
    return Node();
}

void PushButton::TakeDefaults() {
    if (normalSet_) return;
    SceneNode* t = TweenTarget();
    // Without a target normalSet_ stays false, so a later call tries again.
    if (!t) return;
    if (const Widget* w = t->GetComponent<Widget>()) normal_ = w->GetColour();
    if (normalSprite.empty()) {
        if (const ImageSprite* sp = t->GetComponent<ImageSprite>()) normalSprite = sp->SpriteName();
    }
    normalSet_ = true;
}

void PushButton::OnCreated() {
    TakeDefaults();
    SetEnabledState(isEnabled_);
}

void PushButton::OnEnabled() {
    TakeDefaults();
    // Hover from before is dropped: a button switched back on counts as unhovered until OnHover
    // says otherwise.
    hovered_ = false;
    state_ = isEnabled_ ? State::Normal : State::Disabled;
    Apply();
}

void PushButton::SetNormalColour(const Colour& c) {
    normal_ = c;
    normalSet_ = true;
    if (state_ == State::Normal) Apply();
}

void PushButton::SetEnabledState(bool enabled) {
    TakeDefaults();
    isEnabled_ = enabled;
    if (SceneNode* n = Node()) {
        for (UiCollider* c : n->GetComponents<UiCollider>()) c->SetEnabled(enabled);
    }
    state_ = enabled ? (hovered_ ? State::Hover : State::Normal) : State::Disabled;
    Apply();
}

void PushButton::SetState(State s) {
    state_ = s;
    Apply();
}

void PushButton::Apply() {
    SceneNode* t = TweenTarget();
    if (!t) return;
    const Colour* colour = &normal_;
    const SharedText* sprite = &normalSprite;
    switch (state_) {
        case State::Hover: colour = &hoverColour; sprite = &hoverSprite; break;
        case State::Pressed: colour = &pressedColour; sprite = &pressedSprite; break;
        case State::Disabled: colour = &disabledColour; sprite = &disabledSprite; break;
        case State::Normal: break;
    }
    for (Widget* w : t->GetComponents<Widget>()) w->SetColour(*colour);
    if (ImageSprite* sp = t->GetComponent<ImageSprite>()) {
        // An empty sprite name for the state falls back to normalSprite; if that is empty too, the
        // sprite stays as it is.
        const std::string& name = sprite->empty() ? normalSprite.Str() : sprite->Str();
        if (!name.empty()) sp->SetSpriteName(name);
    }
}

void PushButton::OnClick() {
    if (!isEnabled_) return;
    // Saved and put back so clicks can nest: if a handler of button A clicks button B, Current()
    // is B meanwhile and A again afterwards.
    PushButton* saved = g_current;
    g_current = this;
    onClick.Invoke();
    UiMethodCall::CallAll(clickCalls);
    g_current = saved;
}

void PushButton::OnHover(bool over) {
    // Recorded even while disabled, so enabling the button under the pointer goes straight to the
    // hover look.
    hovered_ = over;
    if (!isEnabled_) return;
    SetState(over ? State::Hover : State::Normal);
}

void PushButton::OnPress(bool down) {
    if (!isEnabled_) return;
    SetState(down ? State::Pressed : (hovered_ ? State::Hover : State::Normal));
}

void PushButton::OnDragOver(SceneNode*) {
    if (isEnabled_) SetState(State::Pressed);
}

void PushButton::OnDragOut(SceneNode*) {
    if (isEnabled_) SetState(State::Normal);
}

}  // namespace stage
