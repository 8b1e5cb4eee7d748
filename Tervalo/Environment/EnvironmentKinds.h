#pragma once
// The fog's scene components (the fog of war over the world, the players and
// shapes that reveal it, the render-target clearer), registered with the
// component factory under their class names so node-tree documents carry
// them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

namespace EnvironmentKinds {
void Register(stage::ComponentFactory& factory);
}
