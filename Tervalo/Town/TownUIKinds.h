#pragma once
// The town screens' cells: exchange, the box with its reels (whose
// columns carry the engine's clip player beside their play-animation),
// scrolling and sorting.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class TownUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
