#pragma once
// The scene scripts' own components of the start scene, registered by
// class name for node-tree documents: Game (made with the given settings and
// host), Delay, FollowObject, TemplateList, EditorGlobleConfig, the
// environment's scene components, the platform SDKs' components
// (DedizeZivuException, TapTapData, the web view, the adverts' bridge), the
// creature's motion component and pass-through guard, the developer
// components of the development scenes (DeveloperKinds: made only while the
// developer setting is on), the lower libraries' components (ResourceAsync,
// ColorGrading, the cave generator, the cut-scene tracks); and the creature
// templates' own actions in the action catalogue. The game's folders
// register their own (GameKinds).

#include <memory>

#include "SceneScripts/GameSettings.h"

namespace stage {
class ComponentFactory;
}
class GameRootHost;

class SceneScriptKinds {
public:
    static void Register(stage::ComponentFactory& factory, const GameSettings& settings = {},
                         std::shared_ptr<GameRootHost> host = nullptr);
};
