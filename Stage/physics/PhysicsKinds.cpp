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

namespace {
template <class T>
void Kind(ComponentFactory& factory, const char* name) {
    if (!factory.Has(name)) factory.Register<T>(name);
}
}  // namespace

void PhysicsKinds::Register(ComponentFactory& factory) {
    Kind<BoxCollider>(factory, "phys.box");
    Kind<SphereCollider>(factory, "phys.sphere");
    Kind<CapsuleCollider>(factory, "phys.capsule");
    Kind<MeshCollider>(factory, "phys.mesh");
    Kind<HeightfieldCollider>(factory, "phys.heightfield");
    Kind<EdgeCollider2D>(factory, "phys.edge2d");
    Kind<PhysicsBody>(factory, "phys.body");
    Kind<WalkerController>(factory, "phys.walker");
}

void PhysicsKinds::Register() { Register(ComponentFactory::GetInstance()); }

void PhysicsKinds::ResetShared() { PhysicsStep::ResetShared(); }

}  // namespace stage
