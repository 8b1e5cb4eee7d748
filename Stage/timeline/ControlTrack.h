#pragma once
// The control track ("timeline.control"): each clip switches its source
// object (the exposed reference "sourceObject") on while the clip is active
// and off when it ends or the player stops in it; a pause of the player
// leaves it as it is.

#include "Stage/timeline/SequenceTrack.h"

namespace stage {

class ControlClip : public SequenceClip {
public:
    static constexpr const char* kSourceObject = "sourceObject";
    std::shared_ptr<SequenceBehaviour> CreatePlayable(SequencePlayer& player, SceneNode* owner) override;
};

class ControlTrack : public SequenceTrack {
public:
    static constexpr const char* kKind = "timeline.control";
    std::shared_ptr<SequenceClip> CreateClip() override { return std::make_shared<ControlClip>(); }
};

}  // namespace stage
