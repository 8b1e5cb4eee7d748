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
    // The players as of the world's last tree change: the walk runs only
    // when a node or a component joined, left, moved or turned on or off
    // (as the animators' step does), into storage kept between frames, so a
    // steady frame walks nothing and allocates nothing. They are gathered
    // before any advances (advancing one may make or end nodes); one
    // destroyed meanwhile stays in memory until the flush and reads as not
    // live.
    static std::vector<SequencePlayer*> players;
    static std::uint64_t gathered = 0;
    if (gathered != world.TreeVersion()) {
        gathered = world.TreeVersion();
        players.clear();
        world.Walk([](SceneNode& n) {
            for (const auto& c : n.Components()) {
                if (auto* p = dynamic_cast<SequencePlayer*>(c.get())) players.push_back(p);
            }
            return true;
        });
    }
    for (SequencePlayer* p : players)
        if (p->IsLive()) p->Advance(clock.DeltaTime());
}

}  // namespace stage
