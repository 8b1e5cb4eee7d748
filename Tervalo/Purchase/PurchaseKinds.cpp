/*
 * FirstTime guards the registration, so a repeated call returns before Register binds Purchase to
 * kObjectName.
 */
#include "Tervalo/Purchase/PurchaseKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Purchase/Purchase.h"

void PurchaseKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("PurchaseKinds")) return;
    factory.Register<Purchase>(Purchase::kObjectName);
}
