/*
 * Supplies the default track mixer, a plain behaviour that ignores player, owner and input count.
 */
#include "Stage/timeline/SequenceTrack.h"

namespace stage {

std::shared_ptr<SequenceBehaviour> SequenceTrack::CreateTrackMixer(SequencePlayer&, SceneNode*, int) {
    return std::make_shared<SequenceBehaviour>();
}

}  // namespace stage
