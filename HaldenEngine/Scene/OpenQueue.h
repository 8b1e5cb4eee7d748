#pragma once
// The open queue of the searches: a binary min-heap on `f` in a 1-based
// array. Ties follow fixed rules, so that equal keys come out in the same
// order every run: a pushed node moves up only past strictly greater
// parents; after a removal the moved entry sinks while a child is not
// greater, taking the right child when it is not greater than the left.
// Its capacity starts at 8,192 entries and doubles when full, up to 2^18.

#include "HaldenEngine/Scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class OpenQueue {
public:
    static constexpr std::size_t kInitialCapacity = 8192;
    static constexpr std::size_t kMaxEntries = std::size_t{1} << 18;

    OpenQueue();

    // False (and nothing queued) when the queue holds kMaxEntries already.
    [[nodiscard]] bool Push(Node& node);
    // The node of least `f`, or null when empty.
    Node* Pop();
    // Moves a queued node up after its `f` was lowered.
    void Lowered(Node& node);
    bool Contains(const Node& node) const;
    void Clear();
    std::size_t Count() const { return m_heap.size() - 1; }
    std::size_t Capacity() const { return m_uCapacity; }

private:
    void Place(std::size_t slot, Node* node);
    void MoveUp(std::size_t slot);
    void MoveDown(std::size_t slot);

    std::vector<Node*> m_heap;  // m_heap[0] is unused
    std::size_t m_uCapacity = kInitialCapacity;
};
