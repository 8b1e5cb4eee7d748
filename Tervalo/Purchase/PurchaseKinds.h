#pragma once
// The payment bridge's scene object, registered with the component factory
// under the name the platform calls it by, so node-tree documents carry it;
// registering again changes nothing.

namespace stage {
class ComponentFactory;
}

namespace PurchaseKinds {
void Register(stage::ComponentFactory& factory);
}
