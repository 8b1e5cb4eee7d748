/*
 * Runs a single-layer state machine over a controller description, with optional clip data
 * supplying lengths, loops, events and root velocity. Callers set parameters by name hash; each
 * Advance finishes or starts a transition, then steps the current state and, during a transition,
 * the next one too. Playing times are seconds before the speed factor, and they are multiplied by
 * speed wherever a clip position is needed. A state index below zero means nothing is playing, and
 * the stepping and query methods check for it.
 */
#include "Stage/anim/StateAnimator.h"

#include "Stage/anim/AnimEvents.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/NameHash.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <algorithm>
#include <filesystem>

namespace stage {

namespace {
// Used when no positive length is known; it must not be zero, because InfoOf divides by it.
constexpr float kDefaultLength = 1.0f;

// Gives empty text both for an unset key and for a missing entry, but logs only the latter.
std::string EntryText(const SettingsReader& s, const char* key) {
    const std::string name = s.GetString(key);
    if (name.empty()) return {};
    auto bytes = s.ReadEntry(name);
    if (!bytes) {
        LogSink::Write(LogLevel::Error, "animator entry not found: " + name, s.Context());
        return {};
    }
    return std::string(bytes->begin(), bytes->end());
}
}  // namespace

StateAnimator::StateAnimator(const StateAnimator& o)
    : CopyableComponent(o), speed(o.speed), cullingMode(o.cullingMode), unscaledTime(o.unscaledTime),
      applyRootMotion(o.applyRootMotion), controllerName(o.controllerName), clips_(o.clips_) {
    // The copy shares the description and clip data but starts afresh: parameters return to 0 and
    // play begins at the default state.
    SetController(o.controller_, o.defaultState_);
}

void StateAnimator::ReadSettings(const SettingsReader& s) {
    speed = s.GetFloat("speed", speed);
    cullingMode = s.GetInt("cullingMode", cullingMode);
    unscaledTime = s.GetBool("unscaledTime", unscaledTime);
    applyRootMotion = s.GetBool("applyRootMotion", applyRootMotion);
    if (const std::string clips = s.GetString("clips"); !clips.empty()) clips_ = ClipData::FromEntry(s, clips);
    std::string text = s.GetString("controller");
    // Text given directly in the settings wins over the entry.
    if (text.empty()) text = EntryText(s, "controllerEntry");
    // The entry's file stem serves as the default name: "anim/hero.xml" gives "hero".
    const std::string entryName = std::filesystem::path(s.GetString("controllerEntry")).stem().string();
    controllerName = s.GetString("controllerName", entryName);
    // A text that fails to parse passes null on, which clears the controller; with no text at all
    // the present one stays.
    if (!text.empty()) SetController(ControllerDescription::Parse(text, s.Context()), s.GetString("defaultState"));
}

void StateAnimator::SetController(std::shared_ptr<const ControllerDescription> controller,
                                  const std::string& defaultState) {
    controller_ = std::move(controller);
    defaultState_ = defaultState;
    params_.clear();
    current_ = next_ = {};
    inTransition_ = false;
    if (!controller_) return;
    // Parameters all start at 0, and if two names share a hash the first one's type is kept.
    for (const auto& p : controller_->parameters) params_.try_emplace(NameHash(p.name), Param{p.type, 0.0f});
    current_.state = defaultState.empty() ? -1 : controller_->FindState(defaultState);
    // An empty or unknown default falls back to the first base-layer state. If there is none, the
    // index stays negative and Advance does nothing.
    if (current_.state < 0)
        for (std::size_t i = 0; i < controller_->states.size() && current_.state < 0; ++i)
            if (controller_->states[i].machine == "Base Layer") current_.state = static_cast<int>(i);
}

// All parameter kinds are stored as floats under their hash. Setting an unknown one logs a warning
// and does not create it.
void StateAnimator::Set(std::int32_t hash, float v) {
    auto it = params_.find(hash);
    if (it == params_.end()) {
        LogSink::Write(LogLevel::Warning, "animator parameter does not exist: " + std::to_string(hash),
                       Node() ? Node()->Path() : std::string{});
        return;
    }
    // A value keeps the parameter's own type: an int drops its fraction.
    it->second.value = it->second.type == AnimParamType::Int ? static_cast<float>(static_cast<int>(v)) : v;
}

// An unknown parameter reads as 0 without a log entry, so in Holds an IfNot condition on it is
// met.
float StateAnimator::Get(std::int32_t hash) const {
    auto it = params_.find(hash);
    return it == params_.end() ? 0.0f : it->second.value;
}

void StateAnimator::SetFloat(std::string_view name, float v) { SetFloat(NameHash(name), v); }
void StateAnimator::SetInteger(std::string_view name, int v) { SetInteger(NameHash(name), v); }
void StateAnimator::SetBool(std::string_view name, bool v) { SetBool(NameHash(name), v); }
void StateAnimator::SetTrigger(std::string_view name) { SetTrigger(NameHash(name)); }
void StateAnimator::ResetTrigger(std::string_view name) { ResetTrigger(NameHash(name)); }
float StateAnimator::GetFloat(std::string_view name) const { return GetFloat(NameHash(name)); }
int StateAnimator::GetInteger(std::string_view name) const { return GetInteger(NameHash(name)); }
bool StateAnimator::GetBool(std::string_view name) const { return GetBool(NameHash(name)); }

// Looks at the clips of all states, not just the playing one, and compares curve names by hash.
bool StateAnimator::IsParameterControlledByCurve(std::int32_t hash) const {
    if (!controller_ || !clips_) return false;
    for (const auto& st : controller_->states)
        for (const auto& c : st.clips)
            if (const ClipInfo* clip = clips_->Find(c))
                for (const auto& p : clip->curveParameters)
                    if (NameHash(p) == hash) return true;
    return false;
}

bool StateAnimator::IsParameterControlledByCurve(std::string_view name) const {
    return IsParameterControlledByCurve(NameHash(name));
}

// Only the first clip of a state counts for its length, events, looping and root motion.
const ClipInfo* StateAnimator::ClipOf(int state) const {
    if (!controller_ || state < 0 || !clips_) return nullptr;
    const auto& names = controller_->states[static_cast<std::size_t>(state)].clips;
    return names.empty() ? nullptr : clips_->Find(names.front());
}

// Clip data comes first, then the controller's own clip time, then the default of one second.
float StateAnimator::LengthOf(int state) const {
    if (const ClipInfo* c = ClipOf(state)) return c->length;
    if (!controller_ || state < 0) return kDefaultLength;
    const auto& names = controller_->states[static_cast<std::size_t>(state)].clips;
    const float l = names.empty() ? 0.0f : controller_->ClipLength(names.front());
    return l > 0.0f ? l : kDefaultLength;
}

AnimStateInfo StateAnimator::InfoOf(const Playing& p) const {
    AnimStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const auto& st = controller_->states[static_cast<std::size_t>(p.state)];
    info.fullPathHash = st.fullPathHash;
    info.shortNameHash = st.shortNameHash;
    info.length = LengthOf(p.state);
    info.speed = speed;
    // The value is not wrapped: 5 seconds at speed 1 in a clip of length 2 gives 2.5, meaning
    // halfway through the third round.
    info.normalizedTime = static_cast<float>(p.time * speed / info.length);
    const ClipInfo* c = ClipOf(p.state);
    info.loop = c && c->loop;
    return info;
}

AnimStateInfo StateAnimator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? InfoOf(current_) : AnimStateInfo{};
}

