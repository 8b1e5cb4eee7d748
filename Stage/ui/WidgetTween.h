#pragma once
// The base of widget tweens. While the component is enabled it moves its
// factor from 0 to 1 (or back) over `duration` seconds, after `delay`
// seconds, on real time when ignoreTimeScale is set (the default: screens
// animate while the game is paused) or on scaled time otherwise. Each step
// eases the factor by `method` (and then by `curve` when it has keys) and
// hands the value to the tween kind, which applies it between from and to.
//
// Styles: Once stops at the end (the component disables itself and the
// finish list runs), Loop starts over, PingPong turns around at each end.
// A duration of 0 jumps to the end in the first step.
//
// Settings: duration, delay, style ("once", "loop", "pingPong"), method
// ("linear", "easeIn", "easeOut", "easeInOut", "bounceIn", "bounceOut"),
// ignoreTimeScale, group, curve ([[t, v], [t, v, in, out], ...]),
// onFinished (calls by name); the kinds add from and to.

#include "Stage/math/KeyedCurve.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/ui/EventList.h"
#include "Stage/ui/UiMethodCall.h"

#include <vector>

namespace stage {

class WidgetTween : public NodeComponent {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;
    void OnEnabled() override;
    void OnFrame() override;

    Style style = Style::Once;
    Method method = Method::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    KeyedCurve curve;

    float TweenFactor() const { return factor_; }
    // Sets the factor and applies it.
    void SetTweenFactor(float f);
    // +1 playing forward, -1 in reverse.
    int Direction() const { return direction_; }

    // Enables the tween in the given direction (from where it is).
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(direction_ < 0); }
    // Back to the start of the current direction; the delay waits again.
    void ResetToBeginning();
    // Applies a factor now.
    void Sample(float factor, bool finished);
    // One step of the given seconds (what a frame does with its delta).
    void Advance(float seconds);

    // The eased value of a factor.
    float Ease(float factor) const;

    EventList<> onFinished;
    std::vector<UiMethodCall> finishCalls;

    // The tween whose finish list is running.
    static WidgetTween* Current();

protected:
    WidgetTween() = default;
    WidgetTween(const WidgetTween&) = default;
    void RegisterMethods(MethodTable& t) override;
    // Applies the eased value (0 at from, 1 at to; may overshoot with bounce).
    virtual void OnUpdate(float value, bool finished) = 0;
    // Begin helpers: start the tween from the start of its forward run.
    void Restart(float newDuration);

private:
    float factor_ = 0.0f;
    int direction_ = 1;
    bool started_ = false;
    float delayLeft_ = 0.0f;
};

}  // namespace stage
