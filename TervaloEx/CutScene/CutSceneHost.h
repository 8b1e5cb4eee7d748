#pragma once
// What the cut scenes ask of the other parts of the game: the main
// role (its entity, its played cut scenes, walking and turning it), the
// quests, the fight clocks and the fight-end screen. The creature, fight and
// quest layers install their answers (CutSceneHost::Set); tests install a
// recording double. This base stands in until then: there is no main role
// and every request does nothing.

#include <memory>
#include <string>
#include <vector>

#include "Stage/math/Rotation.h"

class Entity;

class CutSceneHost {
public:
    CutSceneHost() = default;
    virtual ~CutSceneHost();
    CutSceneHost(const CutSceneHost&) = delete;
    CutSceneHost& operator=(const CutSceneHost&) = delete;

    static CutSceneHost& Get(const char* at = __builtin_FUNCTION());
    // Null puts the base back.
    static void Set(std::shared_ptr<CutSceneHost> host);

    // ---- the main role (GameMain.m_GameMainPlayer)
    virtual bool HasMainRole();
    // CBiology.GetEntity of the main role; null without one.
    virtual Entity* MainRoleEntity();
    // CMainRole.GetCharInfo().m_otherinfo.m_TLPlayedAnims; null without a main role.
    virtual std::vector<std::string>* PlayedCutScenes();
    // The main role's CanMove flag.
    virtual void SetMainRoleCanMove(bool bCanMove);
    // The main role's m_bIsRefViewModel flag: the models around it are
    // refreshed as it moves.
    virtual void SetMainRoleRefViewModel(bool bRefresh);
    // CPlayer.MoveToPos in automatic (path-finding) control, direction -1,
    // without callback or radius check.
    virtual void MainRoleMoveToPos(float x, float z);
    // CBiology.SetRot of the main role.
    virtual void SetMainRoleRot(const stage::Rotation& rot);

    // ---- quests, fight
    // GameQuestMgr.CheckRequire.
    virtual void CheckRequire(int requireType, int target, int count);
    // Fight.StartPause: the hero clock alone, or both.
    virtual void FightStartPause(bool bHeroOnly);
    // Fight.ResetTimeManger: the hero clock (true) or the other (false).
    virtual void FightResetTimeManger(bool bHero);
    // DoneBattleLogic.OnDoneBattle, when the fight-end screen controller exists.
    virtual void OnDoneBattle();
};
