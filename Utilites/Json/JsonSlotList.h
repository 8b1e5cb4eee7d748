#pragma once
// Maps that travel in a JSON body as one int32 array of consecutive (key,
// value) pairs, as the generated message and record classes read and write
// them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Logging/DebugCustom.h"

class JsonSlotList {
public:
    // Pairs 0 and 1, 2 and 3, ... of a received array into the map, emptied
    // first; a last value without a partner is ignored. laterWins: a repeated
    // key takes the later value. Otherwise the first value stays and the repeat
    // is logged, and the rest of the message is kept. positiveKey: pairs whose key is 0 or less are
    // dropped.
    static void ReadPairs(const std::optional<std::vector<int32_t>>& slot, stage::OrderedMap<int32_t, int32_t>& map,
                          bool laterWins, bool positiveKey, const char* what) {
        ReadPairsAs(slot, map, laterWins, positiveKey, what, [](int32_t v) { return v; });
    }

    // A float map: each value travels as the whole number of value times
    // scale and reads back as that number divided by scale (at 100, 0.255
    // travels as 25 and comes back as 0.25).
    static void ReadPairs(const std::optional<std::vector<int32_t>>& slot, stage::OrderedMap<int32_t, float>& map,
                          bool laterWins, bool positiveKey, int32_t scale, const char* what) {
        const float divisor = static_cast<float>(scale);
        ReadPairsAs(slot, map, laterWins, positiveKey, what,
                    [divisor](int32_t v) { return static_cast<float>(v) / divisor; });
    }

    // The float map as pairs; the product is taken in single precision and
    // truncated toward zero (0.29 goes out as 29, where double precision
    // would give 28).
    static std::optional<std::vector<int32_t>> Pairs(const stage::OrderedMap<int32_t, float>& map, int32_t scale,
                                                     bool emptyUnset) {
        if (emptyUnset && map.Empty()) return std::nullopt;
        const float factor = static_cast<float>(scale);
        std::vector<int32_t> out;
        out.reserve(static_cast<std::size_t>(map.Count()) * 2);
        for (const auto& [key, value] : map) {
            out.push_back(key);
            out.push_back(stage::FloatToInt32(value * factor));
        }
        return out;
    }

    // A record kept under its key; a key given twice keeps the first record
    // and is logged.
    template <class K, class R>
    static void AddKeyed(stage::OrderedMap<K, R>& map, K key, const R& record, const char* what) {
        if (!map.TryAdd(key, record)) {
            DebugCustom::LogError(std::string(what) + ": key " + std::to_string(key) +
                                  " given twice; the first entry is kept");
        }
    }

    // The records of a keyed map as a record array, in the map's walk order;
    // an empty map leaves the slot unset when emptyUnset.
    template <class K, class R>
    static std::optional<std::vector<std::optional<R>>> Records(const stage::OrderedMap<K, R>& map,
                                                                bool emptyUnset) {
        if (emptyUnset && map.Empty()) return std::nullopt;
        std::vector<std::optional<R>> out;
        out.reserve(static_cast<std::size_t>(map.Count()));
        for (const auto& entry : map) out.emplace_back(entry.second);
        return out;
    }

    // A map of scalars as key/value records in its walk order: each a fresh
    // record with its key and value fields set.
    template <class K, class V, class R>
    static std::vector<std::optional<R>> ValueRecords(const stage::OrderedMap<K, V>& map, K R::*keyField,
                                                      V R::*valueField) {
        std::vector<std::optional<R>> out;
        out.reserve(static_cast<std::size_t>(map.Count()));
        for (const auto& [key, value] : map) {
            R& record = out.emplace_back(std::in_place).value();
            record.*keyField = key;
            record.*valueField = value;
        }
        return out;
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

private:
    template <class V, class Convert>
    static void ReadPairsAs(const std::optional<std::vector<int32_t>>& slot, stage::OrderedMap<int32_t, V>& map,
                            bool laterWins, bool positiveKey, const char* what, Convert convert) {
        map.Clear();
        if (!slot) return;
        for (std::size_t i = 0; i + 1 < slot->size(); i += 2) {
            const int32_t key = (*slot)[i];
            const V value = convert((*slot)[i + 1]);
            if (positiveKey && key <= 0) continue;
            if (laterWins) {
                map.Set(key, value);
            } else if (!map.TryAdd(key, value)) {
                DebugCustom::LogError(std::string(what) + ": key " + std::to_string(key) +
                                      " given twice; the first value is kept");
            }
        }
    }
};
