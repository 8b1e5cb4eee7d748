/*
 * Logs the life of clips and their mixing into the track that made them. The track creates clips
 * and a mixer, a clip creates its behaviour, and they all append to the same log, so its order is
 * the order of the calls. They hold the track by reference, so it must outlive them.
 */
#include "Stage/testkit/RecorderTrack.h"

#include "Stage/scene/SettingsReader.h"
#include "Stage/timeline/SequencePlayer.h"

#include <fmt/format.h>

namespace stage {
namespace {

// The general format drops trailing zeros, so time 1.0 reads "@1" and 0.5 reads "@0.5".
std::string At(const SequenceFrame& f) { return fmt::format("@{:g}", f.time); }

class RecorderClip : public SequenceClip {
public:
    explicit RecorderClip(RecorderTrack& track) : track_(track) {}
    bool blend = false;
    void ReadSettings(const SettingsReader& s) override { blend = s.GetBool("blend"); }
    // Blending is off until the settings turn it on.
    int ClipCaps() const override { return blend ? kCapsBlending : kCapsNone; }
    std::shared_ptr<SequenceBehaviour> CreatePlayable(SequencePlayer& player, SceneNode* owner) override;

private:
    RecorderTrack& track_;
};

class RecorderBehaviour : public SequenceBehaviour {
public:
    // Keeps its own copy of the clip's name, so a later rename of the clip does not alter the log.
    RecorderBehaviour(RecorderTrack& track, std::string clip) : track_(track), clip_(std::move(clip)) {}
    void OnPlayableCreate(SequencePlayer&) override { track_.log.push_back("create " + clip_); }
    void OnBehaviourPlay(const SequenceFrame& f) override { track_.log.push_back("play " + clip_ + " " + At(f)); }
    void OnBehaviourPause(const SequenceFrame& f) override { track_.log.push_back("pause " + clip_ + " " + At(f)); }
    void ProcessFrame(const SequenceFrame& f, const SequenceBinding& data) override {
        if (!track_.recordFrames) return;
        const SceneNode* n = data.Node();
        // Weight 1 on a node Wolf at 0.5 gives "frame walk @0.5 w=1 on=Wolf"; an unbound track
        // gives "on=-".
        track_.log.push_back(fmt::format("frame {} {} w={:g} on={}", clip_, At(f), f.weight, n ? n->Name() : "-"));
    }

private:
    RecorderTrack& track_;
    std::string clip_;
};

class RecorderMixer : public SequenceBehaviour {
public:
    explicit RecorderMixer(RecorderTrack& track) : track_(track) {}
    void ProcessFrame(const SequenceFrame& f, const SequenceBinding&) override {
        if (!track_.recordFrames) return;
        std::string line = "mix " + At(f);
        // Weights follow input order: inputs at 0.25 and 0.75 give "mix @0.5 0.25 0.75".
        for (std::size_t i = 0; i < InputCount(); ++i) line += fmt::format(" {:g}", InputWeight(i));
        track_.log.push_back(std::move(line));
    }

private:
    RecorderTrack& track_;
};

std::shared_ptr<SequenceBehaviour> RecorderClip::CreatePlayable(SequencePlayer&, SceneNode*) {
    return std::make_shared<RecorderBehaviour>(track_, displayName);
}

}  // namespace

std::shared_ptr<SequenceClip> RecorderTrack::CreateClip() { return std::make_shared<RecorderClip>(*this); }

std::shared_ptr<SequenceBehaviour> RecorderTrack::CreateTrackMixer(SequencePlayer&, SceneNode*, int) {
    return std::make_shared<RecorderMixer>(*this);
}

// Returns copies in log order. An empty prefix matches every line, a line shorter than the prefix
// matches none, and "frame clip1" also picks up clip10.
std::vector<std::string> RecorderTrack::Entries(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& l : log)
        if (std::string_view(l).substr(0, prefix.size()) == prefix) out.push_back(l);
    return out;
}

}  // namespace stage
