#pragma once
// A hash map with a defined walk order.
//
// Walk order: entries live in an array of slots. A new entry takes the most
// recently freed slot (slots freed by Remove are reused last-freed-first),
// otherwise the next fresh slot; a walk visits the slots in array order and
// skips free ones. So a map is walked in insertion order until something is
// removed, and then the next addition fills the hole: A, B, C; Remove(B);
// Add(D) walks A, D, C. Replacing a value keeps its slot. Clear frees every
// slot and the next additions start again at the first one. Registries that
// are walked every frame depend on this order, so it is kept exactly.
//
// Duplicates: `Add` of a present key fails with ArgumentError (the library's
// own rule); `TryAdd` keeps the first value silently (the engine layer's rule).
//
// Change stamp: every change (add, remove, replacement of a value, clear of a
// used map) advances the stamp; a walk that sees a changed stamp at its next
// step fails with InvalidOperationError and the map stays intact.
//
// Null keys (null pointers, null nullable texts) are an ArgumentNullError in
// every keyed operation, as in the library.
//
// Lookup is O(1) on average: a bucket index over the slots, chained through
// the slots themselves.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Stage/runtime/Exceptions.h"

namespace stage {

namespace detail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};

}  // namespace detail

// Whether a key is the null reference of its type. Keys of value types are
// never null; pointers and nullable texts (anything with IsNull()) may be.
template <class K>
constexpr bool IsNullKey(const K& key) noexcept {
    if constexpr (requires { { key.IsNull() } -> std::convertible_to<bool>; }) {
        return key.IsNull();
    } else if constexpr (std::is_pointer_v<K> || detail::IsSmartPointer<K>::value) {
        return key == nullptr;
    } else {
        (void)key;
        return false;
    }
}

