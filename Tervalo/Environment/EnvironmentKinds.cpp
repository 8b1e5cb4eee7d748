/*
 * Gives the factory one entry per fog component; the FirstTime key turns every later call with the
 * same factory into an early return, so callers need not track whether registration has already
 * run.
 */
#include "Tervalo/Environment/EnvironmentKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Environment/AdjusFogOfWar.h"
#include "Tervalo/Environment/AutoClearRT.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/Environment/FogOfWarPlayer.h"
#include "Tervalo/Environment/FogRevealShape.h"

void EnvironmentKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("EnvironmentKinds")) return;
    factory.Register<FogOfWar3D>("FogOfWar3D");
    factory.Register<AutoClearRT>("AutoClearRT");
    factory.Register<AdjusFogOfWar>("AdjusFogOfWar");
    factory.Register<FogOfWarPlayer>("FogOfWarPlayer");
    factory.Register<FogRevealShape>("FogRevealShape");
}
