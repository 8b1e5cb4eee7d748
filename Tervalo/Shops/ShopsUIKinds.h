#pragma once
// The shop, market, recharge and fund cells.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class ShopsUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
