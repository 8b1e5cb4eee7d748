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
    using Slot = std::optional<std::vector<std::optional<CUpdateHeroHP>>>;

    static void Write(const stage::OrderedMap<int64_t, int32_t>& map, Slot& slot);
    // Records in order, absent entries skipped; a hero that comes twice keeps its
    // last value.
    static void Read(Slot& slot, stage::OrderedMap<int64_t, int32_t>& map);
};
