#pragma once
// The live components of one kind in a world, in creation order, that a pass
// walks every frame. Entries may come and go while the pass walks: a removal
// leaves a hole that the walk skips and that is closed when the walk ends,
// an addition waits until then. Nothing is allocated once the list has grown
// to its size.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stage {

template <class T>
class RegistrationList {
public:
    void Add(T& item) {
        if (walking_ > 0) {
            pending_.push_back(&item);
            return;
        }
        Insert(&item);
    }
    void Remove(T& item) {
        std::erase(pending_, &item);
        auto it = Find(&item);
        if (it == items_.end()) return;
        ++version_;
        if (walking_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            items_.erase(it);
        }
    }
    // Calls f on every entry present when the walk began and still there.
    template <class F>
    void Walk(F&& f) {
        ++walking_;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (T* item = items_[i]) f(*item);
        }
        if (--walking_ == 0) Settle();
    }
    // Like Walk, but over the entries at `picks` (rising indexes into
    // Items() as they stood at Version()) while `stillPicked()` answers
    // true; from the first false on, over every entry after the last one
    // visited, as Walk would go on. Lets a pass that keeps which entries
    // matter to it skip the rest, and still see what a visit changed.
    template <class K, class F>
    void WalkPicked(const std::vector<std::size_t>& picks, K&& stillPicked, F&& f) {
        ++walking_;
        const std::size_t n = items_.size();
        std::size_t from = 0;
        bool all = false;
        for (std::size_t i : picks) {
            if (i >= n || !stillPicked()) {
                all = true;
                break;
            }
            if (T* item = items_[i]) f(*item);
            from = i + 1;
        }
        if (all || !stillPicked()) {
            for (std::size_t i = from; i < n; ++i) {
                if (T* item = items_[i]) f(*item);
            }
        }
        if (--walking_ == 0) Settle();
    }
    const std::vector<T*>& Items() const { return items_; }  // may hold holes while walking
    std::size_t Size() const { return items_.size(); }
    // Moves whenever an entry joins or leaves (a hole included).
    std::uint64_t Version() const { return version_; }

private:
    typename std::vector<T*>::iterator Find(T* item) {
        auto it = std::lower_bound(items_.begin(), items_.end(), item, [](T* a, T* b) {
            return Key(a) < Key(b);
        });
        // Holes (null) break the order; fall back to a scan while they exist.
        if (it != items_.end() && *it == item) return it;
        return std::find(items_.begin(), items_.end(), item);
    }
    static std::uint64_t Key(T* a) { return a ? a->CreationIndex() : 0; }
    void Insert(T* item) {
        auto it = std::upper_bound(items_.begin(), items_.end(), item,
                                   [](T* a, T* b) { return Key(a) < Key(b); });
        if (it != items_.begin() && *(it - 1) == item) return;  // already listed
        items_.insert(it, item);
        ++version_;
    }
    void Settle() {
        if (holes_) {
            std::erase(items_, nullptr);
            holes_ = false;
            ++version_;
        }
        for (T* p : pending_) Insert(p);
        pending_.clear();
    }

    std::vector<T*> items_;
    std::vector<T*> pending_;
    std::uint64_t version_ = 0;
    int walking_ = 0;
    bool holes_ = false;
};

}  // namespace stage
