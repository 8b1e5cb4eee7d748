#pragma once
// The pet screens' head and attribute cells.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class PetsUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
