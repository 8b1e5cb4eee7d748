/*
 * Plays named clips by keeping one state per clip and moving the enabled ones forward in time.
 * Play and CrossFade only set flags, target weights and fade rates; Advance then does the work
 * through Step, which moves the time, fires events, ends finished clips and moves the weights.
 * States live in a vector, so adding or removing a clip can invalidate pointers obtained from
 * State.
 */
#include "Stage/anim/ClipPlayer.h"

#include "Stage/anim/AnimEvents.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>
#include <cmath>

namespace stage {

// The state's time keeps growing for looping and ping-pong clips and is folded into the clip only
// here. For ping-pong with length 2, time 3 is on the way back and gives 4 - 3 = 1, while time 5
// wraps to 1 on the next forward leg.
double ClipState::SampledTime() const {
    const double l = clip.length;
    switch (Wrap()) {
        case kLoop: return std::fmod(time, l);
        case kPingPong: {
            const double t = std::fmod(time, 2.0 * l);
            return t <= l ? t : 2.0 * l - t;
        }
        default: return std::min(time, l);
    }
}

ClipPlayer::ClipPlayer(const ClipPlayer& o)
    : CopyableComponent(o), defaultClip(o.defaultClip), playAutomatically(o.playAutomatically),
      wrapMode(o.wrapMode), unscaledTime(o.unscaledTime), states_(o.states_) {
    // The copy keeps each clip's settings and none of its play.
    for (auto& s : states_) {
        // The target weight can stay as copied, since Play and CrossFade both set it before the
        // state runs again.
        s.enabled = false;
        s.time = 0.0;
        s.weight = 0.0f;
        s.fadeRate = 0.0f;
        s.firstFrame = true;
    }
}

void ClipPlayer::ReadSettings(const SettingsReader& s) {
    // The wrap mode has to be read before the clips, because AddClip copies it into each new
    // state.
    wrapMode = s.GetInt("wrapMode", wrapMode);
    defaultClip = s.GetString("clip", defaultClip);
    playAutomatically = s.GetBool("playAutomatically", playAutomatically);
    unscaledTime = s.GetBool("unscaledTime", unscaledTime);
    if (const std::string entry = s.GetString("clips"); !entry.empty()) {
        if (auto data = ClipData::FromEntry(s, entry)) SetClipData(*data, s.GetStrings("names"));
    }
}

void ClipPlayer::OnStart() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::SetClipData(const ClipData& data, const std::vector<std::string>& names) {
    // Without a list, all clips of the data are added; a listed name that the data lacks is passed
    // over silently.
    for (const auto& n : names.empty() ? data.Names() : names)
        if (const ClipInfo* c = data.Find(n)) AddClip(*c, n);
}

// Adding a name again replaces its state and puts it last, dropping its play, speed and layer. The
// component's wrap mode is copied now, so changing it later does not affect states already added.
void ClipPlayer::AddClip(const ClipInfo& clip, const std::string& name) {
    RemoveClip(name);
    ClipState s;
    s.name = name;
    s.clip = clip;
    s.wrapMode = wrapMode;
    states_.push_back(std::move(s));
}

void ClipPlayer::RemoveClip(const std::string& name) {
    std::erase_if(states_, [&](const ClipState& s) { return s.name == name; });
}

std::vector<std::string> ClipPlayer::Names() const {
    std::vector<std::string> names;
    names.reserve(states_.size());
    for (const ClipState& s : states_) names.push_back(s.name);
    return names;
}

ClipState* ClipPlayer::State(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const ClipState* ClipPlayer::State(std::string_view name) const {
    // The non-const lookup modifies nothing, so casting away const here is harmless.
    return const_cast<ClipPlayer*>(this)->State(name);
}

// The state to keep is recognised by address, so it must be an element of states_, not a copy.
void ClipPlayer::StopOthers(const ClipState& keep, PlayMode mode, float fadeLength) {
    for (auto& s : states_) {
        if (&s == &keep || !s.enabled || (mode == PlayMode::StopSameLayer && s.layer != keep.layer)) continue;
        if (fadeLength > 0.0f) {
            s.targetWeight = 0.0f;
            // The rate spreads the remaining weight over the fade: weight 0.5 over 0.25 seconds
            // falls by 2 per second.
            s.fadeRate = s.weight / fadeLength;
        } else {
            s.enabled = false;
            s.time = 0.0;
            s.weight = 0.0f;
        }
    }
}

bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
    ClipState* s = State(name);
    if (!s) {
        LogSink::Write(LogLevel::Warning, "clip not found: " + std::string(name), Node() ? Node()->Path() : "");
        return false;
    }
    StopOthers(*s, mode, 0.0f);
    // A clip that is already playing is not rewound; it goes on from its present time at full
    // weight.
    if (!s->enabled) {
        s->time = 0.0;
        s->firstFrame = true;
    }
    s->enabled = true;
    s->weight = s->targetWeight = 1.0f;
    s->fadeRate = 0.0f;
    return true;
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    ClipState* s = State(name);
    // Play logs the unknown name and returns false. A fade length that is zero, negative or NaN
    // also goes to Play, which switches at once and avoids the division below.
    if (!s) return Play(name, mode);
    if (!(fadeLength > 0.0f)) return Play(name, mode);
    StopOthers(*s, mode, fadeLength);
    // A clip still playing, perhaps halfway through fading out, keeps its time and weight and
    // fades up from there.
    if (!s->enabled) {
        s->time = 0.0;
        s->firstFrame = true;
        s->weight = 0.0f;
    }
    s->enabled = true;
    s->targetWeight = 1.0f;
    // From weight 0.4 over 0.3 seconds the rate is 0.6 / 0.3 = 2 per second, so weight 1 is
    // reached when the fade length has passed.
    s->fadeRate = (1.0f - s->weight) / fadeLength;
    return true;
}

void ClipPlayer::Stop() {
    for (auto& s : states_) Stop(s.name);
}

void ClipPlayer::Stop(std::string_view name) {
    if (ClipState* s = State(name)) {
        s->enabled = false;
        s->time = 0.0;
        s->weight = 0.0f;
        s->fadeRate = 0.0f;
    }
}

// A state that is fading out is still enabled and counts as playing.
bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const ClipState& s) { return s.enabled; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* s = State(name);
    return s && s->enabled;
}

