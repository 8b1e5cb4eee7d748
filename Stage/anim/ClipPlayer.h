#pragma once
// anim.clips: the legacy clip component. Clips come by name from the
// model's clip data or are added at run time; each has a state with its
// wrap mode, speed, time, weight, layer and enabled flag. Play and
// cross-fade stop (or fade out) the clips of the same layer or all others.
// Each frame (step 7) the enabled states advance and their events fire: a
// once clip stops at its end, a looping one goes round, ping-pong turns at
// the ends and clamp-forever holds its last frame, still playing. Poses are
// not computed; sampling and mixing transforms are recorded.
//
// Settings: clips (an entry of clip data), clip (the default clip's name),
// names (which of its clips; all unless given), playAutomatically, wrapMode,
// unscaledTime.

#include "Stage/anim/ClipData.h"
#include "Stage/anim/ClipState.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/TreeKind.h"

#include <set>
#include <string>
#include <vector>

namespace stage {

class ComponentFactory;

class ClipPlayer : public CopyableComponent<ClipPlayer> {
public:
    // The clip players step in tree order.
    TreeKindMask TreeKinds() const override { return TreeKindBit(TreeKind::ClipPlayer); }
    enum class PlayMode { StopSameLayer = 0, StopAll = 4 };

    std::string defaultClip;
    bool playAutomatically = true;
    int wrapMode = ClipState::kDefault;
    bool unscaledTime = false;

    ClipPlayer() = default;
    ClipPlayer(const ClipPlayer& o);
    void ReadSettings(const SettingsReader& s) override;
    void OnStart() override;
    // Wakes the resting animation step.
    void OnEnabled() override;

    // Every clip of the data becomes a state.
    void SetClipData(const ClipData& data, const std::vector<std::string>& names = {});
    void AddClip(const ClipInfo& clip, const std::string& name);
    void RemoveClip(const std::string& name);
    ClipState* State(std::string_view name);
    const ClipState* State(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The states' names, in the order they were added.
    std::vector<std::string> Names() const;

    // False for an unknown clip.
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play() { return Play(defaultClip); }
    bool CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;
    void Sample() { ++samples_; }
    int SampleCount() const { return samples_; }
    // Recorded: the node path and whether its children are included.
    void AddMixingTransform(std::string_view state, const std::string& nodePath, bool recursive = true);

    void Advance(float dt);

    static void Register(ComponentFactory& factory);

private:
    void StopOthers(const ClipState& keep, PlayMode mode, float fadeLength);
    void Step(ClipState& s, double dt);

    std::vector<ClipState> states_;
    std::set<std::string> warned_;
    int samples_ = 0;
};

}  // namespace stage
