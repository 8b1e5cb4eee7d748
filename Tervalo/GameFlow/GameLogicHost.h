#pragma once
// What the logic hub asks of subsystems that come later: the battle core's
// factory, the formula table, the main role's placement and its position
// request, and the map show type's calls. The game installs its answers
// (GameLogicManager::SetHost with GameLogicGameHost); tests install a
// recording double. This base already makes the battle core, reads the
// formula table and switches the fog of war; it has no main role, and the
// battle team and avatar calls do nothing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Stage/math/Vectors.h"

class FightCore;

class GameLogicHost {
public:
    GameLogicHost() = default;
    virtual ~GameLogicHost();
    GameLogicHost(const GameLogicHost&) = delete;
    GameLogicHost& operator=(const GameLogicHost&) = delete;

    // ---- the battle core and the tables
    virtual std::unique_ptr<FightCore> MakeFight();
    // CFormularTable (table 22): formula text by id; none without the table.
    virtual std::map<std::int32_t, std::string> Formulas();

    // ---- the main role
    // The saved position of the base data (m_vecPos_x, m_vecPos_z).
    virtual stage::Vector2 SavedMainRolePos();
    // CMainRole.ChangeMapIDAndPos.
    virtual void ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& pos);
    // LogicCommonNet.ReqChangeMainRolePos.
    virtual void ReqChangeMainRolePos(const std::string& strTag, float x, float y, float z);

    // ---- what a new map show type calls
    virtual void LoadBattleTeam();
    virtual void ChangeMainRoleAndAvatar(std::int32_t showType);
    virtual void ChangeFogOfWar(bool bShow, bool bReset);
};
