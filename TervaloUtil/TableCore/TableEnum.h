#pragma once
// The enumerations of the tables: each member's name, value and cell text,
// the static name maps the tables keep, and the one conversion of a cell text
// to a member that every table's converters share.

#include "Stage/runtime/OrderedMap.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// One member: its name without the enumeration's prefix (what the export
// writes after the '|'), its value and the text a cell names it by.
struct TableEnumEntry {
    std::string_view member;
    std::int32_t value;
    std::string_view csv;
    bool hasCsv;  // false: no cell names the member (its none and max members)
};

// Generated for each enumeration: Entries() in declaration order.
template <class E>
struct TableEnumTraits;

// A table's static name map of an enumeration (a name-to-member map with the
// reading and changing members of stage::OrderedMap). A load makes it share
// the one map that every load leaves (TableEnum::Loaded), so a fresh start
// copies no names; the first change takes a copy of its own and changes that.
// The shared map is made when the names are first read, not at the load: a
// client reads few of its tables' name maps, and each holds every name.
template <class E>
class TableEnumMap {
public:
    using Map = stage::OrderedMap<std::string, E>;

    std::int32_t Count() const noexcept { return View().Count(); }
    bool Empty() const noexcept { return View().Empty(); }
    std::uint32_t Stamp() const noexcept { return View().Stamp(); }
    const E* Find(const std::string& key) const { return View().Find(key); }
    bool ContainsKey(const std::string& key) const { return View().ContainsKey(key); }
    bool TryGetValue(const std::string& key, E& value) const { return View().TryGetValue(key, value); }
    typename Map::Iterator begin() const noexcept { return View().begin(); }
    typename Map::Iterator end() const noexcept { return View().end(); }

    template <class K, class V>
    void Add(K&& key, V&& value) {
        Own().Add(std::forward<K>(key), std::forward<V>(value));
    }
    template <class K, class V>
    bool TryAdd(K&& key, V&& value) {
        return Own().TryAdd(std::forward<K>(key), std::forward<V>(value));
    }
    template <class K, class V>
    void Set(K&& key, V&& value) {
        Own().Set(std::forward<K>(key), std::forward<V>(value));
    }
    bool Remove(const std::string& key) { return Own().Remove(key); }
    void Clear() noexcept {
        m_shared = nullptr;
        m_later = nullptr;
        m_own.Clear();
    }

    using Source = const Map& (*)();

    // The entries, whether shared or its own.
    const Map& View() const noexcept {
        if (m_later != nullptr) {
            m_shared = &m_later();
            m_later = nullptr;
        }
        return m_shared != nullptr ? *m_shared : m_own;
    }
    // Shares `map`, which outlives it, in place of its entries.
    void Share(const Map& map) noexcept {
        m_own.Clear();
        m_later = nullptr;
        m_shared = &map;
    }
    // The same with the map `source` gives, asked for when first read.
    void ShareLater(Source source) noexcept {
        m_own.Clear();
        m_shared = nullptr;
        m_later = source;
    }
    bool Shares(Source source) const noexcept {
        return m_later == source || (m_shared != nullptr && m_shared == &source());
    }

private:
    Map& Own() {
        View();
        if (m_shared != nullptr) {
            m_own = *m_shared;
            m_shared = nullptr;
        }
        return m_own;
    }

    mutable const Map* m_shared = nullptr;
    mutable Source m_later = nullptr;
    Map m_own;
};

class TableEnum {
public:
    // LoadEnumType's step for one map: emptied, then every member that a cell
    // can name, in declaration order. The members are made into a map once,
    // when a map first reads them, which an empty map or one that holds
    // something else then shares (no name is copied or hashed again); a map
    // that already holds it (every load after the first) is left as it is.
    template <class E>
    static void Load(TableEnumMap<E>& map) {
        if (map.Shares(&Loaded<E>)) return;
        if (!map.Empty() && Holds(map.View(), Loaded<E>())) return;
        map.ShareLater(&Loaded<E>);
    }

    // Every member that a cell can name, in declaration order.
    template <class E>
    static void Fill(stage::OrderedMap<std::string, E>& map) {
        for (const TableEnumEntry& e : TableEnumTraits<E>::Entries()) {
            if (e.hasCsv) map.TryAdd(std::string(e.csv), static_cast<E>(e.value));
        }
    }

    // The map a load leaves.
    template <class E>
    static const stage::OrderedMap<std::string, E>& Loaded() {
        static const stage::OrderedMap<std::string, E> loaded = [] {
            stage::OrderedMap<std::string, E> fresh;
            Fill(fresh);
            return fresh;
        }();
        return loaded;
    }

    // Whether the map holds what a load leaves in it, in the same order.
    template <class E>
    static bool Holds(const stage::OrderedMap<std::string, E>& map, const stage::OrderedMap<std::string, E>& loaded) {
        if (map.Count() != loaded.Count()) return false;
        auto it = map.begin();
        for (const auto& [name, member] : loaded) {
            if (it->first != name || it->second != member) return false;
            ++it;
        }
        return true;
    }

    // The member a cell text names, compared exactly. An empty text, and any
    // text while the map is empty (before the first load), give 0 silently;
    // an unknown name gives 0 and is logged.
    template <class E>
    static E Convert(const TableEnumMap<E>& map, std::string_view text) {
        if (text.empty() || map.Empty()) return static_cast<E>(0);
        if (const E* member = map.Find(std::string(text))) return *member;
        DebugCustom::LogError("错误的枚举类型！str=" + std::string(text));
        return static_cast<E>(0);
    }

    // The member's name without the prefix; empty for a value no member has.
    template <class E>
    static std::string_view MemberName(E value) {
        const auto entries = TableEnumTraits<E>::Entries();
        const auto v = static_cast<std::int32_t>(value);
        const auto it = std::lower_bound(entries.begin(), entries.end(), v,
                                         [](const TableEnumEntry& e, std::int32_t x) { return e.value < x; });
        return it != entries.end() && it->value == v ? it->member : std::string_view();
    }
};
