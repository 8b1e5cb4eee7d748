#pragma once
// The ranking rows and the tower's drop and reward cells.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class RankUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
