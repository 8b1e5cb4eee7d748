#pragma once
// The pet settings.

#include <cstdint>
#include <vector>

struct SPetCfg {
    int32_t nOpenPetLv = 50;
    // Items that give pets experience.
    std::vector<int32_t> lstPetAddExpItem;
    int32_t nOpenPetMapLv = 50;
    int32_t nPetMapID = 12;
    int32_t nPetSearchMax = 10;
    int32_t nSearchQuestID = 465;
    int32_t nPointQuestID = 466;

    SPetCfg() { Clear(); }

    // No items; the six ints back to 50, 50, 12, 10, 465 and 466.
    void Clear();
};