void ClipPlayer::AddMixingTransform(std::string_view state, const std::string& nodePath, bool recursive) {
    if (ClipState* s = State(state)) s->mixingTransforms.emplace_back(nodePath, recursive);
}

// Moves one enabled state by dt seconds. Clip speed scales the time but not the fade, which runs
// on plain dt.
void ClipPlayer::Step(ClipState& s, double dt) {
    const double before = s.time;
    const int wrap = s.Wrap();
    const double length = s.clip.length;
    s.time += dt * s.speed;
    const bool ends = (wrap == ClipState::kOnce || wrap == ClipState::kClampForever) && s.time >= length;
    // The time is held at the end before events fire, so the span handed to them does not run past
    // the clip. Clamp-forever comes back here on later steps and stays at the length.
    if (ends) s.time = length;
    const auto eventWrap = wrap == ClipState::kLoop       ? AnimEvents::Wrap::Loop
                           : wrap == ClipState::kPingPong ? AnimEvents::Wrap::PingPong
                                                          : AnimEvents::Wrap::Once;
    if (Node()) AnimEvents::Fire(*Node(), s.clip, eventWrap, before, s.time, s.firstFrame, warned_);
    s.firstFrame = false;
    // Stopping waits until the events have fired, because Stop resets the time. It also clears the
    // fade rate, so the block below is then skipped.
    if (ends && wrap == ClipState::kOnce) Stop(s.name);
    if (s.fadeRate > 0.0f) {
        const float step = s.fadeRate * static_cast<float>(dt);
        // The min and max keep the weight from overshooting and return the target itself, which
        // makes the exact comparison below reliable.
        s.weight = s.targetWeight > s.weight ? std::min(s.targetWeight, s.weight + step)
                                             : std::max(s.targetWeight, s.weight - step);
        if (s.weight == s.targetWeight) s.fadeRate = 0.0f;
        if (s.weight <= 0.0f && s.targetWeight <= 0.0f) Stop(s.name);
    }
}

void ClipPlayer::Advance(float dt) {
    // The negated test turns away NaN as well as negative steps. A zero step passes, so a newly
    // started state still gets its first-frame call.
    if (!(dt >= 0.0f)) return;
    for (auto& s : states_)
        if (s.enabled) Step(s, dt);
}

void ClipPlayer::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("ClipPlayer")) return;
    factory.Register<ClipPlayer>("anim.clips");
}

void ClipPlayer::OnEnabled() { AnimKinds::Wake(); }

}  // namespace stage
