#pragma once
// The quest and achievement cells and the quest, area and guide colliders.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class QuestsUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
