#pragma once
// Maps that travel in a JSON body as one int32 array of consecutive (key,
// value) pairs, as the generated message and record classes read and write
// them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Logging/DebugCustom.h"

class JsonSlotList {
public:
    // Pairs 0 and 1, 2 and 3, ... of a received array into the map, emptied
    // first; a last value without a partner is ignored. laterWins: a repeated
    // key takes the later value. Otherwise the first value stays and the repeat
    // is logged: the original added the pairs with the map's Add, whose error
    // lost the whole message. positiveKey: pairs whose key is 0 or less are
    // dropped.
    static void ReadPairs(const std::optional<std::vector<int32_t>>& slot, stage::OrderedMap<int32_t, int32_t>& map,
                          bool laterWins, bool positiveKey, const char* what) {
        map.Clear();
        if (!slot) return;
        for (std::size_t i = 0; i + 1 < slot->size(); i += 2) {
            const int32_t key = (*slot)[i];
            const int32_t value = (*slot)[i + 1];
            if (positiveKey && key <= 0) continue;
            if (laterWins) {
                map.Set(key, value);
            } else if (!map.TryAdd(key, value)) {
                DebugCustom::LogError(std::string(what) + ": key " + std::to_string(key) +
                                      " given twice; the first value is kept");
            }
        }
    }

    // The map as consecutive pairs in its walk order; an empty map leaves the
    // slot unset when emptyUnset.
    static std::optional<std::vector<int32_t>> Pairs(const stage::OrderedMap<int32_t, int32_t>& map,
                                                     bool emptyUnset) {
        if (emptyUnset && map.Empty()) return std::nullopt;
        std::vector<int32_t> out;
        out.reserve(static_cast<std::size_t>(map.Count()) * 2);
        for (const auto& [key, value] : map) {
            out.push_back(key);
            out.push_back(value);
        }
        return out;
    }
};
