#pragma once
// The skill screens' components a layout may carry: the skill-book cell.
// Registered with a component factory under their class names, so that
// documents can carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

class SkillsUIKinds {
public:
    static void Register(stage::ComponentFactory& factory);
};
