#include "Tervalo/Environment/EnvironmentKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Environment/AdjusFogOfWar.h"
#include "Tervalo/Environment/AutoClearRT.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/Environment/FogOfWarPlayer.h"
#include "Tervalo/Environment/FogRevealShape.h"

void EnvironmentKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<FogOfWar3D>("FogOfWar3D");
    factory.RegisterIfAbsent<AutoClearRT>("AutoClearRT");
    factory.RegisterIfAbsent<AdjusFogOfWar>("AdjusFogOfWar");
    factory.RegisterIfAbsent<FogOfWarPlayer>("FogOfWarPlayer");
    factory.RegisterIfAbsent<FogRevealShape>("FogRevealShape");
}
