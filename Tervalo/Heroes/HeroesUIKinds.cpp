#include "Tervalo/Heroes/HeroesUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"

void HeroesUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<HeroHeadCtrl>("HeroHeadCtrl");
    factory.RegisterIfAbsent<HeroHeadInfoCtrl>("HeroHeadInfoCtrl");
    factory.RegisterIfAbsent<HeroPosCtrl>("HeroPosCtrl");
    factory.RegisterIfAbsent<HeroPosExCtrl>("HeroPosExCtrl");
    factory.RegisterIfAbsent<HeroInfoCtrl>("HeroInfoCtrl");
    factory.RegisterIfAbsent<HeroStarCtrl>("HeroStarCtrl");
    factory.RegisterIfAbsent<TouchMove>("TouchMove");
}
