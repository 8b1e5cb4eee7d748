#pragma once
// Filling the further indexes of a table, by the rule its description gives:
// unique (a repeated key keeps the first entry and is logged), first (the
// first entry of a key wins silently) or a list per key in file order.

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Logging/DebugCustom.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class TableIndex {
public:
    template <class K, class V>
    static void AddUnique(stage::OrderedMap<K, V>& index, const K& key, V value, std::string_view table,
                          std::string_view name) {
        if (index.TryAdd(key, std::move(value))) return;
        DebugCustom::LogError(std::string(table) + ": index " + std::string(name) + ": the key " + KeyText(key) +
                              " is repeated; the first entry is kept");
    }

    template <class K, class V>
    static void AddFirst(stage::OrderedMap<K, V>& index, const K& key, V value) {
        index.TryAdd(key, std::move(value));
    }

    template <class K, class V>
    static void AddToList(stage::OrderedMap<K, std::vector<V>>& index, const K& key, V value) {
        if (std::vector<V>* list = index.Find(key)) {
            list->push_back(std::move(value));
            return;
        }
        index.Add(key, std::vector<V>{std::move(value)});
    }

    // An integer sum over the rows: it wraps at the type's limits (two's
    // complement) and never overflows a signed type.
    template <class T>
    static T WrapAdd(T sum, T value) noexcept {
        static_assert(std::is_integral_v<T>);
        using U = std::make_unsigned_t<T>;
        return static_cast<T>(static_cast<U>(sum) + static_cast<U>(value));
    }

private:
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<const K&, std::string_view>) {
            return "\"" + std::string(std::string_view(key)) + "\"";
        } else if constexpr (std::is_enum_v<K>) {
            return stage::IntegerToString(static_cast<std::int64_t>(key));
        } else {
            return stage::IntegerToString(key);
        }
    }
};
