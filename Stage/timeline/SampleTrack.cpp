/*
 * One track class and one clip class serve nine kinds, so the behaviour compares the track's kind
 * at run time to decide what to record. The player calls OnBehaviourPlay without the bound object,
 * so the start is only marked there and recorded in the ProcessFrame that follows. Log lines go to
 * the track, which all its clips share.
 */
#include "Stage/timeline/SampleTrack.h"

#include "Stage/anim/StateAnimator.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/timeline/CameraRigBrain.h"

namespace stage {
namespace {

class SampleBehaviour : public SequenceBehaviour {
public:
    explicit SampleBehaviour(SampleClip& clip) : clip_(clip) {}

    // A resume comes through here too, so a clip that is paused and resumed records "play" a
    // second time.
    void OnBehaviourPlay(const SequenceFrame&) override { pending_ = true; }
    void OnBehaviourPause(const SequenceFrame&) override {
        Log("pause " + clip_.displayName);
        // Uses the binding kept from the last processed frame, because a pause brings no player
        // data.
        if (auto* brain = binding_.As<CameraRigBrain>(); brain && IsKind("timeline.camera_rig"))
            brain->ShotEnded(clip_.displayName);
    }
    // The bound object reaches a behaviour with its first frame, so what a
    // clip does to it at its start is done there.
    void ProcessFrame(const SequenceFrame&, const SequenceBinding& playerData) override {
        // Stored on every frame, not just the first, so that a later pause reaches the object
        // bound most recently.
        binding_ = playerData;
        if (!pending_) return;
        pending_ = false;
        Log("play " + clip_.displayName);
        if (IsKind("timeline.animation")) {
            SceneNode* n = playerData.As<StateAnimator>() ? playerData.Node() : nullptr;
            if (n) Log("animator " + n->Name() + " " + clip_.settings.value("clip", std::string{}));
        }
        if (auto* brain = playerData.As<CameraRigBrain>(); brain && IsKind("timeline.camera_rig"))
            brain->ShotStarted(clip_.displayName);
    }

private:
    bool IsKind(const char* kind) const { return clip_.track && clip_.track->kind == kind; }
    void Log(std::string line) {
        if (clip_.track) clip_.track->Log().push_back(std::move(line));
    }
    // A plain reference: the sequence that owns the clip has to outlive this behaviour.
    SampleClip& clip_;
    SequenceBinding binding_;
    bool pending_ = false;
};

}  // namespace

void SampleClip::ReadSettings(const SettingsReader& s) { settings = s.All(); }

int SampleClip::ClipCaps() const {
    const auto it = settings.find("blend");
    // Only a real boolean counts: "blend": 1 gives kCapsNone.
    return it != settings.end() && it->is_boolean() && it->get<bool>() ? kCapsBlending : kCapsNone;
}

std::shared_ptr<SequenceBehaviour> SampleClip::CreatePlayable(SequencePlayer&, SceneNode*) {
    return std::make_shared<SampleBehaviour>(*this);
}

const std::vector<std::string>& SampleTrack::Kinds() {
    static const std::vector<std::string> kinds{
        "timeline.animation",   "timeline.audio",       "timeline.camera_rig",
        "timeline.light_control", "timeline.screen_fade", "timeline.text_switch",
        "timeline.time_dilation", "timeline.transform_tween", "timeline.video"};
    return kinds;
}

std::shared_ptr<SequenceClip> SampleTrack::CreateClip() {
    auto clip = std::make_shared<SampleClip>();
    // Plain back pointer to the owner; without it the behaviour matches no kind and logs nothing.
    clip->track = this;
    return clip;
}

}  // namespace stage
