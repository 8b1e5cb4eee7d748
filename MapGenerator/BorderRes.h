#pragma once
// A group of interchangeable border models and the largest of them measured
// so far (the size is never reset, so a group remembers earlier maps' models).

#include "MapGenerator/BoundInfo.h"

#include <cstdint>
#include <vector>

class BorderRes {
public:
    std::vector<std::int32_t> ResIDs;
    std::vector<BoundInfo> ResBoundInfos;
    float MaxSize = 0.0f;
    std::int32_t MaxBorderResIndx = 0;
};
