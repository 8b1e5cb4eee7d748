#include "Tervalo/Battle/BattleUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Battle/BattleHeroCtrl.h"
#include "Tervalo/Battle/BattleItemInfoCtrl.h"
#include "Tervalo/Battle/MainBattleAnimCtrl.h"

void BattleUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<BattleHeroCtrl>("BattleHeroCtrl");
    factory.RegisterIfAbsent<BattleItemInfoCtrl>("BattleItemInfoCtrl");
    factory.RegisterIfAbsent<MainBattleAnimCtrl>("MainBattleAnimCtrl");
}
