#pragma once
// The light-map sets of one loaded block model: one resource slot per
// lighting condition (0 day, 1 night), the set last asked for, and the
// quadtree's record of the block.

#include <array>
#include <memory>

class LightMapResource;
struct EntityMonoInfo;

struct SceneLightMapSetting {
    static constexpr int kSuitCount = 4;

    int CurLightMapIdx = 0;
    std::array<std::shared_ptr<LightMapResource>, kSuitCount> LightMapRes;
    const EntityMonoInfo* EntityInfo = nullptr;
};
