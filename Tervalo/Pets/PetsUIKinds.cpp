/*
 * Makes the two pet cell components creatable by class name, once per factory thanks to the
 * FirstTime guard.
 */
#include "Tervalo/Pets/PetsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Pets/PetHeadInfoCtrl.h"

void PetsUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("PetsUIKinds")) return;
    factory.Register<PetHeadInfoCtrl>("PetHeadInfoCtrl");
    factory.Register<Pet_AttrInfoCtrl>("Pet_AttrInfoCtrl");
}
