#pragma once
// The map of hero only id to HP that the battle-result and HP requests carry,
// as the array of CUpdateHeroHP records of their body: one record per entry
// in the map's order; an empty map leaves the member unset.

#include <cstdint>
#include <optional>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Tervalo/Records/CUpdateHeroHP.h"

class HeroHPList {
public:
    static void Write(const stage::OrderedMap<int64_t, int32_t>& map, std::optional<std::vector<CUpdateHeroHP>>& slot);
    // Records in order; a hero that comes twice keeps its last value.
    static void Read(std::optional<std::vector<CUpdateHeroHP>>& slot, stage::OrderedMap<int64_t, int32_t>& map);
};
