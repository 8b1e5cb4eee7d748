/*
 * Keeps waiting cells in heap order while slot_ records where each one sits, so a cost can be
 * lowered without searching the heap. Entries move through Place, which updates both arrays
 * together. Reset must come first, since it sizes slot_.
 */
#include "MapGenerator/DungeonNodeQueue.h"

void DungeonNodeQueue::Reset(std::size_t cellCount) {
    heap_.clear();
    slot_.assign(cellCount, -1);
    nextOrder_ = 0;
}

void DungeonNodeQueue::Enqueue(int cell, float priority) {
    heap_.push_back(Entry{priority, nextOrder_++, cell});
    slot_[static_cast<std::size_t>(cell)] = static_cast<int>(heap_.size() - 1);
    SiftUp(heap_.size() - 1);
}

// A lower cost can only bring a cell nearer the front, so SiftUp is enough.
void DungeonNodeQueue::UpdatePriority(int cell, float priority) {
    const auto at = static_cast<std::size_t>(slot_[static_cast<std::size_t>(cell)]);
    heap_[at].priority = priority;
    SiftUp(at);
}

// The queue must not be empty. The last entry fills the root and sinks from there, unless it was
// itself the one removed.
int DungeonNodeQueue::Dequeue() {
    const int cell = heap_.front().cell;
    slot_[static_cast<std::size_t>(cell)] = -1;
    const Entry last = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        Place(0, last);
        SiftDown(0);
    }
    return cell;
}

void DungeonNodeQueue::Place(std::size_t at, const Entry& e) {
    heap_[at] = e;
    slot_[static_cast<std::size_t>(e.cell)] = static_cast<int>(at);
}

void DungeonNodeQueue::SiftUp(std::size_t at) {
    const Entry e = heap_[at];
    while (at > 0) {
        const std::size_t parent = (at - 1) / 2;
        if (!Before(e, heap_[parent])) break;
        Place(at, heap_[parent]);
        at = parent;
    }
    Place(at, e);
}

void DungeonNodeQueue::SiftDown(std::size_t at) {
    const Entry e = heap_[at];
    const std::size_t n = heap_.size();
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= n) break;
        if (child + 1 < n && Before(heap_[child + 1], heap_[child])) ++child;
        if (!Before(heap_[child], e)) break;
        Place(at, heap_[child]);
        at = child;
    }
    Place(at, e);
}
