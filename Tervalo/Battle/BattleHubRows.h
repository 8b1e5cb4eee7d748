#pragma once
// What the battle and result screens ask of the logic hub and the state
// machine, filled by the hub at
// start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp). An empty row does
// nothing.

#include <cstdint>
#include <functional>

struct BattleHubRows {
    // GameLogicManager.EndTurnBasedFight(eWinOrLos_Los): the running fight
    // ends lost (the give-up).
    std::function<void()> endTurnBasedFightLost;
    // GameLogicManager.SetMapPointID(-1): a fight's result drops the map
    // fight's point.
    std::function<void()> clearMapPoint;
    // GameMain.ChangeLand after a fight: the land of the scene entered at
    // the position, as a change to the map (not the world's first entry).
    std::function<void(std::uint32_t uSceneID, float x, float z, std::int32_t nMapID)> changeLand;

    static BattleHubRows& Hub();
};
