/*
 * Keeps the heap and the slot number inside each node in step, which lets Lowered find a node
 * without a search. The queue stores bare pointers, so a queued node must stay alive at its
 * address. Change the f of a queued node only downwards, and call Lowered straight after.
 */
#include "HaldenEngine/Scene/OpenQueue.h"

OpenQueue::OpenQueue() {
    m_heap.reserve(kInitialCapacity + 1);
    m_heap.push_back(nullptr);
}

void OpenQueue::Place(std::size_t slot, Node* node) {
    m_heap[slot] = node;
    node->m_iQueueSlot = static_cast<std::int32_t>(slot);
}

bool OpenQueue::Push(Node& node) {
    if (Count() >= kMaxEntries) return false;
    if (Count() == m_uCapacity) {
        m_uCapacity *= 2;
        m_heap.reserve(m_uCapacity + 1);
    }
    m_heap.push_back(&node);
    node.m_iQueueSlot = static_cast<std::int32_t>(Count());
    MoveUp(Count());
    return true;
}

Node* OpenQueue::Pop() {
    if (Count() == 0) return nullptr;
    Node* root = m_heap[1];
    root->m_iQueueSlot = 0;
    Node* last = m_heap.back();
    m_heap.pop_back();
    // When the root was the sole entry, last is that same node and nothing is left to place.
    if (last != root) {
        Place(1, last);
        MoveDown(1);
    }
    return root;
}

void OpenQueue::Lowered(Node& node) {
    if (Contains(node)) MoveUp(static_cast<std::size_t>(node.m_iQueueSlot));
}

bool OpenQueue::Contains(const Node& node) const {
    const auto slot = static_cast<std::size_t>(node.m_iQueueSlot);
    // The address check matters for a copied node, which carries the slot number of its original
    // but is not queued itself.
    return slot != 0 && slot < m_heap.size() && m_heap[slot] == &node;
}

void OpenQueue::Clear() {
    for (std::size_t i = 1; i < m_heap.size(); ++i) m_heap[i]->m_iQueueSlot = 0;
    m_heap.resize(1);
}

void OpenQueue::MoveUp(std::size_t slot) {
    Node* node = m_heap[slot];
    while (slot > 1 && m_heap[slot / 2]->f > node->f) {
        Place(slot, m_heap[slot / 2]);
        slot /= 2;
    }
    Place(slot, node);
}

void OpenQueue::MoveDown(std::size_t slot) {
    Node* node = m_heap[slot];
    const std::size_t n = Count();
    for (;;) {
        const std::size_t left = slot * 2, right = left + 1;
        const bool leftQualifies = left <= n && m_heap[left]->f <= node->f;
        const bool rightQualifies = right <= n && m_heap[right]->f <= node->f;
        std::size_t child = 0;
        // For a node with f 7 over children of 4 and 4, both qualify and the right one moves up.
        if (leftQualifies && rightQualifies)
            child = m_heap[right]->f <= m_heap[left]->f ? right : left;
        else if (leftQualifies)
            child = left;
        else if (rightQualifies)
            child = right;
        else
            break;
        Place(slot, m_heap[child]);
        slot = child;
    }
    Place(slot, node);
}
