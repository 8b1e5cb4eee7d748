#pragma once
// The start-up data holder: the persistent objects of the start scene
// (cameras, lights, the main sound source), found by name when the holder
// is made, the game UI root, the light-map sets of the login and role-select
// scenes that the load chain hands over, and the scene table read into the
// scene manager. A persistent object the scene lacks leaves its field
// empty; whatever uses one does nothing then.
//
// The features read the cameras, the main UI, the lights and the fog here,
// without the hub. The one-time registration of every module reaches every
// folder of the game, so it is the hub's start-up (GameFrame::InitDataAndModule).

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Stage/audio/SoundVoice.h"
#include "Stage/math/Colour.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Utilites/Core/InstanceHolder.h"

class Resource;

class GameData : public InstanceHolder<GameData> {
public:
    static constexpr const char* GameMainLightName = "GameMainLight";
    // The persistent objects, in the order they are looked up.
    static constexpr std::array<std::string_view, 14> kPersistObjectNames{
        "GameMainLight",    "GameMainCamera",   "GameMainCamera_Role", "FollowCameras",
        "GameMainCamera_Layer2", "GameMainUICamera", "GamePlayerCamera", "GameEffectCamera",
        "GamePlayerPointLight",  "GameUITipsCamera", "GameUINsxCamera",  "Camera_Minimap",
        "Directionallight_Photo", "GameMainAudioSource"};

    // Made on first use, with the persistent objects looked up.
    GameData();

    // Looks the persistent objects up again.
    void InitData() { FindGamePersistObject(); }
    void FindGamePersistObject();

    // ---- accessors
    stage::SceneNode* GetGameMainUI() const { return m_GameUI.Get(); }
    void SetGameMainUI(stage::SceneNode* ui);
    stage::SceneNode* GetGameEditorUI() const { return m_EditorUI.Get(); }
    void SetGameEditorUI(stage::SceneNode* ui);
    stage::CameraView* GetGameMainCamera() const { return m_GameMainCamera.Get(); }
    void SetGameMainCamera(stage::CameraView* camera) { m_GameMainCamera = stage::ComponentRef(camera); }
    stage::CameraView* GetGameMainRoleCamera() const { return m_GameMainRoleCamera.Get(); }
    stage::SceneNode* GetFollowCameraPrefab() const { return followCameraPrefab.Get(); }
    stage::CameraView* GetGameMainCamera_Layer2() const { return m_GameMainCamera_Layer2.Get(); }
    stage::SoundVoice* GetGameMainAudioSource() const { return m_GameMainAudioSource.Get(); }
    stage::CameraView* GetGameMainUICamera() const { return m_GameMainUICamera.Get(); }
    stage::CameraView* GetGamePlayerCamera() const { return m_GamePlayerCamera.Get(); }
    stage::LightSource* GetGamePlayerPointLight() const { return m_GamePlayerPointLight.Get(); }
    stage::CameraView* GetGameUITipsCamera() const { return m_GameUITipsCamera.Get(); }
    stage::CameraView* GetGameUINsxCamera() const { return m_GameUINsxCamera.Get(); }
    stage::CameraView* GetGameMainMinimapCamera() const { return m_GameMinimapCamera.Get(); }
    stage::CameraView* GetGameEffectCamera() const { return m_GameEffectCamera.Get(); }
    stage::LightSource* GetGameMainLight() const { return m_GameMainLight.Get(); }
    stage::LightSource* GetUIPhotoLight() const { return m_UIPhotoLight.Get(); }
    // The fog of war on the main camera's object.
    FogOfWar3D* GetFogOfWar() const { return m_FogOfWar.Get(); }
    // Nothing in the game sets these two.
    stage::SceneNode* GetFightTitle() const { return nullptr; }
    stage::SceneNode* GetEditorGlobleConfig() const { return nullptr; }

