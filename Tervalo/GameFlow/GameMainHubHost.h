#pragma once
// The state machine's host with the hub's answers: the screen switch, the
// registry's presence, the shared logic's frame step and download
// notice, the map-loading screen's progress, and the main role of the
// account screens' seam, the frame and clean-up of the creature managers,
// and the scene manager's load state.

#include "Tervalo/GameFlow/GameMainHost.h"

class GameMainHubHost : public GameMainHost {
public:
    bool HasMainRole() override;
    // The player manager's master.
    bool IsMainRoleDied() override;
    stage::Vector3 MainRolePosition() override;
    void SwitchGameStateUI(int state, bool bSwitch) override;
    bool HasAllUIDefines() override;
    void LogicCommonUpdate(float fTime, float fDTime) override;
    void CheckShowDownloadFailed() override;
    void SetLoadingInfo(const std::string& strInfo, float fPercent) override;
    // The player manager's main role.
    void CheckOpenUIRequire(int uiType) override;
    // The main role's map tests that pick the exploration state of a loaded
    // map; false without a main role.
    bool IsInTHouseMap() override;
    bool IsPetMap(bool bCheck) override;
    // The creature managers: the monsters, the players, the ground items,
    // the story scenes' actors, the pets, the NPCs and the growing plots.
    // The clean-up is GameMain's.
    void UpdateWorldManager(WorldManager which, float fTime, float fDTime) override;
    void CleanBiologyManager(bool bNative) override;
    // The scene manager's: loaded, the role's block, the unload.
    bool IsSceneLoaded() override;
    void UpdateCurSceneBlockName(const stage::Vector3& pos) override;
    void UnloadScene() override;
};
