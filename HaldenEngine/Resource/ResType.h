#pragma once
// The resource-type numbers that descriptors, managers and catalogue files
// carry, with the catalogue labels and file-name prefixes that go with them
// (ResInfo turns between the three forms).

#include <cstdint>
#include <string>

enum ResType : std::int32_t {
    eRT_UnKnown = -1,
    eRT_VersionInfo = 0,
    eRT_CsvList = 1,
    eRT_ResInfos = 2,
    eRT_Model = 3,
    eRT_Tex = 4,
    eRT_Bone = 5,
    eRT_Effect = 6,
    eRT_Terrain = 7,
    eRT_SceneCfg = 8,
    eRT_Material = 9,
    eRT_LightMap = 10,
    eRT_SkinnedCompenont = 11,
    eRT_AttachCompenont = 12,
    eRT_Sound = 13,
    eRT_UI = 14,
    eRT_AnimationClip = 15,
    eRT_SceneAnim = 16,
    eRT_MainVersionInfo = 17,
    eRT_PatchVersionFileList = 18,
    eRT_AnimatorControlHelper = 19,
    eRT_StateMachineRes = 20,
    eRT_MeshCookData = 21,
    eRT_IniRes = 22,
    eRT_XMLRes = 23,
    eRT_QuestRes = 24,
    eRT_ConfigRes = 25,
    eRT_uLuaRes = 26,
    eRT_launch_ini = 27,
    eRT_launch_serverlist = 28,
    eRT_launch_verlog = 29,
    eRT_launch_version = 30,
    eRT_launch_localversion = 31,
    eRT_Dependence = 32,
    eRT_launch_verlist = 33,
    eRT_SingleFileCfg = 34,
    eRT_NavMeshData = 35,
    eRT_CutScene = 36,
};

// The member's name ("eRT_Model"), or the decimal number for a value that
// has none, as the log lines about types write it.
std::string ResTypeName(std::int32_t type);