    // ---- objects
    void SetGameEffectCameraActive(bool bActive);
    bool GetGameMainLightIsActive() const;
    void SetGameMainLightActive(bool) {}
    // Without the main light of the start scene nothing. The town's light
    // (bMainCity, the screens that show a model while shown): white
    // ambient light, the map's kept the first time. Else the map's kept
    // light comes back (or is kept now) when the current map's row is of
    // the loaded scene.
    void SetMainLight(bool bMainCity);
    void SetUIPhotoLight(float fIntensity);
    // The UI camera's orthographic size to the tips and Nsx cameras.
    void UpdateCameraOrthographicSize();
    // Once, when the login state is first entered: with both the UI and the
    // effect camera, the UI camera clears depth only and the effect camera
    // to transparent black; then the resource collection.
    void InitCompleted();

    // The scene table into the scene manager: each row's scene data and a
    // map node of its own; nothing before the table pack made the table.
    static void ReadAllScenesData();

    // ---- light maps of the start scenes
    // One entry per texture of a light-map bundle, in order, each texture
    // its colour map.
    using LightMapSet = std::vector<stage::LightMapEntry>;
    // The set of a loaded light-map bundle; empty for a bundle without
    // textures, a failed one or one of another kind.
    static LightMapSet MakeLightMapSet(const std::shared_ptr<Resource>& res);
    // Keep a set; open: the engine's light maps become the kept set, in
    // non-directional mode. Without a kept set (or with an empty one) open
    // leaves the scene's light maps as they are and says so.
    void SetSelectLightMapSetting(LightMapSet set) { m_lmDataSet = std::move(set); }
    void OpenSelectLightMap() const { OpenLightMap(m_lmDataSet, "role-select"); }
    void SetLoginLightMapSetting(LightMapSet set) { m_lmLoginDataSet = std::move(set); }
    void OpenLoginLightMap() const { OpenLightMap(m_lmLoginDataSet, "login"); }
    const LightMapSet& GetSelectLightMapSetting() const { return m_lmDataSet; }
    const LightMapSet& GetLoginLightMapSetting() const { return m_lmLoginDataSet; }
    // The wine house's set is not kept: both do nothing.
    void SetWineHouseLightMapSetting(const LightMapSet& /*set*/) {}
    void OpenWineHouseLightMap() const {}

    // ---- fog of war; each does nothing (IsMask: false) without it
    // Enables or disables it, runs its map change and sets its brush from
    // the main role's view (kept without a role).
    void ChangeFogOfWar(bool bShow, bool bFightToExplore);
    bool IsMask(float x, float y) const;
    void ChangeFristEnterWorldIsExporeMap(bool b);

    // A screen is being dragged (the screens that drag a panel set it); the
    // camera zoom holds still meanwhile.
    bool m_bMovingUI = false;
    void ReleaseAllModules() {}

private:
    static void OpenLightMap(const LightMapSet& set, const char* scene);

    stage::ComponentRef<stage::LightSource> m_GameMainLight;
    stage::ComponentRef<stage::CameraView> m_GameMainCamera;
    stage::ComponentRef<FogOfWar3D> m_FogOfWar;
    stage::ComponentRef<stage::CameraView> m_GameMainRoleCamera;
    stage::NodeRef followCameraPrefab;
    stage::ComponentRef<stage::CameraView> m_GameMainCamera_Layer2;
    stage::ComponentRef<stage::CameraView> m_GameMainUICamera;
    stage::ComponentRef<stage::CameraView> m_GamePlayerCamera;
    stage::ComponentRef<stage::CameraView> m_GameEffectCamera;
    stage::ComponentRef<stage::LightSource> m_GamePlayerPointLight;
    stage::ComponentRef<stage::CameraView> m_GameUITipsCamera;
    stage::ComponentRef<stage::CameraView> m_GameUINsxCamera;
    stage::ComponentRef<stage::CameraView> m_GameMinimapCamera;
    stage::ComponentRef<stage::LightSource> m_UIPhotoLight;
    stage::ComponentRef<stage::SoundVoice> m_GameMainAudioSource;
    stage::NodeRef m_GameUI;
    stage::NodeRef m_EditorUI;
    LightMapSet m_lmDataSet;
    LightMapSet m_lmLoginDataSet;
    stage::Colour m_ambientLight{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_bInitColor = false;
};
