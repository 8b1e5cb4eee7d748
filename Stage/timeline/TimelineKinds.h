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
    static void Attach(FrameLoop& loop);
    static void Step(World& world, const FrameClock& clock);
};

}  // namespace stage
