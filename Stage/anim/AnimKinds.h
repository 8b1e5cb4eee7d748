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
    // Advances the players of the shared world as it is at each frame.
    static void Attach(FrameLoop& loop);
    static void Step(World& world, const FrameClock& clock);
};

}  // namespace stage
