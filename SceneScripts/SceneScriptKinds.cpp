/*
 * Fills the component factory with the start scene's script classes and the shared action
 * catalogue with the creature actions, so that both can be made by name. Register is the one entry
 * point and keeps no state of its own. Game is replaced on every call because it depends on the
 * arguments, while the plain kinds go in behind a first-time check. The developer kinds, the
 * cut-scene kinds and the actions follow on each call.
 */
#include "SceneScripts/SceneScriptKinds.h"

#include "HaldenEngine/Resource/ResourceAsync.h"
#include "HaldenEngine/Scene/ColorGrading.h"
#include "ImitatorLib/BiologyObjectHelper.h"
#include "MapGenerator/MapGenerator.h"
#include "SceneScripts/Delay.h"
#include "SceneScripts/DevTools/DeveloperKinds.h"
#include "SceneScripts/EditorGlobleConfig.h"
#include "SceneScripts/Environment/AloneLightRoundPlayer.h"
#include "SceneScripts/Environment/AtmosphereFollow.h"
#include "SceneScripts/Environment/AtmosphereSettings.h"
#include "SceneScripts/Environment/CloudScript.h"
#include "SceneScripts/Environment/DirectionalSun.h"
#include "SceneScripts/Environment/FadeOut.h"
#include "SceneScripts/Environment/FollowMainCam.h"
#include "SceneScripts/Environment/GerstnerDisplace.h"
#include "SceneScripts/Environment/HeroLightTrans.h"
#include "SceneScripts/Environment/IncrementRenderQueue.h"
#include "SceneScripts/Environment/LoadingSkin.h"
#include "SceneScripts/Environment/MyBillBoard.h"
#include "SceneScripts/Environment/Rotator.h"
#include "SceneScripts/Environment/TrackMouseMovement.h"
#include "SceneScripts/Environment/UVAnimCtrl.h"
#include "SceneScripts/Environment/Weather.h"
#include "SceneScripts/FollowObject.h"
#include "SceneScripts/Game.h"
#include "SceneScripts/Motion/BiologyAssault.h"
#include "SceneScripts/Motion/BiologyGoThrough.h"
#include "SceneScripts/Motion/BiologyMove.h"
#include "SceneScripts/Motion/BiologyPush.h"
#include "SceneScripts/Motion/BiologyPushForce.h"
#include "SceneScripts/Motion/BiologyTranslate.h"
#include "SceneScripts/Motion/GoThroughCheck.h"
#include "SceneScripts/Platform/ByteDanceAds.h"
#include "SceneScripts/Platform/DedizeZivuException.h"
#include "SceneScripts/Platform/GameWebView.h"
#include "SceneScripts/Platform/TapTapData.h"
#include "SceneScripts/SplashScreen.h"
#include "SceneScripts/TemplateList.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/script/ActionCatalog.h"
#include "Stage/timeline/TrackCatalog.h"
#include "TervaloEx/CutScene/CutSceneKinds.h"

// A caller that gives only the factory gets a Game with default settings and a null host. The
// lambda holds copies of both arguments, so the caller's settings may go out of scope before a
// scene makes its Game, and each Game made from one registration shares the same host.
void SceneScriptKinds::Register(stage::ComponentFactory& factory, const GameSettings& settings,
                                std::shared_ptr<GameRootHost> host) {
    // The game component carries this start's settings: a later start's replaces it.
    factory.Replace("Game", [settings, host] { return std::make_shared<Game>(settings, host); });
    // None of these kinds depends on the settings or the host, so they need no renewal. A kind
    // that must follow the arguments belongs above this check, with Game.
    if (factory.FirstTime("SceneScriptKinds")) {
        // The string is the name a node-tree document uses, the template argument the class made
        // for it. A class can be renamed freely while its string stays; a changed string cuts off
        // the documents that use the old one.
        factory.Register<Delay>("Delay");
        factory.Register<FollowObject>("FollowObject");
        factory.Register<TemplateList>("TemplateList");
        factory.Register<SplashScreen>("SplashScreen");
        factory.Register<EditorGlobleConfig>("EditorGlobleConfig");
        factory.Register<ResourceAsync>("ResourceAsync");
        factory.Register<UVAnimCtrl>("UVAnimCtrl");
        factory.Register<MyBillBoard>("MyBillBoard");
        factory.Register<Rotator>("Rotator");
        factory.Register<HeroLightTrans>("HeroLightTrans");
        factory.Register<AloneLightRoundPlayer>("AloneLightRoundPlayer");
        factory.Register<IncrementRenderQueue>("IncrementRenderQueue");
        factory.Register<TrackMouseMovement>("TrackMouseMovement");
        factory.Register<Displace>("Displace");
        factory.Register<GerstnerDisplace>("GerstnerDisplace");
        factory.Register<Weather>("Weather");
        factory.Register<AtmosphereSettings>("AtmosphereSettings");
        factory.Register<AtmosphereFollow>("AtmosphereFollow");
        factory.Register<DirectionalSun>("DirectionalSun");
        factory.Register<CloudScript>("CloudScript");
        factory.Register<FollowMainCam>("FollowMainCam");
        factory.Register<ColorGrading>("ColorGrading");
        factory.Register<LoadingSkin>("LoadingSkin");
        factory.Register<FadeOut>("FadeOut");
        factory.Register<DedizeZivuException>("DedizeZivuException");
        factory.Register<TapTapData>("TapTapData");
        factory.Register<GameWebView>("GameWebView");
        factory.Register<ByteDanceAds>("ByteDanceAds");
        factory.Register<BiologyObjectHelper>("BiologyObjectHelper");
        factory.Register<GoThroughCheck>("GoThroughCheck");
        // The cave generator the map-generation scene places beside its button.
        factory.Register<MapGenerator>("MapGenerator");
    }
    DeveloperKinds::Register(factory);
    // Takes the shared track catalogue as well, since the cut-scene kinds include tracks besides
    // components.
    CutSceneKinds::Register(factory, stage::TrackCatalog::GetInstance());

    // The creature templates' own actions.
    stage::ActionCatalog& actions = stage::ActionCatalog::GetInstance();
    // Each action is keyed by its own class's kType, so the key is defined in one place. The
    // catalogue is shared: a call with a different factory still registers into this same one.
    actions.Register<BiologyAssault>(BiologyAssault::kType);
    actions.Register<BiologyGoThrough>(BiologyGoThrough::kType);
    actions.Register<BiologyMove>(BiologyMove::kType);
    actions.Register<BiologyPush>(BiologyPush::kType);
    actions.Register<BiologyPushForce>(BiologyPushForce::kType);
    actions.Register<BiologyTranslate>(BiologyTranslate::kType);
}
