#include "Stage/timeline/TimelineKinds.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/CameraRigBrain.h"
#include "Stage/timeline/ControlTrack.h"
#include "Stage/timeline/SampleTrack.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TrackCatalog.h"

#include <cstdint>
#include <vector>

namespace stage {

namespace {

// The step rests while no player is live; one going live wakes it.
HandlerRest& TimelineStepRest() {
    static HandlerRest rest;
    return rest;
}

}  // namespace

void TimelineKinds::Register(ComponentFactory& factory, TrackCatalog& tracks) {
    SequencePlayer::Register(factory);
    CameraRigBrain::Register(factory);
    if (!tracks.Has(ControlTrack::kKind)) tracks.Register<ControlTrack>(ControlTrack::kKind);
    for (const std::string& kind : SampleTrack::Kinds())
        if (!tracks.Has(kind)) tracks.Register<SampleTrack>(kind);
}

void TimelineKinds::Register() { Register(ComponentFactory::GetInstance(), TrackCatalog::GetInstance()); }

void TimelineKinds::Attach(FrameLoop& loop) {
    // After the animators and clip players (order 0), before the sound
    // voices (10), as the frame order lists them.
    const FrameLoop::HandlerId id = loop.AddCallback(
        FramePhase::Animation,
        [](void* clock) {
            TimelineStepRest().Run([clock] { return Step(World::GetInstance(), *static_cast<FrameClock*>(clock)); });
        },
        &loop.Clock(), 5, "timeline.players");
    TimelineStepRest().Attach(loop, id);
}

void TimelineKinds::Wake() { TimelineStepRest().Wake(); }

bool TimelineKinds::Step(World& world, const FrameClock& clock) {
    // The players as a walk over the active nodes would find them, refilled
    // in place only when one joined, left, moved or turned on or off (the
    // world keeps the kind in tree order, as for the animators), so a steady
    // frame walks nothing and allocates nothing. They are gathered before
    // any advances (advancing one may make or end nodes); one destroyed
    // meanwhile stays in memory until the flush and reads as not live.
    static std::vector<SequencePlayer*> players;
    static std::uint64_t gathered = 0;
    world.ActiveKindMembers(TreeKind::SequencePlayer, gathered, players);
    bool any = false;
    for (SequencePlayer* p : players) {
        if (!p->IsLive()) continue;
        any = true;
        p->Advance(clock.DeltaTime());
    }
    return any;
}

}  // namespace stage