AnimStateInfo StateAnimator::GetNextAnimatorStateInfo(int layer) const {
    return layer == 0 && inTransition_ ? InfoOf(next_) : AnimStateInfo{};
}

AnimTransitionInfo StateAnimator::GetAnimatorTransitionInfo(int layer) const {
    AnimTransitionInfo info;
    if (layer != 0 || !inTransition_) return info;
    info.targetFullPathHash = InfoOf(next_).fullPathHash;
    info.duration = static_cast<float>(transitionDuration_);
    // 0.1 seconds into a 0.4 second transition reports 0.25.
    info.normalizedTime =
        transitionDuration_ > 0.0 ? static_cast<float>(transitionElapsed_ / transitionDuration_) : 1.0f;
    return info;
}

std::vector<std::string> StateAnimator::GetCurrentClipNames(int layer) const {
    if (layer != 0 || !controller_ || current_.state < 0) return {};
    return controller_->states[static_cast<std::size_t>(current_.state)].clips;
}

// Either hash matches. When states in different machines share a short name, the first in
// description order is found.
int StateAnimator::FindStateByHash(std::int32_t hash) const {
    if (!controller_) return -1;
    for (std::size_t i = 0; i < controller_->states.size(); ++i)
        if (controller_->states[i].fullPathHash == hash || controller_->states[i].shortNameHash == hash)
            return static_cast<int>(i);
    return -1;
}

bool StateAnimator::Play(std::int32_t stateHash, int layer, float normalizedTime) {
    const int s = layer > 0 ? -1 : FindStateByHash(stateHash);
    if (s < 0) {
        LogSink::Write(LogLevel::Warning, "animator state not found: " + std::to_string(stateHash),
                       Node() ? Node()->Path() : std::string{});
        return false;
    }
    // Playing a state directly drops any running transition together with its target.
    inTransition_ = false;
    next_ = {};
    // Undoes the speed factor so that InfoOf reports the requested position: 0.5 of length 2 at
    // speed 2 is stored as 0.5 seconds, and 0.5 * 2 / 2 is 0.5 again. Speed 0 would divide by
    // zero, so 1 is used instead.
    current_ = {s, std::max(0.0f, normalizedTime) * LengthOf(s) / (speed != 0.0f ? speed : 1.0f), true};
    return true;
}

