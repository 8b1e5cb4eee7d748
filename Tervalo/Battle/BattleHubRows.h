#pragma once
// What the result screen asks of the logic hub, filled by the hub at
// start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp). An empty row does
// nothing. The battle screens' transitions (the give-up's end, the way back
// after a fight) are GameTransitions'.

#include <cstdint>
#include <functional>
#include "Utilites/Core/HubRow.h"

struct BattleHubRows {
    // GameLogicManager.SetMapPointID(-1): a fight's result drops the map
    // fight's point.
    HubRow<void()> clearMapPoint{"BattleHubRows.clearMapPoint"};

    static BattleHubRows& Hub();
};
