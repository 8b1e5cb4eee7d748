#pragma once
// What the treasure house asks of the logic hub and the state machine,
// filled by the hub at start-up (Tervalo/GameFlow/GameServicesFlowRows.cpp).
// An empty row makes nothing (id 0).

#include <cstdint>
#include <functional>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/HubRow.h"

struct TownHubRows {
    // A treasure box of the dig dropped near the centre, beyond fMinRadius
    // and within 4 (GameLogicManager.RandomPosInRangeEx, then
    // GameMain.CreateItem as a box item with 3 s of protection); the ground
    // item's unique id back.
    HubRow<std::uint64_t(std::int32_t nBoxID, std::int32_t nCount, const stage::Vector3& centre,
                                float fMinRadius)> dropTreasureBox{"TownHubRows.dropTreasureBox"};

    static TownHubRows& Hub();
};
