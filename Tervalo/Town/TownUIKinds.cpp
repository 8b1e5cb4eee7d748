#include "Tervalo/Town/TownUIKinds.h"

#include "Stage/anim/ClipPlayer.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Town/ExchangeItemCtrl.h"
#include "Tervalo/Town/Icon_BoxCtrl.h"
#include "Tervalo/Town/ScollItemMove.h"
#include "Tervalo/Town/ScollToDrawCtrl.h"
#include "Tervalo/Town/SortItemCtrl.h"

void TownUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<ExchangeItemCtrl>("ExchangeItemCtrl");
    factory.RegisterIfAbsent<Icon_BoxCtrl>("Icon_BoxCtrl");
    stage::ClipPlayer::Register(factory);
    factory.RegisterIfAbsent<ScollItemMove>("ScollItemMove");
    factory.RegisterIfAbsent<ScollToDrawCtrl>("ScollToDrawCtrl");
    factory.RegisterIfAbsent<SortItemCtrl>("SortItemCtrl");
}
