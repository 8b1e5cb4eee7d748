#pragma once
// The publisher platform's scene objects (analytics and the advert networks),
// registered with the component factory under their class names so node-tree
// documents carry them; registering again changes nothing.

namespace stage {
class ComponentFactory;
}

namespace PlatformKinds {
void Register(stage::ComponentFactory& factory);
}
