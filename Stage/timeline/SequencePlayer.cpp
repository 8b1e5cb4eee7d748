/*
 * Plays a sequence by turning it into a graph of clip behaviours and one mixer per track. Play
 * builds the graph, Advance moves the time and evaluates it, and Stop tears it down and rewinds.
 * Each evaluation compares a clip's active flag with the current time to send play and pause once
 * per change. Behaviours may pause or stop the player from inside an evaluation, so the loops
 * recheck the state before every step.
 */
#include "Stage/timeline/SequencePlayer.h"

#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/TimelineKinds.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>

namespace stage {

void SequencePlayer::Register(ComponentFactory& factory) {
    if (!factory.FirstTime("SequencePlayer")) return;
    factory.Register<SequencePlayer>("timeline.player");
}

// Copies the configuration but not the graph, listeners, or bindings and references set at run
// time. The copied binding paths are resolved from the copy's own node.
SequencePlayer::SequencePlayer(const SequencePlayer& o)
    : CopyableComponent(o),
      playOnAwake(o.playOnAwake),
      sequence_(o.sequence_),
      wrap_(o.wrap_),
      bindingPaths_(o.bindingPaths_) {}

void SequencePlayer::SetSequence(std::shared_ptr<SequenceAsset> sequence) {
    // The graph keeps plain pointers to the old sequence's tracks, so it has to go before the
    // sequence is replaced.
    if (state_ != PlayState::Stopped) Stop();
    sequence_ = std::move(sequence);
    wrap_ = sequence_ ? sequence_->wrap : SequenceWrap::None;
}

void SequencePlayer::ReadSettings(const SettingsReader& s) {
    playOnAwake = s.GetBool("playOnAwake", true);
    const std::string context = s.Context();
    // An inline document wins over an entry name. A document that fails to load leaves the player
    // without a sequence.
    if (const auto* doc = s.Raw("sequence")) {
        SetSequence(SequenceAsset::Load(*doc, context));
    } else if (const std::string entry = s.GetString("sequenceEntry"); !entry.empty()) {
        if (auto bytes = s.ReadEntry(entry)) SetSequence(SequenceAsset::Load(*bytes, entry));
        else spdlog::error("{}: no sequence entry \"{}\"", context, entry);
    }
    if (const auto* b = s.Raw("bindings"); b && b->is_object())
        for (const auto& item : b->items())
            if (item.value().is_string()) bindingPaths_[item.key()] = item.value().get<std::string>();
}

void SequencePlayer::OnStart() {
    // Testing the sequence here avoids the error Play logs without one, and the state test leaves
    // alone a player that was already started.
    if (playOnAwake && sequence_ && state_ == PlayState::Stopped) Play();
}

void SequencePlayer::OnDestroyed() {
    // Unlike Stop, this tells neither behaviours nor listeners.
    graph_.clear();
    state_ = PlayState::Stopped;
}

void SequencePlayer::Play() {
    if (!sequence_) {
        spdlog::error("{}: play without a sequence", Node() ? Node()->Name() : std::string("timeline.player"));
        return;
    }
    // Play on a paused player continues at the same time with the same graph and does not notify
    // the played listeners.
    if (state_ == PlayState::Paused) {
        Resume();
        return;
    }
    if (state_ == PlayState::Playing) return;
    // The time is not reset here, so a SetTime made while stopped chooses where playback begins.
    // No clip starts until the next Advance.
    BuildGraph();
    state_ = PlayState::Playing;
    Notify(played_);
}

void SequencePlayer::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    // The active flags stay set, since Resume uses them to find the clips to play again.
    PauseActive(SequenceFrame::Cause::PlayerPause, false);
}

void SequencePlayer::Resume() {
    if (state_ != PlayState::Paused) return;
    state_ = PlayState::Playing;
    SequenceFrame f{1.0f, 0.0f, time_, SequenceFrame::Cause::PlayerResume};
    for (TrackState& t : graph_)
        for (ClipState& c : t.clips)
            if (c.active) c.behaviour->OnBehaviourPlay(f);
}

