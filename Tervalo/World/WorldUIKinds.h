#pragma once
// The guide arrow of the world.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class WorldUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
