/*
 * Gives registration and lookup code one spelling for each name, so that a mistyped constant fails
 * to compile where a mistyped literal would only miss at run time. There is no code here, only
 * compile-time pointers to string literals. As static constexpr members they are implicitly
 * inline, so including the header in many sources needs no separate definition.
 */
#pragma once
// The names under which the engine-layer managers are registered in the
// singleton registry (SingletonManager). Some are never registered; the
// table keeps them with the others. "GameMain" and "DownLoadHelperManager"
// are not in it: those two register under their class names.

struct SingletonName {
    // The values are plain C strings, so compare them by content; == on two of them compares
    // addresses. All the strings in the table differ, and a new entry has to keep it so if it is
    // to name a manager of its own.
    static constexpr const char* s_ResMgr = "ResMgr";
    static constexpr const char* s_TaskMgr = "TaskMgr";
    static constexpr const char* s_CSVMgr = "CSVMgr";
    static constexpr const char* s_KeyMgr = "KeyMgr";
    static constexpr const char* s_MouseMgr = "MouseMgr";
    static constexpr const char* s_DownLoadHelper = "DownLoadHelper";
    static constexpr const char* s_NetMessage = "NetMessage";
    static constexpr const char* s_NetRuntime = "NetRuntime";
    static constexpr const char* s_SceneMgr = "SceneMgr";
    static constexpr const char* s_SoundMgr = "SoundMgr";
    static constexpr const char* s_EntityMgr = "EntityMgr";
    static constexpr const char* s_datablockMgr = "DatablockMgr";
    static constexpr const char* s_LogicMgr = "LogicMgr";
    static constexpr const char* s_CamEffect = "CamEffect";
    static constexpr const char* s_RTMgr = "RTMgr";
    static constexpr const char* s_SkillMgr = "SkillMgr";
    static constexpr const char* s_AurasMgr = "AurasMgr";
    static constexpr const char* s_ZoneMgr = "ZoneMgr";
    static constexpr const char* s_DecalMgr = "DecalMgr";
    // The string is shorter than the constant's name suggests, so code that spells the name out by
    // hand must use "DistortMgr".
    static constexpr const char* s_DistortionMgr = "DistortMgr";
    // The text has nothing in common with the constant's name. It is also close to "LogicMgr" of
    // s_LogicMgr above, but the two are separate names.
    static constexpr const char* s_UIOP = "LogicModuleMgr";
    static constexpr const char* s_UIMsgMgr = "UIMessageMgr";
    static constexpr const char* s_RoleResourceCache = "RoleResourceCache";
    static constexpr const char* s_ShaderMgr = "ShaderMgr";
    static constexpr const char* s_CmdRootManager = "CmdRootMgr";
    static constexpr const char* s_SimpleShowManger = "SimpleShowMgr";
    static constexpr const char* s_EffectManager = "EffectMgr";
    // Another text that can't be derived from the constant: searching for "GORMgr" is the way to
    // find literal uses.
    static constexpr const char* s_GameObjectResource = "GORMgr";
    static constexpr const char* s_PhotoManager = "PhotoStage";
    static constexpr const char* s_MeditionMgr = "Medition";
    static constexpr const char* s_DropItemMgr = "DropItemMgr";
    static constexpr const char* s_AnimationClipMgr = "AnimationClipMgr";
    static constexpr const char* s_SceneAnimationMgr = "SceneAnimationMgr";
    static constexpr const char* s_GamePointMgr = "GamePointMgr";
    static constexpr const char* s_GameRandEventMgr = "GameRandEventMgr";
    static constexpr const char* s_MapPlotMgr = "MapPlotMgr";
    static constexpr const char* s_MsgMgr = "MsgMgr";
    static constexpr const char* s_CutSceneMgr = "CutSceneMgr";
};