void SequencePlayer::Stop() {
    if (state_ == PlayState::Stopped) return;
    // Runs while the graph and time still exist, so behaviours see the time at which they were
    // stopped.
    PauseActive(SequenceFrame::Cause::PlayerStop, true);
    // A behaviour may stop its own player: its graph lives on until the
    // evaluation that called it has returned.
    if (evaluating_) retired_ = std::move(graph_);
    // Also needed after the move above, which leaves the vector valid but with unspecified
    // contents.
    graph_.clear();
    state_ = PlayState::Stopped;
    time_ = 0.0;
    // Comes last, so a listener sees a stopped, rewound player and may call Play again.
    Notify(stopped_);
}

void SequencePlayer::SetTime(double time) {
    // Only stores the time; clips react at the next Advance. With a duration of 3, -1 becomes 0, 5
    // becomes 3 and NaN becomes 0.
    time_ = std::isfinite(time) ? std::clamp(time, 0.0, Duration()) : 0.0;
}

void SequencePlayer::PauseActive(SequenceFrame::Cause cause, bool forget) {
    SequenceFrame f{1.0f, 0.0f, time_, cause};
    for (TrackState& t : graph_)
        for (ClipState& c : t.clips)
            if (c.active) {
                c.behaviour->OnBehaviourPause(f);
                if (forget) c.active = false;
            }
}

void SequencePlayer::Notify(const std::vector<Listener>& listeners) {
    const auto copy = listeners;  // a listener may add another
    for (const auto& l : copy)
        if (l) l(*this);
}

void SequencePlayer::BuildGraph() {
    graph_.clear();
    SceneNode* owner = Node();
    for (const auto& track : sequence_->tracks) {
        TrackState t;
        t.track = track.get();
        for (const auto& clip : track->clips) {
            auto b = clip->CreatePlayable(*this, owner);
            // A plain behaviour fills the gap so that clip i, its state, mixer input i and weight
            // i keep the same index.
            if (!b) b = std::make_shared<SequenceBehaviour>();
            t.clips.push_back({b, false});
        }
        t.mixer = track->CreateTrackMixer(*this, owner, static_cast<int>(t.clips.size()));
        if (!t.mixer) t.mixer = std::make_shared<SequenceBehaviour>();
        for (const ClipState& c : t.clips) t.mixer->inputs_.push_back(c.behaviour);
        t.mixer->weights_.assign(t.clips.size(), 0.0f);
        graph_.push_back(std::move(t));
    }
    // A second pass, so the create hooks run only once every behaviour and mixer of all tracks
    // exists.
    for (TrackState& t : graph_) {
        for (ClipState& c : t.clips) c.behaviour->OnPlayableCreate(*this);
        t.mixer->OnPlayableCreate(*this);
    }
}

void SequencePlayer::Advance(float deltaTime) {
    if (state_ != PlayState::Playing) return;
    time_ += deltaTime;
    const double d = Duration();
    if (time_ >= d) {
        // Without a wrap mode the end stops the player at once, with no last evaluation at the end
        // time.
        if (wrap_ == SequenceWrap::None) {
            Stop();
            return;
        }
        // Looping keeps the overshoot: with a duration of 3, time 3.2 becomes 0.2. Hold, or a loop
        // of zero length, stays at the duration and is evaluated again on each Advance.
        time_ = wrap_ == SequenceWrap::Loop && d > 0.0 ? std::fmod(time_, d) : d;
    }
    Evaluate(deltaTime);
}

void SequencePlayer::Evaluate(float deltaTime) {
    evaluating_ = true;
    // A stop inside a track moves the graph to retired_, so the size and state are read anew each
    // round; the track being evaluated stays valid until retired_ is cleared below.
    for (std::size_t i = 0; i < graph_.size() && state_ == PlayState::Playing; ++i) EvaluateTrack(graph_[i], deltaTime);
    evaluating_ = false;
    retired_.clear();
}

