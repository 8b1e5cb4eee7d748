/*
 * Ties seven component types to the names by which a factory can make them.
 */
#include "Tervalo/Heroes/HeroesUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroInfoCtrl.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"
#include "Tervalo/Heroes/HeroStarCtrl.h"

void HeroesUIKinds::Register(stage::ComponentFactory& factory) {
    // The key stands for the whole group, so a repeated call returns before any type is registered
    // twice.
    if (!factory.FirstTime("HeroesUIKinds")) return;
    factory.Register<HeroHeadCtrl>("HeroHeadCtrl");
    factory.Register<HeroHeadInfoCtrl>("HeroHeadInfoCtrl");
    factory.Register<HeroPosCtrl>("HeroPosCtrl");
    factory.Register<HeroPosExCtrl>("HeroPosExCtrl");
    factory.Register<HeroInfoCtrl>("HeroInfoCtrl");
    factory.Register<HeroStarCtrl>("HeroStarCtrl");
    factory.Register<TouchMove>("TouchMove");
}
