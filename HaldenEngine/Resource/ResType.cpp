#include "HaldenEngine/Resource/ResType.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 38> kNames = {
    "eRT_UnKnown",
    "eRT_VersionInfo",
    "eRT_CsvList",
    "eRT_ResInfos",
    "eRT_Model",
    "eRT_Tex",
    "eRT_Bone",
    "eRT_Effect",
    "eRT_Terrain",
    "eRT_SceneCfg",
    "eRT_Material",
    "eRT_LightMap",
    "eRT_SkinnedCompenont",
    "eRT_AttachCompenont",
    "eRT_Sound",
    "eRT_UI",
    "eRT_AnimationClip",
    "eRT_SceneAnim",
    "eRT_MainVersionInfo",
    "eRT_PatchVersionFileList",
    "eRT_AnimatorControlHelper",
    "eRT_StateMachineRes",
    "eRT_MeshCookData",
    "eRT_IniRes",
    "eRT_XMLRes",
    "eRT_QuestRes",
    "eRT_ConfigRes",
    "eRT_uLuaRes",
    "eRT_launch_ini",
    "eRT_launch_serverlist",
    "eRT_launch_verlog",
    "eRT_launch_version",
    "eRT_launch_localversion",
    "eRT_Dependence",
    "eRT_launch_verlist",
    "eRT_SingleFileCfg",
    "eRT_NavMeshData",
    "eRT_CutScene",
};

}  // namespace

std::string ResTypeName(std::int32_t type) {
    if (type >= -1 && type <= eRT_CutScene) return std::string(kNames[static_cast<std::size_t>(type + 1)]);
    return std::to_string(type);
}
