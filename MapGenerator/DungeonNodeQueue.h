#pragma once
// The corridor search's queue: a binary min-heap of cell numbers keyed on
// float cost, with a decrease-key. Equal costs leave in the order the cells
// were first queued (FIFO), so every run digs the same corridors; lowering
// a cell's cost keeps its place in that order.

#include <cstdint>
#include <vector>

class DungeonNodeQueue {
public:
    // Room for cells 0 .. cellCount - 1, all out of the queue.
    void Reset(std::size_t cellCount);
    bool Empty() const { return heap_.empty(); }
    bool Contains(int cell) const { return slot_[static_cast<std::size_t>(cell)] >= 0; }
    void Enqueue(int cell, float priority);
    // The cell must be queued; its priority only goes down.
    void UpdatePriority(int cell, float priority);
    int Dequeue();

private:
    struct Entry {
        float priority;
        std::uint64_t order;
        int cell;
    };
    static bool Before(const Entry& a, const Entry& b) {
        return a.priority < b.priority || (!(b.priority < a.priority) && a.order < b.order);
    }
    void Place(std::size_t at, const Entry& e);
    void SiftUp(std::size_t at);
    void SiftDown(std::size_t at);

    std::vector<Entry> heap_;
    std::vector<int> slot_;  // per cell: its heap index, or -1
    std::uint64_t nextOrder_ = 0;
};
