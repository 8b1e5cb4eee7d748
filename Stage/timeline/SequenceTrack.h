#pragma once
// One track of a sequence: its name, its kind (the registered track class
// name), the node path it is bound to by default and its clips. A track
// class derives from it: CreateClip makes its clip class, CreateTrackMixer
// its mixer behaviour with the clip count as input count.

#include "Stage/timeline/SequenceClip.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {

class SequenceTrack {
public:
    virtual ~SequenceTrack() = default;

    std::string name;
    std::string kind;
    std::string bindingPath;
    std::vector<std::shared_ptr<SequenceClip>> clips;

    // Plain clips and a plain mixer unless the track class makes its own.
    virtual std::shared_ptr<SequenceClip> CreateClip() { return std::make_shared<SequenceClip>(); }
    virtual std::shared_ptr<SequenceBehaviour> CreateTrackMixer(SequencePlayer& player, SceneNode* owner,
                                                                int inputCount);
};

}  // namespace stage
