#pragma once
// The behaviour of one clip (made by its clip class) or the mixer of one
// track (made by its track class), with the hooks the sequence player
// calls:
//   OnPlayableCreate  once, when the player builds its graph at play
//   OnBehaviourPlay   the clip starts, or the player resumes into it
//   OnBehaviourPause  the clip ends, or the player pauses or stops in it
//   ProcessFrame      each evaluation while the clip is active (a mixer:
//                     every evaluation), with the track's bound object
// A mixer's inputs are its track's clip behaviours in clip order, with the
// weights of the evaluation being processed.

#include "Stage/timeline/SequenceBinding.h"

#include <memory>
#include <vector>

namespace stage {

class SequencePlayer;

struct SequenceFrame {
    // Why play or pause is called.
    enum class Cause { Clip, PlayerPause, PlayerResume, PlayerStop };
    float weight = 1.0f;
    float deltaTime = 0.0f;
    double time = 0.0;  // the sequence's time
    Cause cause = Cause::Clip;
};

class SequenceBehaviour {
public:
    virtual ~SequenceBehaviour() = default;

    virtual void OnPlayableCreate(SequencePlayer& /*player*/) {}
    virtual void OnBehaviourPlay(const SequenceFrame& /*frame*/) {}
    virtual void OnBehaviourPause(const SequenceFrame& /*frame*/) {}
    virtual void ProcessFrame(const SequenceFrame& /*frame*/, const SequenceBinding& /*playerData*/) {}

    std::size_t InputCount() const { return inputs_.size(); }
    SequenceBehaviour* Input(std::size_t i) const { return i < inputs_.size() ? inputs_[i].get() : nullptr; }
    float InputWeight(std::size_t i) const { return i < weights_.size() ? weights_[i] : 0.0f; }

private:
    friend class SequencePlayer;
    std::vector<std::shared_ptr<SequenceBehaviour>> inputs_;
    std::vector<float> weights_;
};

}  // namespace stage
