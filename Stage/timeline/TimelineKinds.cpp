#include "Stage/timeline/TimelineKinds.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/ControlTrack.h"
#include "Stage/timeline/SampleTrack.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TrackCatalog.h"

namespace stage {

void TimelineKinds::Register(ComponentFactory& factory, TrackCatalog& tracks) {
    SequencePlayer::Register(factory);
    CameraRigBrain::Register(factory);
    if (!tracks.Has(ControlTrack::kKind)) tracks.Register<ControlTrack>(ControlTrack::kKind);
    for (const std::string& kind : SampleTrack::Kinds())
        if (!tracks.Has(kind)) tracks.Register<SampleTrack>(kind);
}

void TimelineKinds::Register() { Register(ComponentFactory::GetInstance(), TrackCatalog::GetInstance()); }

void TimelineKinds::Attach(FrameLoop& loop) {
    FrameClock* clock = &loop.Clock();
    // After the animators and clip players (order 0), before the sound
    // voices (10), as the frame order lists them.
    loop.AddHandler(FramePhase::Animation, [clock] { Step(World::GetInstance(), *clock); }, 5, "timeline.players");
}

void TimelineKinds::Step(World& world, const FrameClock& clock) {
    for (SequencePlayer* p : world.FindComponents<SequencePlayer>())
        if (p->IsLive()) p->Advance(clock.DeltaTime());
}

}  // namespace stage
