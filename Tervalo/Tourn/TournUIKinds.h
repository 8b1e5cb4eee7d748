#pragma once
// The tournament's member cell.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class TournUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
