/*
 * Binds the creature plates, the HUD pieces and the player camera to text keys in a component
 * factory, and stops early when the factory has already seen this set.
 */
#include "Tervalo/Creatures/CreaturesUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/Creatures/HUD/UIHUDConfig.h"
#include "Tervalo/Creatures/PlayerCamera.h"
#include "Tervalo/Creatures/UISceneCreatureChatCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureNameCtrl.h"
#include "Tervalo/Creatures/UISceneCreatureStateCtrl.h"

void CreaturesUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("CreaturesUIKinds")) return;
    // The string is the key that documents carry, so it has to stay the same even if the class is
    // renamed.
    factory.Register<UISceneCreatureNameCtrl>("UISceneCreatureNameCtrl");
    factory.Register<UISceneCreatureStateCtrl>("UISceneCreatureStateCtrl");
    factory.Register<UISceneCreatureChatCtrl>("UISceneCreatureChatCtrl");
    factory.Register<GameHUDMgr>("GameHUDMgr");
    factory.Register<PlayerCamera>("PlayerCamera");
    factory.Register<UIHUDConfig>("UIHUDConfig");
}
