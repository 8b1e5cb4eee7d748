#pragma once
// The fight screens' components: the hero cells, the item cells and the
// fight's animation controller.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class BattleUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