template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class OrderedMap {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<TKey, TValue>;

    // A walk position; a plain value, so walking allocates nothing. Stepping
    // after the map changed raises InvalidOperationError.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using pointer = const value_type*;
        using reference = const value_type&;

        Iterator() = default;

        reference operator*() const { return map_->SlotValue(slot_); }
        pointer operator->() const { return &map_->SlotValue(slot_); }

        Iterator& operator++() {
            map_->CheckStamp(stamp_);
            slot_ = map_->NextSlot(slot_ + 1);
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }

        friend bool operator==(const Iterator& a, const Iterator& b) noexcept {
            return a.slot_ == b.slot_;
        }

    private:
        friend class OrderedMap;
        Iterator(const OrderedMap* map, std::int32_t slot) noexcept
            : map_(map), slot_(slot), stamp_(map->stamp_) {}

        const OrderedMap* map_ = nullptr;
        std::int32_t slot_ = 0;
        std::uint32_t stamp_ = 0;
    };
    using const_iterator = Iterator;
    using iterator = Iterator;

    OrderedMap() = default;
    explicit OrderedMap(std::int32_t capacity) { Reserve(capacity); }

    // Number of entries (32-bit signed, as the library counts).
    std::int32_t Count() const noexcept {
        return static_cast<std::int32_t>(slots_.size()) - freeCount_;
    }
    bool Empty() const noexcept { return Count() == 0; }

    // Advanced by every change; walks compare it at each step.
    std::uint32_t Stamp() const noexcept { return stamp_; }

    // The library's Add: a present key is an ArgumentError.
    template <class K, class V>
    void Add(K&& key, V&& value) {
        Insert(Mode::Throw, std::forward<K>(key), std::forward<V>(value));
    }

    // Adds when the key is absent; a present key keeps its first value and
    // nothing changes (not even the stamp). True when the entry was added.
    template <class K, class V>
    bool TryAdd(K&& key, V&& value) {
        return Insert(Mode::KeepFirst, std::forward<K>(key), std::forward<V>(value));
    }

    // Adds the entry or replaces the value of the present one in its slot.
    template <class K, class V>
    void Set(K&& key, V&& value) {
        Insert(Mode::Overwrite, std::forward<K>(key), std::forward<V>(value));
    }

    // The stored value; a missing key is a KeyNotFoundError.
    const TValue& Get(const TKey& key) const {
        const std::int32_t slot = FindSlot(key);
        if (slot < 0) throw KeyNotFoundError("The given key was not present in the dictionary.");
        return slots_[static_cast<std::size_t>(slot)].kv->second;
    }

    // The stored value, or null when the key is missing. Valid until the next change.
    const TValue* Find(const TKey& key) const {
        const std::int32_t slot = FindSlot(key);
        return slot < 0 ? nullptr : &slots_[static_cast<std::size_t>(slot)].kv->second;
    }
    // The same, for changing the value in place (a list held per key grows
    // without a copy); that is no change of the entries, so the stamp stays.
    TValue* Find(const TKey& key) {
        const std::int32_t slot = FindSlot(key);
        return slot < 0 ? nullptr : &slots_[static_cast<std::size_t>(slot)].kv->second;
    }

    // True and a copy of the value when present; false and the zero value
    // (value-initialised TValue) when not.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::int32_t slot = FindSlot(key);
        if (slot < 0) {
            value = TValue{};
            return false;
        }
        value = slots_[static_cast<std::size_t>(slot)].kv->second;
        return true;
    }

    bool ContainsKey(const TKey& key) const { return FindSlot(key) >= 0; }

    // True when the entry was present. Its slot becomes the next one reused.
    bool Remove(const TKey& key) {
        CheckKey(key);
        if (buckets_.empty()) return false;
        const std::size_t hash = hash_(key);
        std::int32_t* link = &buckets_[BucketOf(hash)];
        while (*link >= 0) {
            Slot& slot = slots_[static_cast<std::size_t>(*link)];
            if (slot.hash == hash && equal_(slot.kv->first, key)) {
                const std::int32_t freed = *link;
                *link = slot.next;
                slot.kv.reset();
                slot.next = freeList_;
                freeList_ = freed;
                ++freeCount_;
                ++stamp_;
                return true;
            }
            link = &slot.next;
        }
        return false;
    }

    // Frees every slot; the next additions start at the first slot. Like the
    // library, a map that ever used a slot counts as changed even when all of
    // its entries had been removed already.
    void Clear() noexcept {
        if (slots_.empty()) return;
        slots_.clear();
        for (std::int32_t& head : buckets_) head = -1;
        freeList_ = -1;
        freeCount_ = 0;
        ++stamp_;
    }

    void Reserve(std::int32_t capacity) {
        if (capacity <= 0) return;
        slots_.reserve(static_cast<std::size_t>(capacity));
        if (static_cast<std::size_t>(capacity) > buckets_.size()) Rehash(static_cast<std::size_t>(capacity));
    }

    Iterator begin() const noexcept { return Iterator(this, NextSlot(0)); }
    Iterator end() const noexcept { return Iterator(this, SlotEnd()); }

    // Slot-level access for enumerators built on this map.
    // One past the last slot ever used since the last Clear.
    std::int32_t SlotEnd() const noexcept { return static_cast<std::int32_t>(slots_.size()); }
    // The first used slot at or after `from`, or SlotEnd().
    std::int32_t NextSlot(std::int32_t from) const noexcept {
        const std::int32_t last = SlotEnd();
        if (from < 0) from = 0;
        while (from < last && !slots_[static_cast<std::size_t>(from)].kv) ++from;
        return from < last ? from : last;
    }
    bool SlotUsed(std::int32_t slot) const noexcept {
        return slot >= 0 && slot < SlotEnd() && slots_[static_cast<std::size_t>(slot)].kv.has_value();
    }
    // The entry in a used slot; a free or out-of-range slot is an InvalidOperationError.
    const value_type& SlotValue(std::int32_t slot) const {
        if (!SlotUsed(slot)) throw InvalidOperationError("Enumeration has either not started or has already finished.");
        return *slots_[static_cast<std::size_t>(slot)].kv;
    }
    void CheckStamp(std::uint32_t stamp) const {
        if (stamp != stamp_) {
            throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
        }
    }

