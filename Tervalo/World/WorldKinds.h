#pragma once
// The scene components of the world scenes (trigger volumes and map
// mechanisms), registered
// with the component factory under their class names so node-tree
// documents carry them.

namespace stage {
class ComponentFactory;
}

namespace WorldKinds {
void Register(stage::ComponentFactory& factory);
}
