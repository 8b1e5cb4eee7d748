/*
 * Registers the five cell components of these screens with a component factory, once per factory
 * guard "ShopsUIKinds".
 */
#include "Tervalo/Shops/ShopsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Shops/FundItemCtrl.h"
#include "Tervalo/Shops/MarketInfoCtrl.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"
#include "Tervalo/Shops/ShopItemInfoCtrl.h"
#include "Tervalo/Shops/VPRcItemCtrl.h"

void ShopsUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("ShopsUIKinds")) return;
    // Documents refer to a cell by this string, so renaming the class alone must leave the string
    // as it is.
    factory.Register<ShopItemInfoCtrl>("ShopItemInfoCtrl");
    factory.Register<MarketItemInfoCtrl>("MarketItemInfoCtrl");
    factory.Register<MarketInfoCtrl>("MarketInfoCtrl");
    factory.Register<VPRcItemCtrl>("VPRcItemCtrl");
    factory.Register<FundItemCtrl>("FundItemCtrl");
}
