#pragma once
// What the battle and result screens ask of the logic hub and the state
// machine, filled by the hub at
// start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp). An empty row does
// nothing.

#include <cstdint>
#include <functional>
#include "Utilites/Core/HubRow.h"

struct BattleHubRows {
    // GameLogicManager.EndTurnBasedFight(eWinOrLos_Los): the running fight
    // ends lost (the give-up).
    HubRow<void()> endTurnBasedFightLost{"BattleHubRows.endTurnBasedFightLost"};
    // GameLogicManager.SetMapPointID(-1): a fight's result drops the map
    // fight's point.
    HubRow<void()> clearMapPoint{"BattleHubRows.clearMapPoint"};
    // GameMain.ChangeLand after a fight: the land of the scene entered at
    // the position, as a change to the map (not the world's first entry).
    HubRow<void(std::uint32_t uSceneID, float x, float z, std::int32_t nMapID)> changeLand{"BattleHubRows.changeLand"};

    static BattleHubRows& Hub();
};
