#pragma once
// The game's answers to the cut scenes: the main role (its entity, the cut
// scenes it has played, its move flag, view refresh, walk and turn) and the
// running fight's clocks; a track's quest requirement goes to the quest
// manager. The fight-end screen shows when its track asks.

#include "TervaloEx/CutScene/CutSceneHost.h"

class GameCutSceneHost : public CutSceneHost {
public:
    bool HasMainRole() override;
    Entity* MainRoleEntity() override;
    std::vector<std::string>* PlayedCutScenes() override;
    void SetMainRoleCanMove(bool bCanMove) override;
    void SetMainRoleRefViewModel(bool bRefresh) override;
    void MainRoleMoveToPos(float x, float z) override;
    void SetMainRoleRot(const stage::Rotation& rot) override;
    // Without a running fight nothing is paused or reset.
    void FightStartPause(bool bHero) override;
    void FightResetTimeManger(bool bHero) override;
    // GameQuestMgr.CheckRequire.
    void CheckRequire(int requireType, int target, int count) override;
    // The battle result screen's show after the cut scene.
    void OnDoneBattle() override;
};
