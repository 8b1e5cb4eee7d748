#pragma once
// The game's main camera and its zoom, registered with the component factory
// under their class names so node-tree documents carry them; registering
// again changes nothing.

namespace stage {
class ComponentFactory;
}

namespace CameraKinds {
void Register(stage::ComponentFactory& factory);
}