void SequencePlayer::EvaluateTrack(TrackState& t, float deltaTime) {
    // Looked up on each evaluation, so a changed binding takes effect without rebuilding the
    // graph.
    const SequenceBinding binding = GetGenericBinding(t.track->name);
    // Holding at the end keeps a clip that reaches the end active.
    const bool holding = wrap_ == SequenceWrap::Hold && time_ >= Duration();
    for (std::size_t i = 0; i < t.clips.size() && state_ == PlayState::Playing; ++i) {
        const SequenceClip& clip = *t.track->clips[i];
        ClipState& c = t.clips[i];
        float w = clip.WeightAt(time_);
        // Kept apart from the weight, because a clip easing in has weight 0 at its first instant
        // yet must start. With Hold and a duration of 3, a clip from 1 to 3 stays active at time
        // 3.
        const bool active = time_ >= clip.start && (time_ < clip.End() || (holding && clip.End() >= Duration()));
        // The end itself is outside the span and weighs 0, so the largest time before it is used:
        // 1 for a clip without blending, close to 0 for one that eases out.
        if (active && w == 0.0f && holding) w = clip.WeightAt(std::nextafter(clip.End(), 0.0));
        SequenceFrame f{w, deltaTime, time_, SequenceFrame::Cause::Clip};
        // Play or pause goes out before ProcessFrame, so a starting clip gets its first frame in
        // the same evaluation.
        if (active != c.active) {
            c.active = active;
            if (active) c.behaviour->OnBehaviourPlay(f);
            else c.behaviour->OnBehaviourPause(f);
        }
        if (active) c.behaviour->ProcessFrame(f, binding);
        t.mixer->weights_[i] = active ? w : 0.0f;
    }
    // After the clips, so the mixer sees this evaluation's weights; skipped when a clip paused or
    // stopped the player.
    if (state_ == PlayState::Playing) t.mixer->ProcessFrame(SequenceFrame{1.0f, deltaTime, time_, SequenceFrame::Cause::Clip}, binding);
}

std::vector<SequenceOutput> SequencePlayer::Outputs() const {
    std::vector<SequenceOutput> out;
    if (sequence_)
        for (const auto& t : sequence_->tracks) out.push_back({t.get(), t->kind, t->name});
    return out;
}

void SequencePlayer::SetGenericBinding(std::string_view trackName, SequenceBinding binding) {
    bindings_[std::string(trackName)] = std::move(binding);
}

SequenceBinding SequencePlayer::GetGenericBinding(std::string_view trackName) const {
    // A binding set at run time wins even when it is empty, then the player's own path, then the
    // path in the sequence.
    if (auto it = bindings_.find(trackName); it != bindings_.end()) return it->second;
    std::string path;
    if (auto it = bindingPaths_.find(trackName); it != bindingPaths_.end()) path = it->second;
    else if (const SequenceTrack* t = sequence_ ? sequence_->FindTrack(trackName) : nullptr) path = t->bindingPath;
    return path.empty() ? SequenceBinding() : SequenceBinding(ResolvePath(path));
}

void SequencePlayer::SetReferenceValue(const std::string& name, SceneNode* node) {
    // Null is stored as a value too: the name then resolves to nothing instead of its default
    // path, until ClearReferenceValue removes it.
    references_[name] = node ? node->Ref() : NodeRef();
}

void SequencePlayer::ClearReferenceValue(const std::string& name) { references_.erase(name); }

SceneNode* SequencePlayer::GetReferenceValue(const std::string& name) const {
    auto it = references_.find(name);
    return it == references_.end() ? nullptr : it->second.Get();
}

SceneNode* SequencePlayer::Resolve(const ExposedReference& reference) const {
    // Tests for the entry rather than the node, so a value that is null or whose node is gone does
    // not fall back to the default path.
    if (references_.count(reference.name)) return GetReferenceValue(reference.name);
    return reference.defaultPath.empty() ? nullptr : ResolvePath(reference.defaultPath);
}

// Children of the player's own node come first, so copies of one prefab each drive their own
// nodes; the world is searched only when that finds nothing.
SceneNode* SequencePlayer::ResolvePath(std::string_view path) const {
    if (SceneNode* n = Node())
        if (SceneNode* found = n->FindChild(path)) return found;
    return World::GetInstance().Find(path);
}

void SequencePlayer::OnEnabled() { TimelineKinds::Wake(); }

}  // namespace stage
