#pragma once
// A track class for tests ("test.recorder") whose clip behaviours and mixer
// record every hook the sequence player calls, with the sequence time, the
// weight and the name of the bound node:
//   "create <clip>", "play <clip> @<t>", "pause <clip> @<t>",
//   "frame <clip> @<t> w=<weight> on=<bound node>", "mix @<t> <w0> <w1> ..."
// A clip blends when its settings say "blend": true. Frames are recorded
// only when the track's recordFrames is set, the rest always.
//
//   TrackCatalog::GetInstance().Register<RecorderTrack>(RecorderTrack::kKind);

#include "Stage/timeline/SequenceTrack.h"

#include <string>
#include <vector>

namespace stage {

class RecorderTrack : public SequenceTrack {
public:
    static constexpr const char* kKind = "test.recorder";

    std::vector<std::string> log;
    bool recordFrames = true;

    std::shared_ptr<SequenceClip> CreateClip() override;
    std::shared_ptr<SequenceBehaviour> CreateTrackMixer(SequencePlayer& player, SceneNode* owner,
                                                        int inputCount) override;
    // The entries that start with the prefix ("play", "frame clip1", ...).
    std::vector<std::string> Entries(std::string_view prefix) const;
};

}  // namespace stage
