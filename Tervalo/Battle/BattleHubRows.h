#pragma once
// What the battle screen asks of the logic hub, filled by the hub at
// start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp). An empty row does
// nothing.

#include <functional>

struct BattleHubRows {
    // GameLogicManager.EndTurnBasedFight(eWinOrLos_Los): the running fight
    // ends lost (the give-up).
    std::function<void()> endTurnBasedFightLost;

    static BattleHubRows& Hub();
};
