#pragma once
// The first-charge reward: its quest, the hero character given and the items.

#include <cstdint>

#include "Stage/runtime/OrderedMap.h"

struct SFirstChReward {
    // Quest whose count tells whether the first charge was made and its reward taken.
    int32_t nQuestID = 0;
    int32_t nHeroID = 0;
    int32_t nHeroQuality = 0;
    int32_t nHeroSpecificID = 0;
    // Item id to count, in file order.
    stage::OrderedMap<int32_t, int32_t> dicItem;
};
