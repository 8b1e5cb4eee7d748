#pragma once
// The animation module's node kinds (anim.states, anim.clips) and its frame
// step: animators and clip players advance in the animation step, on scaled
// time unless they ask for real time; their events fire there.

namespace stage {

class ComponentFactory;
class FrameClock;
class FrameLoop;
class World;

class AnimKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
    // Advances the players of the shared world as it is at each frame. The
    // step rests while no player is live: a player going live wakes it
    // (Wake, from its OnEnabled), in time for the frame's animation step.
    static void Attach(FrameLoop& loop);
    static void Wake();
    // Whether a live player was advanced.
    static bool Step(World& world, const FrameClock& clock);
};

}  // namespace stage
