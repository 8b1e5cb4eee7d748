#include "Tervalo/Items/ItemsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Items/ItemDescCtrl.h"
#include "Tervalo/Items/StoreItemCtrl.h"

void ItemsUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<StoreItemCtrl>("StoreItemCtrl");
    factory.RegisterIfAbsent<ItemDescCtrl>("ItemDescCtrl");
}
