#pragma once
// What the game-state machine asks of the other parts of the game: the main
// role and the creature managers of the world, the logic
// hub's screen switch, the shared logic's frame step, the map-loading
// screen and the scene's load state. The game installs
// its own answers (GameMain::SetHost); tests install a recording double.
// This base stands in until then: there is no main role, no screen and no
// scene, and every step does nothing.

#include <string>

#include "Stage/math/Vectors.h"

class GameMainHost {
public:
    // The managers GameMain.Update steps while the main role exists, in
    // their order.
    enum class WorldManager { Monster, OtherPlayer, Pet, GroundItem, Hero, Npc, SceneItem, GrowPlot };

    GameMainHost() = default;
    virtual ~GameMainHost();
    GameMainHost(const GameMainHost&) = delete;
    GameMainHost& operator=(const GameMainHost&) = delete;

    // ---- the main role (GameMain.m_GameMainPlayer, a CMainRole)
    virtual bool HasMainRole();
    // CPlayer.IsDied of the main role; false without one.
    virtual bool IsMainRoleDied();
    virtual stage::Vector3 MainRolePosition();
    // CMainRole.CheckOpenUIRequire: the quests waiting for a screen to open.
    virtual void CheckOpenUIRequire(int uiType);
    virtual bool IsInTHouseMap();
    virtual bool IsPetMap(bool bCheck);
    // CBiology.LeaveScene of the main role.
    virtual void MainRoleLeaveScene();
    // GameMain.CleanMainRole and GameMain.CleanBiologyManager.
    virtual void CleanMainRole(bool bReLogin);
    virtual void CleanBiologyManager(bool bNative);
    // The static main role becomes empty.
    virtual void ClearMainRole();
    virtual void UpdateWorldManager(WorldManager which, float fTime, float fDTime);

    // ---- the logic hub and the shared logic
    // GameLogicManager.SwitchGameStateUI: closes and opens the state's screens.
    virtual void SwitchGameStateUI(int state, bool bSwitch);
    // GameLogicManager.m_pAllUIDefines exists.
    virtual bool HasAllUIDefines();
    virtual void LogicCommonUpdate(float fTime, float fDTime);
    // LogicCommon.CheckShowDownloadFailed.
    virtual void CheckShowDownloadFailed();
    // LoadingMapLogic.SetLoadingInfo, when the map-loading screen exists.
    virtual void SetLoadingInfo(const std::string& strInfo, float fPercent);

    // ---- the scene
    // SceneManager.IsLoaded and CutSceneMgr.IsAllCutGameResBinded.
    virtual bool IsSceneLoaded();
    virtual bool IsAllCutGameResBinded();
    // SceneManager.UpdateCurSceneBlockName with the role's position.
    virtual void UpdateCurSceneBlockName(const stage::Vector3& pos);
    // SceneManager.UnloadScene then SceneManager.ClearSceneInfo.
    virtual void UnloadScene();
};
