#include "Tervalo/Creatures/CreaturesUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"
#include "Tervalo/Creatures/PlayerCamera.h"
#include "Tervalo/Creatures/UISceneCreatureChatCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureStateCtrl.h"

void CreaturesUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<UISceneCreatureNameCtrl>("UISceneCreatureNameCtrl");
    factory.RegisterIfAbsent<UISceneCreatureStateCtrl>("UISceneCreatureStateCtrl");
    factory.RegisterIfAbsent<UISceneCreatureChatCtrl>("UISceneCreatureChatCtrl");
    factory.RegisterIfAbsent<GameHUDMgr>("GameHUDMgr");
    factory.RegisterIfAbsent<PlayerCamera>("PlayerCamera");
    factory.RegisterIfAbsent<UIHUDConfig>("UIHUDConfig");
}
