#pragma once
// The life skills' cells: recipes, the furnace, materials, the growing
// list and plots, the operation button and collecting; the fishing spots'
// trigger.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class LifeSkillsUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
