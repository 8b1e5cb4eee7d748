#pragma once
// The file-name prefixes of the resource types.

#include <string>

class ResTypeString {
public:
    static inline const std::string g_ModelPrefix = "mdl_";
    static inline const std::string g_TexturePrefix = "tex_";
    static inline const std::string g_BonePrefix = "skn_";
    static inline const std::string g_TerrainlPrefix = "te_";
    static inline const std::string g_SceneCfgPrefix = "cfg_";
    static inline const std::string g_FxPrefix = "vfx_";
    static inline const std::string g_LightMapPrefix = "ltm_";
    static inline const std::string g_AttachModelPrefix = "am_";
    static inline const std::string g_SkinMeshPrefix = "sm_";
    static inline const std::string g_MaterialPrefix = "shd_";
    static inline const std::string g_SoundPrefix = "mus_";
    static inline const std::string g_UIPrefix = "ui_";
    static inline const std::string g_AnimPrefix = "anim_";
    static inline const std::string g_ScenceAnimPrefix = "san_";
    static inline const std::string g_AnimControlCfgPrefix = "ctr_";
    static inline const std::string g_MeshCookPrefix = "cook_";
    static inline const std::string g_Statemachines = "statemachines_";
    static inline const std::string g_NavMeshPrefix = "nav_";
    static inline const std::string g_CutScenePrefix = "cut_";
};
