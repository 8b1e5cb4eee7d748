#pragma once
// The navigation module's node kinds (nav.data, nav.follower) and its frame
// step: path followers move in the tween step, on scaled time.

namespace stage {

class ComponentFactory;
class FrameLoop;
class World;

class NavKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
    // Moves the followers of the shared world as it is at each frame.
    static void Attach(FrameLoop& loop);
    static void Step(World& world, float dt);
};

}  // namespace stage
