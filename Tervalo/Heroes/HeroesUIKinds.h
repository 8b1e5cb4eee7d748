#pragma once
// The hero screens' components: heads, formation places, the info panel,
// stars and the turning model.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class HeroesUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
