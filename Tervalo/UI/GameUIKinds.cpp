#include "Tervalo/UI/GameUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/UI/ComAtlasUI.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "Tervalo/UI/EventNotify.h"
#include "Tervalo/UI/UIGameMainUI.h"
#include "Tervalo/UI/UIEffectCtrlStandIn.h"
#include "Tervalo/UI/UIHolder.h"

void GameUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<CenterEffectUI>("CenterEffectUI");
    factory.RegisterIfAbsent<UIEffectCtrlStandIn>("UIEffectCtrl");
    factory.RegisterIfAbsent<UIGameMainUI>("UIGameMainUI");
    factory.RegisterIfAbsent<UIHolder>("UIHolder");
    factory.RegisterIfAbsent<EventNotify>("EventNotify");
    factory.RegisterIfAbsent<ComAtlasUI>("ComAtlasUI");
    EventNotify::InstallForwarder();
}

void GameUIKinds::Register() { Register(stage::ComponentFactory::GetInstance()); }
