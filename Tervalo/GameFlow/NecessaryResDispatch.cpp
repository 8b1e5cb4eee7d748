/*
 * Maps the name of a necessary resource to the action that handles it, through one fixed table.
 * Rows() owns the table and Find() searches it; carrying out the action is left to the caller.
 */
#include "Tervalo/GameFlow/NecessaryResDispatch.h"

#include "Tervalo/GameState/ShowId.h"

const std::array<NecessaryResRow, NecessaryResDispatch::kRowCount>& NecessaryResDispatch::Rows() {
    using A = eNecessaryAction;
    // Built on the first call and shared afterwards. The third field is the address of a ShowId
    // member and is given for the MarkerEffect rows alone. The array size is kRowCount, so change
    // that constant together with the rows: too many rows do not compile, and too few leave
    // default rows at the end.
    static const std::array<NecessaryResRow, kRowCount> rows{{
        {"ui_game_main", A::GameUI},
        {s_strMaterialsResName, A::Materials},
        {s_strAnimationsResName, A::Plain},
        {s_strSceneAnimationResName, A::SceneAnimation},
        {s_strCutSceneResName, A::CutScene},
        {"vfx_playerborn", A::MarkerEffect, &ShowId::Player_Replace_Effect},
        {"vfx_jiantoudianji01", A::Plain},
        {"vfx_guangquan01", A::MarkerEffect, &ShowId::Mouse_Show_Target_Effect},
        {"vfx_guangquan05", A::MarkerEffect, &ShowId::Mouse_Show_Target_Task},
        {"vfx_guangquan02", A::MarkerEffect, &ShowId::Mouse_Show_Target_EffectEnemy},
        {"vfx_task_main1", A::MarkerEffect, &ShowId::TaskAccept_Effect},
        {"vfx_task_main2", A::MarkerEffect, &ShowId::SlideTaskAccept_Effect},
        {"vfx_wenhao02", A::MarkerEffect, &ShowId::TaskComplete_Effect},
        {"vfx_wenhao01", A::MarkerEffect, &ShowId::TaskReceive_Effect},
        {"vfx_task_side1", A::MarkerEffect, &ShowId::SectsTaskAccept_Effect},
        {"vfx_wenhaoex02", A::MarkerEffect, &ShowId::SectsTaskComplete_Effect},
        {"vfx_wenhaoex01", A::MarkerEffect, &ShowId::SectsTaskReceive_Effect},
        {"ctr_animatorcfg_package", A::AnimatorCfg},
        {"cook_meshcook_package", A::MeshCook},
        {"statemachines_package", A::StateMachines},
        {"ui_editor", A::EditorUI},
        {"mdl_scene-002", A::MainScene},
        {"ltm_002", A::SelectLightMap},
        {"ltm_100_401_time2", A::WineHouseLightMap},
        {"mdl_scene-001", A::Plain},
        {"ltm_001", A::LoginLightMap},
    }};
    return rows;
}

// The match is exact and case-sensitive, and the first one wins: "ltm_002" gives SelectLightMap,
// while "LTM_002" gives Unknown.
NecessaryResRow NecessaryResDispatch::Find(std::string_view name) {
    for (const NecessaryResRow& row : Rows()) {
        if (row.name == name) return row;
    }
    // The Unknown row carries the caller's own name as a view, so that text must outlive the
    // returned row.
    return {name, eNecessaryAction::Unknown};
}
