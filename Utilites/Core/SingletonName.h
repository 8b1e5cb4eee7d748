#pragma once
// The registry names under which the game registers its managers, in the
// order of registration at start-up.

struct SingletonName {
    static constexpr const char* MouseMgr = "MouseMgr";
    static constexpr const char* KeyMgr = "KeyMgr";
    static constexpr const char* GamePointMgr = "GamePointMgr";
    static constexpr const char* SceneMgr = "SceneMgr";
    static constexpr const char* GameMain = "GameMain";
    static constexpr const char* DownLoadHelperManager = "DownLoadHelperManager";
    static constexpr const char* CSVMgr = "CSVMgr";
    static constexpr const char* DatablockMgr = "DatablockMgr";
    static constexpr const char* SoundMgr = "SoundMgr";
    static constexpr const char* ShaderMgr = "ShaderMgr";
    static constexpr const char* EffectMgr = "EffectMgr";
    static constexpr const char* LogicMgr = "LogicMgr";
    static constexpr const char* GameRandEventMgr = "GameRandEventMgr";
    static constexpr const char* SceneAnimationMgr = "SceneAnimationMgr";
    static constexpr const char* MapPlotMgr = "MapPlotMgr";
    static constexpr const char* MsgMgr = "MsgMgr";
    static constexpr const char* CutSceneMgr = "CutSceneMgr";
};
