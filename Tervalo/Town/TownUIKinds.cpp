/*
 * Puts the town cells' component classes into a factory, so that a document naming one of them can
 * have it created.
 */
#include "Tervalo/Town/TownUIKinds.h"

#include "Stage/anim/ClipPlayer.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Town/ExchangeItemCtrl.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/ScollToDrawCtrl.h"
#include "Tervalo/Town/SortItemCtrl.h"

void TownUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("TownUIKinds")) return;
    // The string is the key that documents carry, so it has to stay the same even if the class is
    // renamed.
    factory.Register<ExchangeItemCtrl>("ExchangeItemCtrl");
    factory.Register<Icon_BoxCtrl>("Icon_BoxCtrl");
    stage::ClipPlayer::Register(factory);
    factory.Register<ScollItemMove>("ScollItemMove");
    factory.Register<ScollToDrawCtrl>("ScollToDrawCtrl");
    factory.Register<SortItemCtrl>("SortItemCtrl");
}
