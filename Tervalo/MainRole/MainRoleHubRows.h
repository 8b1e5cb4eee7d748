#pragma once
// What the main role asks of the logic hub, filled by the hub at start-up
// (GameLogicManager::FillMaskRow): the map points uncovered around a
// position (the return to the main town is a transition of
// GameTransitions). An empty row answers as a game without the hub:
// nothing is uncovered.

#include <cstdint>
#include <functional>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

struct MainRoleHubRows {
    // GameLogicManager.CheckMask: uncovers the map points around the position.
    HubRow<void(const stage::Vector3& pos)> checkMask{"MainRoleHubRows.checkMask"};
};
