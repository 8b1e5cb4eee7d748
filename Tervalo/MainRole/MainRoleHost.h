#pragma once
// What the main role asks of parts of the game that come later: the hero
// roster, the game logic's map questions and outbreak flag, the screens that
// stop the role, and the position messages. The base answers as a game
// without a roster, maps or screens and sends nothing; the game installs its
// own (CMainRole::SetHost), tests a double.

#include "Stage/math/Vectors.h"

class MainRoleHost {
public:
    virtual ~MainRoleHost() = default;
    // GameHeroMgr.MoveSpeedInjury.
    virtual float MoveSpeedInjury() { return 0.0f; }
    // GameHeroMgr.IsAllDeath: every hero of the formation is dead.
    virtual bool IsAllHeroDeath() { return false; }
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    virtual void CheckMask(const stage::Vector3& /*pos*/) {}
    // GameLogicManager.IsAdventureMap.
    virtual bool IsAdventureMap() { return false; }
    // GameLogicManager.StartBoom = true.
    virtual void RaiseStartBoom() {}
    // The monster-outbreak tip screen (BoomBirthTipsLogic) is shown.
    virtual bool IsBoomTipsShown() { return false; }
    // MapPlotMgr.IsShow.
    virtual bool IsMapPlotShown() { return false; }
    // GameMainNet.ReqSynCharPos.
    virtual void ReqSynCharPos(bool /*bForce*/) {}

    // ---- model, view, lights and the frame's other steps

    // ---- save, load and entering the world

    // ---- bags and items

    // ---- server control channel and feature switches

    // ---- timed statuses, buffs, fight speed and month cards
};
