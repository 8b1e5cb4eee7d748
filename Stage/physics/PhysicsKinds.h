#pragma once
// The physics module's node kinds and the reset of its shared state.
// Kinds: phys.box, phys.sphere, phys.capsule, phys.mesh, phys.heightfield,
// phys.edge2d, phys.body, phys.walker.

namespace stage {

class ComponentFactory;

class PhysicsKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
    // Gravity and the layer-collision matrix back to their defaults.
    static void ResetShared();
};

}  // namespace stage
