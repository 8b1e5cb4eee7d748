#pragma once
// The engine layer's ordered list.
//
// Elements are held by value in index order: Add and AddRange append,
// RemoveAt and Remove close the gap. Reading gives the stored element, never a
// handle that could change it; an element the game shares by reference is a
// pointer or shared_ptr here. Indexed access never appends: an index outside
// 0..Count-1 is an IndexOutOfRangeError for reading and writing alike.
//
// Every change (add, remove, replace, clear) advances the change stamp; a walk
// whose next step sees a changed stamp fails with InvalidOperationError and the
// list stays intact. The untyped walk raises NotImplementedError. Failures are
// raised to the caller and never logged.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Stage/runtime/Exceptions.h"
#include "Utilites/Containers/ListViewBase.h"

template <class T>
class ListView final : public ListViewBase {
    // std::vector<bool> hands out proxies, not references to stored elements.
    static_assert(!std::is_same_v<T, bool>, "ListView<bool> is not supported; use ListView<std::uint8_t>");

public:
    // A walk of the list; a plain value, so walking allocates nothing.
    // MoveNext after the list changed raises InvalidOperationError; Reset
    // starts a valid new walk of the list as it is now.
    class Enumerator {
    public:
        Enumerator() = default;
        explicit Enumerator(const ListView* reference) noexcept : Reference(reference) { Reset(); }

        bool MoveNext() {
            if (Reference == nullptr) return false;
            if (stamp_ != Reference->Stamp()) ListView::ThrowModified();
            const std::int32_t count = Reference->Count();
            if (Iter + 1 < count) {
                ++Iter;
                return true;
            }
            Iter = count;  // past the end: Current is no longer defined
            return false;
        }

        // The element at the position; outside a walk an InvalidOperationError.
        const T& Current() const {
            if (Reference == nullptr || Iter < 0 || Iter >= Reference->Count()) {
                throw stage::InvalidOperationError("Enumeration has either not started or has already finished.");
            }
            return Reference->Context[static_cast<std::size_t>(Iter)];
        }

        void Reset() noexcept {
            if (Reference == nullptr) return;
            stamp_ = Reference->Stamp();
            Iter = -1;
        }

        // Ends the walk and lets go of the list.
        void Dispose() noexcept { Reference = nullptr; }

        // The list walked; null after Dispose.
        const ListView* Reference = nullptr;
        // The position: -1 before the first element.
        std::int32_t Iter = -1;

    private:
        std::uint32_t stamp_ = 0;
    };

    // Range-for walk with the same change check as the enumerator.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;

        reference operator*() const { return list_->Get(index_); }
        pointer operator->() const { return &list_->Get(index_); }
        Iterator& operator++() {
            if (stamp_ != list_->Stamp()) ListView::ThrowModified();
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) noexcept { return a.index_ == b.index_; }

    private:
        friend class ListView;
        Iterator(const ListView* list, std::int32_t index) noexcept
            : list_(list), index_(index), stamp_(list->Stamp()) {}

        const ListView* list_ = nullptr;
        std::int32_t index_ = 0;
        std::uint32_t stamp_ = 0;
    };

    ListView() = default;
    ListView(std::initializer_list<T> items) : Context(items) {}

    ListView(const ListView&) = default;
    ListView(ListView&& other) noexcept : ListViewBase(other), Context(std::move(other.Context)) {
        other.Context.clear();
        other.Touch();
    }
    ListView& operator=(const ListView& other) {
        if (this != &other) {
            Context = other.Context;
            Touch();
        }
        return *this;
    }
    ListView& operator=(ListView&& other) noexcept {
        if (this != &other) {
            Context = std::move(other.Context);
            other.Context.clear();
            other.Touch();
            Touch();
        }
        return *this;
    }

    std::int32_t Count() const noexcept override { return static_cast<std::int32_t>(Context.size()); }

    void Clear() noexcept override {
        Context.clear();
        Touch();
    }

    void RemoveAt(std::int32_t index) override {
        CheckIndex(index);
        Context.erase(Context.begin() + index);
        Touch();
    }

    // The element at `index`; valid until the list next changes.
    const T& Get(std::int32_t index) const {
        CheckIndex(index);
        return Context[static_cast<std::size_t>(index)];
    }
    const T& operator[](std::int32_t index) const { return Get(index); }

    // Replaces the element at `index`; writing at Count does not append.
    template <class V>
    void Set(std::int32_t index, V&& item) {
        CheckIndex(index);
        Context[static_cast<std::size_t>(index)] = std::forward<V>(item);
        Touch();
    }

    void Add(const T& item) {
        Context.push_back(item);
        Touch();
    }
    void Add(T&& item) {
        Context.push_back(std::move(item));
        Touch();
    }

    // Appends every element in order. A null list adds nothing.
    void AddRange(const ListView* items) {
        if (items != nullptr) AddRange(std::span<const T>(items->Context));
    }
    void AddRange(const ListView& items) { AddRange(std::span<const T>(items.Context)); }
    void AddRange(std::initializer_list<T> items) { AddRange(std::span<const T>(items.begin(), items.size())); }
    void AddRange(std::span<const T> items) {
        if (items.empty()) return;
        if (Overlaps(items)) {
            // The elements come from this list (AddRange of itself): growing
            // the store would move them before they are copied.
            std::vector<T> copy(items.begin(), items.end());
            Context.insert(Context.end(), std::make_move_iterator(copy.begin()), std::make_move_iterator(copy.end()));
        } else {
            Context.insert(Context.end(), items.begin(), items.end());
        }
        Touch();
    }

    bool Contains(const T& item) const { return std::find(Context.begin(), Context.end(), item) != Context.end(); }

    // Removes the first equal element; true when one was removed.
    bool Remove(const T& item) {
        const auto found = std::find(Context.begin(), Context.end(), item);
        if (found == Context.end()) return false;
        Context.erase(found);
        Touch();
        return true;
    }

    Enumerator GetEnumerator() const noexcept { return Enumerator(this); }

    // Walking through the untyped sequence form was never supported.
    [[noreturn]] Enumerator GetUntypedEnumerator() const {
        throw stage::NotImplementedError("The method or operation is not implemented.");
    }

    Iterator begin() const noexcept { return Iterator(this, 0); }
    Iterator end() const noexcept { return Iterator(this, Count()); }

private:
    [[noreturn]] static void ThrowModified() {
        throw stage::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
    }

    void CheckIndex(std::int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw stage::IndexOutOfRangeError("Index was out of range. Must be non-negative and less than the size of the collection.");
        }
    }

    bool Overlaps(std::span<const T> items) const noexcept {
        if (Context.empty()) return false;
        const std::less<const T*> before;
        const T* first = Context.data();
        const T* last = first + Context.size();
        return !before(items.data(), first) && before(items.data(), last);
    }

    // The elements in order, owned by the list.
    std::vector<T> Context;
};
