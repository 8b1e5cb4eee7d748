#include "SceneScripts/SceneScriptKinds.h"

#include "HaldenEngine/Resource/ResourceAsync.h"
#include "SceneScripts/Delay.h"
#include "SceneScripts/EditorGlobleConfig.h"
#include "SceneScripts/FollowObject.h"
#include "SceneScripts/Game.h"
#include "SceneScripts/SplashScreen.h"
#include "SceneScripts/TemplateList.h"
#include "Stage/scene/ComponentFactory.h"

void SceneScriptKinds::Register(stage::ComponentFactory& factory, const GameSettings& settings,
                                std::shared_ptr<GameRootHost> host) {
    factory.Register("Game", [settings, host] { return std::make_shared<Game>(settings, host); });
    factory.Register<Delay>("Delay");
    factory.Register<FollowObject>("FollowObject");
    factory.Register<TemplateList>("TemplateList");
    factory.Register<SplashScreen>("SplashScreen");
    factory.Register<EditorGlobleConfig>("EditorGlobleConfig");
    factory.Register<ResourceAsync>("ResourceAsync");
}
