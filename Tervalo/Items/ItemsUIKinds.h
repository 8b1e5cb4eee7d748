#pragma once
// The bag's cells and the item description.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class ItemsUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
