#pragma once
// The list rules of the generated message and record classes: how a typed
// list field becomes the array a request sends, and how a received array
// becomes the typed list. Every count is bounded by the array at hand or by a
// fixed length of the class, never by a number that came from outside.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/DebugCustom.h"
#include "Utilites/JasonMsgProcess.h"

class JsonSlotList {
public:
    // A number array from a list of the same numbers. fixed > 0: exactly that
    // many entries, the list's first values and then zeros (list values past
    // it are dropped). carry > 0: as many entries as the list has, of which
    // only the first `carry` take the list's values and the rest are 0.
    // emptyNull: an empty list leaves the slot unset (sent as null).
    template <class T>
    static std::optional<std::vector<T>> Numbers(const std::vector<T>& list, int fixed, int carry, bool emptyNull) {
        if (emptyNull && list.empty()) return std::nullopt;
        std::vector<T> out(fixed > 0 ? static_cast<std::size_t>(fixed) : list.size(), T{});
        std::size_t n = list.size() < out.size() ? list.size() : out.size();
        if (carry > 0 && static_cast<std::size_t>(carry) < n) n = static_cast<std::size_t>(carry);
        for (std::size_t i = 0; i < n; ++i) out[i] = list[i];
        return out;
    }

    // A text array: one converted text per list value. fixed > 0: exactly
    // that many entries, those past the list's end unset (null).
    template <class T>
    static std::optional<std::vector<stage::NullableString>> Texts(const std::vector<T>& list, int fixed,
                                                                   bool emptyNull) {
        if (emptyNull && list.empty()) return std::nullopt;
        std::vector<stage::NullableString> out(fixed > 0 ? static_cast<std::size_t>(fixed) : list.size());
        const std::size_t n = list.size() < out.size() ? list.size() : out.size();
        for (std::size_t i = 0; i < n; ++i) out[i] = JasonMsgProcess::WriteJasonParse(list[i]);
        return out;
    }

    // A received array into a typed list, appended in array order. Texts are
    // converted as text slots are (0 for an unparsable entry). fixed > 0: the
    // list becomes exactly that many entries, the array's first values and
    // then zeros. cap > 0: only the array's first `cap` entries are looked at.
    // positive: entries of 0 or less are dropped. An absent array adds
    // nothing (a fixed list is still made).
    template <class S, class T>
    static void Read(const std::optional<std::vector<S>>& slot, std::vector<T>& list, int fixed, int cap,
                     bool positive) {
        if (fixed > 0) list.assign(static_cast<std::size_t>(fixed), T{});
        if (!slot) return;
        std::size_t limit = slot->size();
        if (cap > 0 && static_cast<std::size_t>(cap) < limit) limit = static_cast<std::size_t>(cap);
        if (fixed > 0 && static_cast<std::size_t>(fixed) < limit) limit = static_cast<std::size_t>(fixed);
        for (std::size_t i = 0; i < limit; ++i) {
            T value{};
            Convert((*slot)[i], value);
            if constexpr (!std::is_same_v<T, stage::NullableString>) {
                if (positive && !(value > 0)) continue;
            }
            if (fixed > 0) {
                list[i] = value;
            } else {
                list.push_back(value);
            }
        }
    }

    // Consecutive pairs (0 and 1, 2 and 3, ...) of a received int32 array into
    // a map, emptied first; a last value without a partner is ignored. With
    // laterWins a repeated key takes the later value; otherwise the first
    // value stays and the repeat is logged (the original's Add raised an error
    // there and lost the whole message). positiveKey: pairs whose key is 0 or
    // less are dropped.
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

    // A map as consecutive pairs in walk order; an empty map leaves the slot
    // unset when emptyNull.
    static std::optional<std::vector<int32_t>> Pairs(const stage::OrderedMap<int32_t, int32_t>& map,
                                                     bool emptyNull) {
        if (emptyNull && map.Empty()) return std::nullopt;
        std::vector<int32_t> out;
        out.reserve(static_cast<std::size_t>(map.Count()) * 2);
        for (const auto& [key, value] : map) {
            out.push_back(key);
            out.push_back(value);
        }
        return out;
    }

private:
    template <class T>
    static void Convert(const stage::NullableString& text, T& value) {
        if constexpr (std::is_same_v<T, stage::NullableString>) {
            value = text;
        } else {
            JasonMsgProcess::ReadJasonParse(text, value);
        }
    }
    template <class S, class T>
    static void Convert(const S& number, T& value) {
        value = static_cast<T>(number);
    }
};
