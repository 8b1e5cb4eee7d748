#pragma once
// The 64-bit counts of the data model's maps (shop items, friendships):
// adding wraps at the 64-bit limits (unchecked addition), and a count
// is read back as its low 32 bits.

#include "Stage/runtime/OrderedMap.h"
#include "TervaloUtil/TableCore/TableIndex.h"

#include <cstdint>

namespace CountMaps {

// Adds to the held count, or stores the value for a key without one.
inline void Add(stage::OrderedMap<std::int32_t, std::int64_t>& map, std::int32_t key, std::int64_t value) {
    if (std::int64_t* held = map.Find(key)) {
        *held = TableIndex::WrapAdd(*held, value);
        return;
    }
    map.Set(key, value);
}

// 0 for a key without a count.
inline std::int32_t Get(const stage::OrderedMap<std::int32_t, std::int64_t>& map, std::int32_t key) {
    const std::int64_t* held = map.Find(key);
    return held == nullptr ? 0 : static_cast<std::int32_t>(*held);
}

}  // namespace CountMaps
