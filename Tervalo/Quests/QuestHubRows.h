#pragma once
// What the quest replies and the NPCs' manager ask of the logic hub, filled
// by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp). An
// empty row does nothing.

#include <cstdint>
#include <functional>

struct QuestHubRows {
    // GameLogicManager.CreateTaskMonster: the station's task monsters made
    // on the current map.
    std::function<void(std::int32_t nStationID)> createTaskMonster;
    // GameLogicManager.RemoveScenePoint: the map point's scene item dropped
    // from the generated map's record, which is saved.
    std::function<void(std::int32_t nPointIndex)> removeScenePoint;

    static QuestHubRows& Hub();
};