bool StateAnimator::Play(std::string_view state, int layer, float normalizedTime) {
    // FindState goes first so that a bare name prefers the base layer. Otherwise the name's own
    // hash is tried, which can still reach a sub-machine state by its short name.
    const int s = controller_ ? controller_->FindState(state) : -1;
    return Play(s >= 0 ? controller_->states[static_cast<std::size_t>(s)].fullPathHash : NameHash(state), layer,
                normalizedTime);
}

// Needs a valid current state, which TestTransitions checks beforehand.
bool StateAnimator::Applies(const AnimTransition& t) const {
    const auto& from = controller_->states[static_cast<std::size_t>(current_.state)];
    // An any-state transition is not taken into the state already playing; otherwise it would
    // restart that state for as long as its conditions held.
    if (t.fromState.empty()) return static_cast<int>(t.target) != current_.state;
    return t.fromState == from.name && (t.fromMachine.empty() || t.fromMachine == from.machine);
}

bool StateAnimator::Holds(const AnimTransition& t) const {
    // A transition without conditions does not fire by itself.
    if (t.conditions.empty()) return false;
    const float normalized = InfoOf(current_).normalizedTime;
    for (const auto& c : t.conditions) {
        const float v = Get(NameHash(c.parameter));
        bool ok = false;
        switch (c.mode) {
            case AnimConditionMode::If: ok = v != 0.0f; break;
            case AnimConditionMode::IfNot: ok = v == 0.0f; break;
            case AnimConditionMode::Greater: ok = v > c.threshold; break;
            case AnimConditionMode::Less: ok = v < c.threshold; break;
            // The time grows past 1 in later rounds, so an exit time of 0.9 still holds at 2.3.
            case AnimConditionMode::ExitTime: ok = normalized >= c.exitTime; break;
            case AnimConditionMode::Equals: ok = v == c.threshold; break;
            case AnimConditionMode::NotEqual: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void StateAnimator::Start(const AnimTransition& t) {
    // Starting consumes each trigger the conditions name, so one trigger does not set off a second
    // transition. Triggers of transitions that were not chosen stay set.
    for (const auto& c : t.conditions) {
        auto it = params_.find(NameHash(c.parameter));
        if (it != params_.end() && it->second.type == AnimParamType::Trigger) it->second.value = 0.0f;
    }
    const int target = static_cast<int>(t.target);
    const double offset = std::max(0.0f, t.offset);
    Playing started{target, offset, true};
    // Without a duration the target becomes current at once and no transition is reported.
    if (t.duration <= 0.0f) {
        current_ = started;
        return;
    }
    next_ = started;
    inTransition_ = true;
    transitionElapsed_ = 0.0;
    transitionDuration_ = t.duration;
}

void StateAnimator::TestTransitions() {
    // Elapsed time is a sum of float steps; the small tolerance stops rounding from delaying the
    // end by a frame. Finishing comes first, so a new transition can start in the same call.
    if (inTransition_ && transitionElapsed_ >= transitionDuration_ - 1e-6) {
        current_ = next_;
        next_ = {};
        inTransition_ = false;
    }
    // A running transition cannot be interrupted, and triggers set meanwhile wait until it ends.
    if (inTransition_ || current_.state < 0) return;
    // Description order is the priority: the first transition that applies and holds wins.
    for (const auto& t : controller_->transitions)
        if (Applies(t) && Holds(t)) return Start(t);
}

// Time advances even for a state without clip data, so exit times and transitions keep working.
void StateAnimator::Step(Playing& p, double dt) {
    const double before = p.time;
    p.time += dt;
    if (const ClipInfo* clip = ClipOf(p.state); clip && Node())
        AnimEvents::Fire(*Node(), *clip, clip->loop ? AnimEvents::Wrap::Loop : AnimEvents::Wrap::Once, before * speed,
                         p.time * speed, p.firstFrame, warned_);
    p.firstFrame = false;
}

void StateAnimator::Advance(float dt) {
    // Cleared before the early return, so a call that does not step leaves no movement from the
    // previous one.
    rootDelta_ = Vector3(0.0f);
    if (!controller_ || current_.state < 0 || !(dt >= 0.0f)) return;
    // Conditions are tested against the time reached by the previous step, and a transition
    // started here already moves by this dt.
    TestTransitions();
    // Only the current state contributes root motion, even during a transition. A velocity of 1.5
    // over 0.02 seconds moves 0.03.
    if (const ClipInfo* clip = ClipOf(current_.state); clip && clip->rootVelocity) rootDelta_ = *clip->rootVelocity * dt;
    Step(current_, dt);
    // Both states step, so events of both clips can fire. With steps of 0.05, a 0.1 second
    // transition fills up in two calls and the third makes its target current.
    if (inTransition_) {
        Step(next_, dt);
        transitionElapsed_ += dt;
    }
}

void StateAnimator::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("StateAnimator")) return;
    factory.Register<StateAnimator>("anim.states");
}

void StateAnimator::OnEnabled() { AnimKinds::Wake(); }

}  // namespace stage
