/*
 * Looks up references and computes a clip's weight from its span.
 */
#include "Stage/timeline/SequenceClip.h"

#include <algorithm>

namespace stage {

const ExposedReference* SequenceClip::Reference(std::string_view field) const {
    auto it = references.find(field);
    return it == references.end() ? nullptr : &it->second;
}

float SequenceClip::WeightAt(double time) const {
    if (time < start || time >= End()) return 0.0f;
    if ((ClipCaps() & kCapsBlending) == 0) return 1.0f;
    // The lower ramp wins. With start 1, duration 2, easeIn 0.5 and easeOut 1, time 1.25 gives 0.5
    // and time 2.5 gives 0.5 again.
    double w = 1.0;
    if (easeIn > 0.0) w = std::min(w, (time - start) / easeIn);
    if (easeOut > 0.0) w = std::min(w, (End() - time) / easeOut);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

std::shared_ptr<SequenceBehaviour> SequenceClip::CreatePlayable(SequencePlayer&, SceneNode*) {
    return std::make_shared<SequenceBehaviour>();
}

}  // namespace stage
