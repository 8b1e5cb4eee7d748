#pragma once
// The runtime's sample tracks, recording: animation, audio, camera rig,
// light control, screen fade, text switch, time dilation, transform tween
// and video. Each clip keeps its document settings; each track records, in
// order, the clips it starts and ends ("play <clip>", "pause <clip>") with
// what it did to its bound object: the animation track the clip its bound
// animator plays ("animator <node> <clip setting>"), the camera-rig track
// the shots of its bound camera-rig brain.

#include "Stage/timeline/SequenceTrack.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace stage {

class SampleClip : public SequenceClip {
public:
    nlohmann::json settings = nlohmann::json::object();
    void ReadSettings(const SettingsReader& s) override;
    // Blends when its settings ask for it ("blend": true).
    int ClipCaps() const override;
    std::shared_ptr<SequenceBehaviour> CreatePlayable(SequencePlayer& player, SceneNode* owner) override;

    class SampleTrack* track = nullptr;
};

class SampleTrack : public SequenceTrack {
public:
    // The kinds registered: "timeline.animation", "timeline.audio", ...
    static const std::vector<std::string>& Kinds();

    std::shared_ptr<SequenceClip> CreateClip() override;
    std::vector<std::string>& Log() { return log_; }

private:
    std::vector<std::string> log_;
};

}  // namespace stage
