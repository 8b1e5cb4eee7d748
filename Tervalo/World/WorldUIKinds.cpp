/*
 * Adds one component type to a factory, with a FirstTime check that ends repeat calls early.
 */
#include "Tervalo/World/WorldUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/World/GuildArrowCtrl.h"

void WorldUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("WorldUIKinds")) return;
    factory.Register<GuildArrowCtrl>("GuildArrowCtrl");
}
