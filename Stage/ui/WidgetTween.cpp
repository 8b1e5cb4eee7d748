/*
 * Runs the clock of a tween: each frame's time step goes through Advance, which uses up the delay,
 * moves the factor, and wraps, turns or ends it by style. Sample then eases the factor and passes
 * it to OnUpdate, which the derived kind implements. The factor, direction and started flag are
 * shared by the playback calls, so a Play call continues from wherever the factor stands. Finish
 * callbacks run last, after the component has been disabled.
 */
#include "Stage/ui/WidgetTween.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/tween/EaseCurve.h"
#include "Stage/ui/UiSettings.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

WidgetTween* g_current = nullptr;
constexpr float kPi = 3.14159265358979f;
// The bounces of the value tweens' ease table.
constexpr int kInBounce = 23;
constexpr int kOutBounce = 24;

}  // namespace

WidgetTween* WidgetTween::Current() { return g_current; }

void WidgetTween::ReadSettings(const SettingsReader& s) {
    duration = std::max(0.0f, s.GetFloat("duration", duration));
    delay = std::max(0.0f, s.GetFloat("delay", delay));
    style = uisettings::Choice(s, "style", style,
                               {{"once", Style::Once}, {"loop", Style::Loop}, {"pingPong", Style::PingPong}});
    method = uisettings::Choice(s, "method", method,
                                {{"linear", Method::Linear},
                                 {"easeIn", Method::EaseIn},
                                 {"easeOut", Method::EaseOut},
                                 {"easeInOut", Method::EaseInOut},
                                 {"bounceIn", Method::BounceIn},
                                 {"bounceOut", Method::BounceOut}});
    ignoreTimeScale = s.GetBool("ignoreTimeScale", ignoreTimeScale);
    tweenGroup = s.GetInt("group", tweenGroup);
    // A missing curve setting keeps the present curve silently; only one that is there but
    // unreadable is logged.
    if (const nlohmann::json* c = s.Raw("curve"); c && !uisettings::ReadCurve(*c, curve)) {
        spdlog::error("{}: curve is not a list of [t, v] or [t, v, in, out]; ignored", s.Context());
    }
    finishCalls = UiMethodCall::ReadListFor(s, "onFinished", *this);
}

void WidgetTween::VisitReferences(ReferenceVisitor& v) { UiMethodCall::VisitAll(finishCalls, v); }

void WidgetTween::RegisterMethods(MethodTable& t) {
    t.Add("PlayForward", [this] { PlayForward(); });
    t.Add("PlayReverse", [this] { PlayReverse(); });
    t.Add("Toggle", [this] { Toggle(); });
    t.Add("ResetToBeginning", [this] { ResetToBeginning(); });
}

// Clearing the flag makes the next Advance load the full delay again.
void WidgetTween::OnEnabled() { started_ = false; }

void WidgetTween::OnFrame() {
    World* w = GetWorld();
    if (!w) return;
    const FrameClock& c = w->Clock();
    Advance(ignoreTimeScale ? c.UnscaledDeltaTime() : c.DeltaTime());
}

// At factor 0.5, EaseIn gives 1 - sin(45 degrees), about 0.29, and EaseOut about 0.71.
float WidgetTween::Ease(float f) const {
    float v = f;
    switch (method) {
        case Method::Linear: break;
        case Method::EaseIn: v = 1.0f - std::sin(0.5f * kPi * (1.0f - f)); break;
        case Method::EaseOut: v = std::sin(0.5f * kPi * f); break;
        case Method::EaseInOut: v = 0.5f - 0.5f * std::cos(kPi * f); break;
        case Method::BounceIn: v = EaseCurve::Evaluate(kInBounce, f); break;
        case Method::BounceOut: v = EaseCurve::Evaluate(kOutBounce, f); break;
    }
    // The curve is read at the method's result, not at the raw factor, so the two easings stack.
    if (!curve.Keys().empty()) v = curve.Evaluate(v);
    return v;
}

void WidgetTween::Sample(float factor, bool finished) {
    factor = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(Ease(factor), finished);
}

// Passes finished as false even at 1 and leaves the component enabled or disabled as it was; the
// finish list does not run from here.
void WidgetTween::SetTweenFactor(float f) {
    factor_ = std::clamp(f, 0.0f, 1.0f);
    Sample(factor_, false);
}

void WidgetTween::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    SetEnabled(true);
}

void WidgetTween::ResetToBeginning() {
    started_ = false;
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void WidgetTween::Restart(float newDuration) {
    duration = std::max(0.0f, newDuration);
    direction_ = 1;
    started_ = false;
    factor_ = 0.0f;
    if (duration <= 0.0f) {
        // Nothing to animate: the end state at once.
        factor_ = 1.0f;
        Sample(1.0f, true);
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
}

void WidgetTween::Advance(float seconds) {
    // Written as a negated comparison so that NaN is caught along with negative steps; either
    // would otherwise spoil the factor for later frames.
    if (!(seconds >= 0.0f) || !std::isfinite(seconds)) seconds = 0.0f;
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
    // With 0.3 s of delay left and a step of 0.5 s, the remainder is -0.2, so the tween advances
    // by 0.2 s in this same step.
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 0.0f) return;
        // Time past the end of the delay counts toward the tween.
        seconds = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    const float perSecond = duration > 0.0f ? 1.0f / duration : 1000.0f;
    factor_ += perSecond * seconds * static_cast<float>(direction_);
    if (duration <= 0.0f) factor_ = direction_ > 0 ? 1.0f : 0.0f;

    if (style == Style::Loop) {
        // Subtracting the floor keeps the overshoot in both directions: 1.25 becomes 0.25, and
        // -0.25 becomes 0.75. Exactly 1 is left alone, so the end value can be shown.
        if (factor_ > 1.0f) factor_ -= std::floor(factor_);
        else if (factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // The overshoot is reflected: 1.25 turns into 0.75 and the direction flips, which
            // keeps the speed even across the turn.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            direction_ = -direction_;
        }
    }
    // The direction has to match the end reached; a forward tween still standing at 0 is at an end
    // too, but has not finished.
    const bool done = style == Style::Once && (factor_ >= 1.0f || factor_ <= 0.0f) &&
                      ((direction_ > 0 && factor_ >= 1.0f) || (direction_ < 0 && factor_ <= 0.0f));
    if (!done) {
        Sample(factor_, false);
        return;
    }
    factor_ = std::clamp(factor_, 0.0f, 1.0f);
    Sample(factor_, true);
    // Disabled before the callbacks run, so a callback that plays this tween again leaves it
    // enabled.
    SetEnabled(false);
    // A callback may drive another tween to its end, which sets the pointer for itself; restoring
    // the saved value makes Current right again for the outer list.
    WidgetTween* saved = g_current;
    g_current = this;
    onFinished.Invoke();
    UiMethodCall::CallAll(finishCalls);
    g_current = saved;
}

}  // namespace stage
