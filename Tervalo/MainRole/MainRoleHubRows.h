#pragma once
// What the main role asks of the logic hub and the game's flow, each row
// filled by the hub at start-up (Tervalo/GameFlow/GameServices.cpp): the
// map points uncovered around a position and the heroes' automatic skills
// in battle (the return to the main town is a transition of
// GameTransitions). An empty row answers as a game without the hub: nothing
// is uncovered.

#include <cstdint>
#include <functional>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

struct MainRoleHubRows {
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    HubRow<void(const stage::Vector3& pos)> checkMask{"MainRoleHubRows.checkMask"};
    // GameLogicManager.CheckAutoUseSkill: heroes use their skills in battle.
    HubRow<void()> checkAutoUseSkill{"MainRoleHubRows.checkAutoUseSkill"};
};
