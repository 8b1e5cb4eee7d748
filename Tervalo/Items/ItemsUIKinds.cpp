/*
 * Lets a component factory build the bag cell and the item description by name, with a guard that
 * ends repeated calls early.
 */
#include "Tervalo/Items/ItemsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Items/ItemDescCtrl.h"
#include "Tervalo/Items/StoreItemCtrl.h"

void ItemsUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("ItemsUIKinds")) return;
    factory.Register<StoreItemCtrl>("StoreItemCtrl");
    factory.Register<ItemDescCtrl>("ItemDescCtrl");
}
