/*
 * Binds the kind names to the component classes of the physics module, and forwards the reset of
 * shared state to the physics step.
 */
#include "Stage/physics/PhysicsKinds.h"

#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/EdgeCollider2D.h"
#include "Stage/physics/HeightfieldCollider.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/physics/SphereCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/ComponentFactory.h"

namespace stage {

void PhysicsKinds::Register(ComponentFactory& factory) {
    // Guards the whole block under one key, so repeated calls on a factory do not register the
    // kinds again.
    if (!factory.FirstTime("PhysicsKinds")) return;
    factory.Register<BoxCollider>("phys.box");
    factory.Register<SphereCollider>("phys.sphere");
    factory.Register<CapsuleCollider>("phys.capsule");
    factory.Register<MeshCollider>("phys.mesh");
    factory.Register<HeightfieldCollider>("phys.heightfield");
    factory.Register<EdgeCollider2D>("phys.edge2d");
    factory.Register<PhysicsBody>("phys.body");
    factory.Register<WalkerController>("phys.walker");
}

void PhysicsKinds::Register() { Register(ComponentFactory::GetInstance()); }

// Registered kinds and the worlds' body lists are left as they are; resetting the layer matrix
// also notes a scene change.
void PhysicsKinds::ResetShared() { PhysicsStep::ResetShared(); }

}  // namespace stage
