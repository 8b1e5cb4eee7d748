#pragma once
// The engine layer's hash map.
//
// Walk order is the runtime map's (stage::OrderedMap): insertion order until
// an entry is removed; the next addition then takes the most recently freed
// place. Replacing a value keeps its place; Clear starts over.
//
// Duplicates: Add of a present key keeps the first value silently (no error,
// Count unchanged); writing through Set replaces it.
//
// Values are held by value: reading gives the stored value, never a handle
// that could change it. A value that the game shares by reference is a
// pointer or shared_ptr here, and a stored null reads back as null.
//
// Failures are raised to the caller and never logged: KeyNotFoundError (Get of
// a missing key), ArgumentNullError (a null key, for pointer and nullable-text
// keys), InvalidOperationError (a walk of a changed map), NotImplementedError
// (the untyped walk).

#include <cstdint>
#include <functional>
#include <utility>

#include "Stage/runtime/Exceptions.h"
#include "Stage/runtime/OrderedMap.h"

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class DictionaryView {
public:
    using Map = stage::OrderedMap<TKey, TValue, Hash, KeyEqual>;
    using KeyValuePair = typename Map::value_type;

    // A walk of the map; a plain value, so walking allocates nothing.
    // MoveNext after the map changed raises InvalidOperationError; Reset
    // starts a valid new walk of the map as it is now.
    class Enumerator {
    public:
        Enumerator() = default;
        explicit Enumerator(const Map* reference) noexcept : Reference(reference) { Reset(); }

        bool MoveNext() {
            if (Reference == nullptr) return false;
            Reference->CheckStamp(stamp_);
            const std::int32_t end = Reference->SlotEnd();
            if (next_ >= end) {
                current_ = -1;
                return false;
            }
            current_ = Reference->NextSlot(next_);
            if (current_ >= end) {
                next_ = end;
                current_ = -1;
                return false;
            }
            next_ = current_ + 1;
            return true;
        }

        // The entry at the position; outside a walk an InvalidOperationError.
        const KeyValuePair& Current() const {
            if (Reference == nullptr) throw stage::InvalidOperationError("The enumerator was disposed.");
            return Reference->SlotValue(current_);
        }

        void Reset() noexcept {
            if (Reference == nullptr) return;
            stamp_ = Reference->Stamp();
            next_ = 0;
            current_ = -1;
        }

        // Ends the walk and lets go of the map.
        void Dispose() noexcept { Reference = nullptr; }

        // The map walked; null after Dispose.
        const Map* Reference = nullptr;

    private:
        std::int32_t next_ = 0;
        std::int32_t current_ = -1;
        std::uint32_t stamp_ = 0;
    };

    DictionaryView() = default;

    std::int32_t Count() const noexcept { return Context.Count(); }
    // Moves with every change of the map (a walk's change check reads it).
    std::uint32_t Stamp() const noexcept { return Context.Stamp(); }

    // The stored value; a missing key is a KeyNotFoundError. The reference is
    // valid until the map next changes.
    const TValue& Get(const TKey& key) const { return Context.Get(key); }
    const TValue& operator[](const TKey& key) const { return Context.Get(key); }

    // Adds the entry or replaces the value of the present one.
    template <class V>
    void Set(const TKey& key, V&& value) {
        Context.Set(key, std::forward<V>(value));
    }

    // Adds when absent; a present key keeps its first value. True when added.
    template <class V>
    bool Add(const TKey& key, V&& value) {
        return Context.TryAdd(key, std::forward<V>(value));
    }

    void Clear() noexcept { Context.Clear(); }
    // Room for `capacity` entries, so that adding up to that many allocates nothing.
    void Reserve(std::int32_t capacity) { Context.Reserve(capacity); }
    bool ContainsKey(const TKey& key) const { return Context.ContainsKey(key); }
    bool Remove(const TKey& key) { return Context.Remove(key); }

    // True and the value when present; false and the zero value of TValue
    // (0, null, a record of zeros) when not.
    bool TryGetValue(const TKey& key, TValue& value) const { return Context.TryGetValue(key, value); }

    Enumerator GetEnumerator() const noexcept { return Enumerator(&Context); }

    // Walking through the untyped sequence form was never supported.
    [[noreturn]] Enumerator GetUntypedEnumerator() const {
        throw stage::NotImplementedError("The method or operation is not implemented.");
    }

    // Range-for walks with the same order and the same change check.
    typename Map::Iterator begin() const noexcept { return Context.begin(); }
    typename Map::Iterator end() const noexcept { return Context.end(); }

private:
    // The backing map, owned by this view.
    Map Context;
};
