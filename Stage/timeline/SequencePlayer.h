#pragma once
// The player of one sequence (component "timeline.player"), evaluated in the
// animation step of each frame on scaled time. Play builds the behaviours
// (each track's mixer, each clip's behaviour), then every evaluation runs
// the clips' play and pause hooks as clips start and end, process-frame of
// the active clips with their weights and the track's bound object, and the
// mixer's process-frame over all its inputs. At the duration: wrap none
// stops the player, hold keeps playing at the end, loop wraps around.
// Setting the time jumps there; the next evaluation starts from it.
//
// Settings: "sequence" (a stage.sequence/1 document) or "sequenceEntry" (an
// entry of the document's bundle), "playOnAwake" (true), "bindings" (track
// name -> node path, over the document's own paths). Paths are searched
// under the player's node first, then in the world.

#include "Stage/scene/NodeComponent.h"
#include "Stage/timeline/SequenceAsset.h"
#include "Stage/timeline/SequenceBinding.h"
#include "Stage/scene/TreeKind.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class ComponentFactory;

struct SequenceOutput {
    SequenceTrack* sourceObject = nullptr;
    std::string kind;
    std::string name;
};

class SequencePlayer : public CopyableComponent<SequencePlayer> {
public:
    // The players step in tree order.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::SequencePlayer); }
    enum class PlayState { Stopped, Playing, Paused };
    using Listener = std::function<void(SequencePlayer&)>;

    static void Register(ComponentFactory& factory);

    SequencePlayer() = default;
    // A copy plays the same sequence with the same settings, from stopped.
    SequencePlayer(const SequencePlayer& o);

    void SetSequence(std::shared_ptr<SequenceAsset> sequence);
    const std::shared_ptr<SequenceAsset>& Sequence() const { return sequence_; }
    bool playOnAwake = true;

    void Play();
    void Pause();
    void Resume();
    void Stop();
    PlayState State() const { return state_; }
    double Time() const { return time_; }
    void SetTime(double time);
    double Duration() const { return sequence_ ? sequence_->duration : 0.0; }
    SequenceWrap Wrap() const { return wrap_; }
    void SetWrap(SequenceWrap wrap) { wrap_ = wrap; }
    // Always false at run time: hooks that must not act in the editor's
    // preview ask here.
    bool IsEditorPreview() const { return false; }

    void AddPlayedListener(Listener l) { played_.push_back(std::move(l)); }
    void AddStoppedListener(Listener l) { stopped_.push_back(std::move(l)); }

    std::vector<SequenceOutput> Outputs() const;
    void SetGenericBinding(std::string_view trackName, SequenceBinding binding);
    // The binding set, else the node at the track's document path.
    SequenceBinding GetGenericBinding(std::string_view trackName) const;
    // Exposed references: a value set by name wins over the clip's path.
    void SetReferenceValue(const std::string& name, SceneNode* node);
    void ClearReferenceValue(const std::string& name);
    SceneNode* GetReferenceValue(const std::string& name) const;
    SceneNode* Resolve(const ExposedReference& reference) const;
    SceneNode* ResolvePath(std::string_view path) const;

    void Advance(float deltaTime);
    void ReadSettings(const SettingsReader& settings) override;
    void OnStart() override;
    // Wakes the resting animation step.
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    struct ClipState {
        std::shared_ptr<SequenceBehaviour> behaviour;
        bool active = false;
    };
    struct TrackState {
        SequenceTrack* track = nullptr;
        std::shared_ptr<SequenceBehaviour> mixer;
        std::vector<ClipState> clips;
    };

    void BuildGraph();
    void Evaluate(float deltaTime);
    void EvaluateTrack(TrackState& t, float deltaTime);
    // Pauses every active clip (the player pauses or stops).
    void PauseActive(SequenceFrame::Cause cause, bool forget);
    void Notify(const std::vector<Listener>& listeners);

    std::shared_ptr<SequenceAsset> sequence_;
    SequenceWrap wrap_ = SequenceWrap::None;
    PlayState state_ = PlayState::Stopped;
    double time_ = 0.0;
    std::vector<TrackState> graph_;
    std::vector<TrackState> retired_;
    bool evaluating_ = false;
    std::map<std::string, SequenceBinding, std::less<>> bindings_;
    std::map<std::string, std::string, std::less<>> bindingPaths_;
    std::map<std::string, NodeRef, std::less<>> references_;
    std::vector<Listener> played_, stopped_;
};

}  // namespace stage
