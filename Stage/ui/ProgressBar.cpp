/*
 * Holds a value between 0 and 1 and draws it on a foreground widget and a thumb. Values from
 * settings and SetValue both pass through Snapped; SetValue then redraws through ForceUpdate and
 * runs the change calls, while settings are stored silently and drawn by OnCreated. Widgets are
 * held as node references and looked up at each redraw, so a missing one is simply skipped.
 */
#include "Stage/ui/ProgressBar.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/UiSettings.h"
#include "Stage/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {
ProgressBar* g_current = nullptr;
}

ProgressBar* ProgressBar::Current() { return g_current; }

void ProgressBar::ReadSettings(const SettingsReader& s) {
    steps_ = std::max(0, s.GetInt("numberOfSteps", steps_));
    direction_ = uisettings::Choice(s, "fillDirection", direction_,
                                    {{"leftToRight", FillDirection::LeftToRight},
                                     {"rightToLeft", FillDirection::RightToLeft},
                                     {"bottomToTop", FillDirection::BottomToTop},
                                     {"topToBottom", FillDirection::TopToBottom}});
    if (s.Has("foreground")) foreground_ = s.GetNodeRef("foreground");
    if (s.Has("background")) background_ = s.GetNodeRef("background");
    if (s.Has("thumb")) thumb_ = s.GetNodeRef("thumb");
    // Read after numberOfSteps, because Snapped rounds to the step count in force.
    if (s.Has("value")) value_ = Snapped(s.GetFloat("value", value_));
    changeCalls = UiMethodCall::ReadListFor(s, "onChange", *this);
}

void ProgressBar::VisitReferences(ReferenceVisitor& v) {
    v.Visit(foreground_);
    v.Visit(background_);
    v.Visit(thumb_);
    UiMethodCall::VisitAll(changeCalls, v);
}

void ProgressBar::OnCreated() { ForceUpdate(); }

float ProgressBar::Snapped(float v) const {
    // NaN would pass through clamp, so it becomes 0 first; infinities become 0 as well.
    if (!std::isfinite(v)) v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    if (steps_ > 1) {
        // Steps count both ends, so n steps leave n - 1 gaps: with 5 steps, 0.3 * 4 = 1.2 rounds
        // to 1 and gives 0.25. With 0 or 1 the value stays continuous, which also avoids dividing
        // by zero.
        const float n = static_cast<float>(steps_ - 1);
        v = std::nearbyint(v * n) / n;
    }
    return v;
}

void ProgressBar::SetValue(float v) {
    v = Snapped(v);
    if (v == value_) return;
    value_ = v;
    // The bar is redrawn before the change calls, so they find it showing the new value.
    ForceUpdate();
    ProgressBar* saved = g_current;
    g_current = this;
    onChange.Invoke();
    UiMethodCall::CallAll(changeCalls);
    g_current = saved;
}

void ProgressBar::SetNumberOfSteps(int n) {
    steps_ = std::max(0, n);
    // Snaps the present value to the new steps; the change calls run only if that moves it.
    SetValue(value_);
}

void ProgressBar::SetFillDirection(FillDirection d) {
    direction_ = d;
    ForceUpdate();
}

Widget* ProgressBar::Foreground() const {
    SceneNode* n = foreground_.Get();
    return n ? n->GetComponent<Widget>() : nullptr;
}

Widget* ProgressBar::Background() const {
    SceneNode* n = background_.Get();
    return n ? n->GetComponent<Widget>() : nullptr;
}

void ProgressBar::SetForeground(Widget* w) {
    foreground_ = NodeRef(w ? w->Node() : nullptr);
    ForceUpdate();
}

void ProgressBar::SetBackground(Widget* w) {
    background_ = NodeRef(w ? w->Node() : nullptr);
    ForceUpdate();
}

void ProgressBar::ForceUpdate() {
    const float v = value_;
    if (Widget* fg = Foreground()) {
        auto* sprite = dynamic_cast<ImageSprite*>(fg);
        if (sprite && sprite->GetType() == ImageSprite::Type::Filled) {
            sprite->SetFillAmount(v);
            // A filled sprite takes the plain amount and is told to fill from the other end; other
            // widgets get a cut region instead, such as 0.75 to 1 across for 0.25 from right to
            // left.
            sprite->SetInvert(IsInverted());
        } else {
            switch (direction_) {
                case FillDirection::LeftToRight: fg->SetDrawRegion({0.0f, 0.0f, v, 1.0f}); break;
                case FillDirection::RightToLeft: fg->SetDrawRegion({1.0f - v, 0.0f, 1.0f, 1.0f}); break;
                case FillDirection::BottomToTop: fg->SetDrawRegion({0.0f, 0.0f, 1.0f, v}); break;
                case FillDirection::TopToBottom: fg->SetDrawRegion({0.0f, 1.0f - v, 1.0f, 1.0f}); break;
            }
        }
    }
    SceneNode* thumb = thumb_.Get();
    const Widget* along = Background() ? Background() : Foreground();
    if (thumb && along) {
        const auto c = along->WorldCorners();  // bl, tl, tr, br
        // The track runs from left to right or bottom to top, so inverted directions count from
        // its far end: 0.25 from top to bottom puts the thumb at 0.75.
        const float t = IsInverted() ? 1.0f - v : v;
        Vector3 from, to;
        if (IsHorizontal()) {
            // Averaging two corners gives the middle of an edge, which keeps the thumb on the
            // centre line even when the widget is rotated.
            from = (c[0] + c[1]) * 0.5f;
            to = (c[2] + c[3]) * 0.5f;
        } else {
            from = (c[0] + c[3]) * 0.5f;
            to = (c[1] + c[2]) * 0.5f;
        }
        thumb->GetPlacement().SetWorldPosition(vec::LerpUnclamped(from, to, t));
    }
}

}  // namespace stage
