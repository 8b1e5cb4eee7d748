#pragma once
// What the load chain does with each necessary resource once it has loaded,
// by the resource's name: the first matching row wins, and a name no row
// has is counted and logged as unknown.

#include <array>
#include <cstdint>
#include <string_view>

enum class eNecessaryAction {
    GameUI,            // kept for the UI steps; not counted yet
    Materials,         // ShaderManager.OnMaterialsLoaded
    Plain,             // counted only
    SceneAnimation,    // GameSceneAnimationMgr.OnResourceLoaded
    CutScene,          // CutSceneMgr.OnResourceLoaded
    MarkerEffect,      // a ShowId number
    AnimatorCfg,       // AnimatorControllerHelperManager.OnAnimatorCtrlCfgResLoaded
    MeshCook,          // MeshCookHelperManager.OnMeshCookLoaded
    StateMachines,     // StateMachinesResouceManager.OnStateMachinesResLoaded
    EditorUI,          // instantiated, counted, then deactivated
    MainScene,         // counted, then the main light is switched off
    SelectLightMap,    // a light-map set for GameData.SetSelectLightMapSetting
    WineHouseLightMap, // a light-map set for GameData.SetWineHouseLightMapSetting
    LoginLightMap,     // a light-map set for GameData.SetLoginLightMapSetting
    Unknown,           // counted, then "not found res in necessary file "
};

struct NecessaryResRow {
    std::string_view name;
    eNecessaryAction action;
    std::uint32_t* showId = nullptr;  // MarkerEffect only
};

class NecessaryResDispatch {
public:
    // The resource packs handed to their managers.
    static constexpr std::string_view s_strMaterialsResName = "shd_package";
    static constexpr std::string_view s_strAnimationsResName = "anim_package";
    static constexpr std::string_view s_strSceneAnimationResName = "san_package";
    static constexpr std::string_view s_strCutSceneResName = "cut_package";

    static constexpr std::size_t kRowCount = 26;
    static const std::array<NecessaryResRow, kRowCount>& Rows();
    // The first row of the name; Unknown for a name without one.
    static NecessaryResRow Find(std::string_view name);
};
