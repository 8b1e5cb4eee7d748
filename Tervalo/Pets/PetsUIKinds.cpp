#include "Tervalo/Pets/PetsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"

void PetsUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<PetHeadInfoCtrl>("PetHeadInfoCtrl");
    factory.RegisterIfAbsent<Pet_AttrInfoCtrl>("Pet_AttrInfoCtrl");
}
