#pragma once
// The creatures' plates (name, state, chat), the HUD manager with its
// settings and the camera that follows the player.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class CreaturesUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
