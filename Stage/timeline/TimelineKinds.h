#pragma once
// The timeline module's node kinds (timeline.player, timeline.camera_brain),
// its track classes (the control track and the sample tracks) and its frame
// step: every live sequence player advances in the animation step on scaled
// time.

namespace stage {

class ComponentFactory;
class FrameClock;
class FrameLoop;
class TrackCatalog;
class World;

class TimelineKinds {
public:
    static void Register(ComponentFactory& factory, TrackCatalog& tracks);
    static void Register();
    // The step rests while no player is live; a player going live wakes it
    // (Wake, from its OnEnabled) in time for the frame's animation step.
    static void Attach(FrameLoop& loop);
    static void Wake();
    // Whether a live player was advanced.
    static bool Step(World& world, const FrameClock& clock);
};

}  // namespace stage
