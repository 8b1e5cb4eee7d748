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
    factory.RegisterIfAbsent<BoxCollider>("phys.box");
    factory.RegisterIfAbsent<SphereCollider>("phys.sphere");
    factory.RegisterIfAbsent<CapsuleCollider>("phys.capsule");
    factory.RegisterIfAbsent<MeshCollider>("phys.mesh");
    factory.RegisterIfAbsent<HeightfieldCollider>("phys.heightfield");
    factory.RegisterIfAbsent<EdgeCollider2D>("phys.edge2d");
    factory.RegisterIfAbsent<PhysicsBody>("phys.body");
    factory.RegisterIfAbsent<WalkerController>("phys.walker");
}

void PhysicsKinds::Register() { Register(ComponentFactory::GetInstance()); }

void PhysicsKinds::ResetShared() { PhysicsStep::ResetShared(); }

}  // namespace stage
