#pragma once
// Track classes by kind name, as sequence documents name them: the sample
// tracks of the runtime ("timeline.control", "timeline.animation", ...) and
// the system's own track classes, registered by their libraries at start.
//
//   TrackCatalog::GetInstance().Register<DialogTrack>("DialogTrack");

#include "Stage/core/NamedCatalog.h"
#include "Stage/timeline/SequenceTrack.h"

namespace stage {

class TrackCatalog : public NamedCatalog<TrackCatalog, std::shared_ptr<SequenceTrack>> {};

}  // namespace stage
