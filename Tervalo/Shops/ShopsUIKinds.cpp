#include "Tervalo/Shops/ShopsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Shops/FundItemCtrl.h"
#include "Tervalo/Shops/MarketInfoCtrl.h"
#include "Tervalo/Shops/MarketItemInfoCtrl.h"
#include "Tervalo/Shops/ShopItemInfoCtrl.h"
#include "Tervalo/Shops/VPRcItemCtrl.h"

void ShopsUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<ShopItemInfoCtrl>("ShopItemInfoCtrl");
    factory.RegisterIfAbsent<MarketItemInfoCtrl>("MarketItemInfoCtrl");
    factory.RegisterIfAbsent<MarketInfoCtrl>("MarketInfoCtrl");
    factory.RegisterIfAbsent<VPRcItemCtrl>("VPRcItemCtrl");
    factory.RegisterIfAbsent<FundItemCtrl>("FundItemCtrl");
}
