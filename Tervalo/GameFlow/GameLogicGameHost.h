#pragma once
// The game's answers to the logic hub: the main role's saved position and
// its map change are the main role's, and the position log goes out through
// the land change's world request (205). The battle core, the formulas and
// the fog of war keep the base's answers, which are already the game's own. The battle team of a fight
// map and the main role's avatar of an exploration map belong to the battle
// set-up and the roster: here they keep the base's.

#include "Tervalo/GameFlow/GameLogicHost.h"

class GameLogicGameHost : public GameLogicHost {
public:
    // The base block's m_vecPos (x, z); zero without a main role.
    stage::Vector2 SavedMainRolePos() override;
    void ChangeMapIDAndPos(std::int32_t mapId, const stage::Vector3& pos) override;
    void ReqChangeMainRolePos(const std::string& strTag, float x, float y, float z) override;
};
