/*
 * Starts a clip on a target animation when the chosen pointer or enable event arrives, or when
 * Play is called directly or by name. The event handlers only compare the trigger setting and hand
 * a direction to Play, which resolves the target, starts the clip through ActiveAnimation and adds
 * a callback for its end. That callback leads to Finished, which runs the listeners and then the
 * calls from settings, with this trigger published as Current meanwhile.
 */
#include "Stage/ui/PlayAnimationTrigger.h"

#include "Stage/core/MethodTable.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/UiSettings.h"

#include <spdlog/spdlog.h>

namespace stage {

namespace {
// Null except while a finish list is running; Finished is the one place that sets it.
PlayAnimationTrigger* g_current = nullptr;
}

PlayAnimationTrigger* PlayAnimationTrigger::Current() { return g_current; }

void PlayAnimationTrigger::ReadSettings(const SettingsReader& s) {
    // Without the key the target held before stays, and if there was none Target falls back to
    // this node.
    if (s.Has("target")) target_ = s.GetComponentRef<WidgetAnimation>("target");
    clipName = s.GetString("clip", clipName);
    trigger = uisettings::Choice(s, "trigger", trigger,
                                 {{"onClick", Trigger::OnClick},
                                  {"onHover", Trigger::OnHover},
                                  {"onPress", Trigger::OnPress},
                                  {"onRelease", Trigger::OnRelease},
                                  {"onDoubleClick", Trigger::OnDoubleClick},
                                  {"onSelect", Trigger::OnSelect},
                                  {"onActivate", Trigger::OnActivate},
                                  {"manual", Trigger::Manual}});
    playDirection = uisettings::Choice(s, "playDirection", playDirection,
                                       {{"forward", ActiveAnimation::Direction::Forward},
                                        {"reverse", ActiveAnimation::Direction::Reverse},
                                        {"toggle", ActiveAnimation::Direction::Toggle}});
    resetOnPlay = s.GetBool("resetOnPlay", resetOnPlay);
    ifDisabledOnPlay = uisettings::Choice(s, "ifDisabledOnPlay", ifDisabledOnPlay,
                                          {{"doNothing", ActiveAnimation::EnableCondition::DoNothing},
                                           {"enableThenPlay", ActiveAnimation::EnableCondition::EnableThenPlay}});
    disableWhenFinished =
        uisettings::Choice(s, "disableWhenFinished", disableWhenFinished,
                           {{"doNotDisable", ActiveAnimation::DisableCondition::DoNotDisable},
                            {"disableAfterForward", ActiveAnimation::DisableCondition::DisableAfterForward},
                            {"disableAfterReverse", ActiveAnimation::DisableCondition::DisableAfterReverse}});
    // Replaces the list on each reading, unlike the values above, which are passed in as their own
    // defaults.
    finishCalls = UiMethodCall::ReadListFor(s, "onFinished", *this);
}

void PlayAnimationTrigger::VisitReferences(ReferenceVisitor& v) {
    v.Visit(target_);
    UiMethodCall::VisitAll(finishCalls, v);
}

void PlayAnimationTrigger::RegisterMethods(MethodTable& t) {
    // Calls by name carry no direction, so "Play" and "PlayForward" do the same, and the result of
    // Play is dropped.
    t.Add("Play", [this] { Play(true); });
    t.Add("PlayForward", [this] { Play(true); });
    t.Add("PlayReverse", [this] { Play(false); });
}

// Looks the animation up at each call, so one added to the node later is found. A set target that
// no longer resolves also falls back to the node.
WidgetAnimation* PlayAnimationTrigger::Target() const {
    if (WidgetAnimation* a = target_.Get()) return a;
    SceneNode* n = Node();
    return n ? n->GetComponent<WidgetAnimation>() : nullptr;
}

bool PlayAnimationTrigger::Play(bool forward) {
    WidgetAnimation* anim = Target();
    if (!anim) {
        spdlog::warn("PlayAnimationTrigger{}: no animation to play", Node() ? " on " + Node()->Path() : std::string());
        return false;
    }
    ActiveAnimation::Direction dir = playDirection;
    // The argument is relative to playDirection: with playDirection Reverse, Play(false) runs the
    // clip forward. Toggle ignores the argument, as it has no opposite.
    if (!forward && dir != ActiveAnimation::Direction::Toggle) {
        dir = dir == ActiveAnimation::Direction::Forward ? ActiveAnimation::Direction::Reverse
                                                        : ActiveAnimation::Direction::Forward;
    }
    ActiveAnimation* aa = ActiveAnimation::Play(*anim, clipName, dir, ifDisabledOnPlay, disableWhenFinished);
    if (!aa) return false;
    if (resetOnPlay) aa->Reset();
    // The clip may outlast this component, so the callback holds a reference that is checked when
    // the end comes, and not a bare this.
    aa->onFinished.Add([self = ComponentRef<PlayAnimationTrigger>(this)] {
        if (PlayAnimationTrigger* t = self.Get()) t->Finished();
    });
    return true;
}

void PlayAnimationTrigger::Finished() {
    // A finish call may lead to another trigger's Finished before this one returns; putting the
    // saved value back makes Current name the outer trigger again.
    PlayAnimationTrigger* saved = g_current;
    g_current = this;
    onFinished.Invoke();
    UiMethodCall::CallAll(finishCalls);
    g_current = saved;
}

void PlayAnimationTrigger::OnEnabled() {
    // Runs at each enabling of the component, not just the first.
    if (trigger == Trigger::OnActivate) Play(true);
}

void PlayAnimationTrigger::OnClick() {
    if (trigger == Trigger::OnClick) Play(true);
}

void PlayAnimationTrigger::OnDoubleClick() {
    if (trigger == Trigger::OnDoubleClick) Play(true);
}

void PlayAnimationTrigger::OnHover(bool over) {
    // Entering plays in playDirection and leaving plays against it; with Toggle both simply
    // toggle.
    if (trigger == Trigger::OnHover) Play(over);
}

void PlayAnimationTrigger::OnPress(bool down) {
    // OnPress reacts to both halves, down in playDirection and up against it, while OnRelease
    // ignores the down half and plays in playDirection on the up half.
    if (trigger == Trigger::OnPress) Play(down);
    else if (trigger == Trigger::OnRelease && !down) Play(true);
}

void PlayAnimationTrigger::OnSelect(bool selected) {
    if (trigger == Trigger::OnSelect && selected) Play(true);
}

}  // namespace stage
