/*
 * Makes three battle components known to a component factory, so that it can create them by name.
 */
#include "Tervalo/Battle/BattleUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Battle/BattleHeroCtrl.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "Tervalo/Battle/MainBattleAnimCtrl.h"

void BattleUIKinds::Register(stage::ComponentFactory& factory) {
    // The mark is kept per factory, so a second call leaves before registering a kind again.
    if (!factory.FirstTime("BattleUIKinds")) return;
    factory.Register<BattleHeroCtrl>("BattleHeroCtrl");
    factory.Register<BattleItemInfoCtrl>("BattleItemInfoCtrl");
    factory.Register<MainBattleAnimCtrl>("MainBattleAnimCtrl");
}
