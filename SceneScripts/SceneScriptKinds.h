#pragma once
// The game's own components of the start scene, registered by class name
// for node-tree documents: Game (made with the given settings and host),
// Delay, FollowObject, TemplateList, EditorGlobleConfig, ResourceAsync, the
// environment's scene components, the platform SDKs' components
// (AnalyticsApp, DedizeZivuException, TapTapData), the creature's motion
// component and pass-through guard, the follow camera PlayerCamera, the
// developer components of the development scenes (DeveloperKinds: made
// only while the developer setting is on); and the creature templates' own
// actions in the action catalogue.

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