private:
    enum class Mode { Throw, KeepFirst, Overwrite };

    struct Slot {
        std::size_t hash = 0;
        // Next slot in the bucket chain while used, in the free list while free.
        std::int32_t next = -1;
        std::optional<value_type> kv;
    };

    static void CheckKey(const TKey& key) {
        if (IsNullKey(key)) throw ArgumentNullError("Value cannot be null. Parameter name: key");
    }

    std::size_t BucketOf(std::size_t hash) const noexcept {
        // Fibonacci mixing: std::hash of integers is the identity, and keys
        // with a common stride must not pile into a few buckets.
        const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> (64 - bucketBits_));
    }

    std::int32_t FindSlot(const TKey& key) const {
        CheckKey(key);
        if (buckets_.empty()) return -1;
        const std::size_t hash = hash_(key);
        for (std::int32_t i = buckets_[BucketOf(hash)]; i >= 0;) {
            const Slot& slot = slots_[static_cast<std::size_t>(i)];
            if (slot.hash == hash && equal_(slot.kv->first, key)) return i;
            i = slot.next;
        }
        return -1;
    }

    // Grows the bucket index to at least `wanted` heads (a power of two) and relinks the used slots.
    void Rehash(std::size_t wanted) {
        unsigned bits = 2;
        while ((std::size_t{1} << bits) < wanted) ++bits;
        std::vector<std::int32_t> heads(std::size_t{1} << bits, -1);
        buckets_.swap(heads);
        bucketBits_ = bits;
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            Slot& slot = slots_[i];
            if (!slot.kv) continue;
            std::int32_t& head = buckets_[BucketOf(slot.hash)];
            slot.next = head;
            head = static_cast<std::int32_t>(i);
        }
    }

    template <class K, class V>
    bool Insert(Mode mode, K&& key, V&& value) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<K>, TKey>) {
            return Insert(mode, TKey(std::forward<K>(key)), std::forward<V>(value));
        } else {
            return InsertKey(mode, std::forward<K>(key), std::forward<V>(value));
        }
    }

    template <class K, class V>
    bool InsertKey(Mode mode, K&& key, V&& value) {
        CheckKey(key);
        if (!buckets_.empty()) {
            const std::int32_t found = FindSlot(key);
            if (found >= 0) {
                switch (mode) {
                    case Mode::Throw:
                        throw ArgumentError("An item with the same key has already been added.");
                    case Mode::KeepFirst:
                        return false;
                    case Mode::Overwrite:
                        slots_[static_cast<std::size_t>(found)].kv->second = std::forward<V>(value);
                        ++stamp_;
                        return true;
                }
            }
        }
        const std::size_t hash = hash_(key);
        std::int32_t index;
        if (freeCount_ > 0) {
            index = freeList_;
            Slot& slot = slots_[static_cast<std::size_t>(index)];
            // Reusing a free slot never moves the other slots, so `key` and
            // `value` may even refer into this map.
            slot.kv.emplace(std::forward<K>(key), std::forward<V>(value));
            freeList_ = slot.next;
            --freeCount_;
            slot.hash = hash;
        } else {
            // Built before the slot array may move, in case `key` or `value`
            // refers to an entry of this map.
            value_type entry(std::forward<K>(key), std::forward<V>(value));
            if (slots_.size() >= buckets_.size()) Rehash(slots_.size() < 4 ? 4 : slots_.size() * 2);
            slots_.push_back(Slot{hash, -1, std::move(entry)});
            index = static_cast<std::int32_t>(slots_.size() - 1);
        }
        std::int32_t& head = buckets_[BucketOf(hash)];
        slots_[static_cast<std::size_t>(index)].next = head;
        head = index;
        ++stamp_;
        return true;
    }

    std::vector<Slot> slots_;
    std::vector<std::int32_t> buckets_;
    unsigned bucketBits_ = 0;
    std::int32_t freeList_ = -1;
    std::int32_t freeCount_ = 0;
    std::uint32_t stamp_ = 0;
    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] KeyEqual equal_{};
};

}  // namespace stage
