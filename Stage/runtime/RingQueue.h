#pragma once
// A first-in first-out queue on one growing ring of slots. Unlike std::deque
// it allocates only when it grows past its largest size so far, so a queue
// that fills and drains in turn costs no allocation in its steady state.

#include <cstddef>
#include <utility>
#include <vector>

namespace stage {

template <class T>
class RingQueue {
public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }

    T& front() { return slots_[head_]; }
    // The element `i` places behind the front.
    T& operator[](std::size_t i) { return slots_[(head_ + i) % slots_.size()]; }

    void push_back(T value) {
        if (count_ == slots_.size()) Grow();
        slots_[(head_ + count_) % slots_.size()] = std::move(value);
        ++count_;
    }

    // Leaves the slot's element moved-from; take it first to keep it.
    void pop_front() {
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }

    void clear() {
        while (!empty()) {
            front() = T{};
            pop_front();
        }
        head_ = 0;
    }

private:
    void Grow() {
        std::vector<T> grown(slots_.empty() ? 16 : slots_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move((*this)[i]);
        slots_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T> slots_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace stage
