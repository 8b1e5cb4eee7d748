#include "HaldenEngine/Scene/OpenQueue.h"

OpenQueue::OpenQueue() {
    m_heap.reserve(kInitialCapacity + 1);
    m_heap.push_back({0, nullptr});
}

void OpenQueue::Place(std::size_t slot, const Entry& entry) {
    m_heap[slot] = entry;
    entry.node->m_iQueueSlot = static_cast<std::int32_t>(slot);
}

bool OpenQueue::Push(Node& node) {
    if (Count() >= kMaxEntries) return false;
    if (Count() == m_uCapacity) {
        m_uCapacity *= 2;
        m_heap.reserve(m_uCapacity + 1);
    }
    m_heap.push_back({node.f, &node});
    node.m_iQueueSlot = static_cast<std::int32_t>(Count());
    MoveUp(Count());
    return true;
}

Node* OpenQueue::Pop() {
    if (Count() == 0) return nullptr;
    Node* root = m_heap[1].node;
    root->m_iQueueSlot = 0;
    const Entry last = m_heap.back();
    m_heap.pop_back();
    if (last.node != root) {
        Place(1, last);
        MoveDown(1);
    }
    return root;
}

void OpenQueue::Lowered(Node& node) {
    if (!Contains(node)) return;
    const auto slot = static_cast<std::size_t>(node.m_iQueueSlot);
    m_heap[slot].f = node.f;
    MoveUp(slot);
}

bool OpenQueue::Contains(const Node& node) const {
    const auto slot = static_cast<std::size_t>(node.m_iQueueSlot);
    return slot != 0 && slot < m_heap.size() && m_heap[slot].node == &node;
}

void OpenQueue::Clear() {
    for (std::size_t i = 1; i < m_heap.size(); ++i) m_heap[i].node->m_iQueueSlot = 0;
    m_heap.resize(1);
}

void OpenQueue::MoveUp(std::size_t slot) {
    const Entry entry = m_heap[slot];
    while (slot > 1 && m_heap[slot / 2].f > entry.f) {
        Place(slot, m_heap[slot / 2]);
        slot /= 2;
    }
    Place(slot, entry);
}

void OpenQueue::MoveDown(std::size_t slot) {
    const Entry entry = m_heap[slot];
    const std::size_t n = Count();
    for (;;) {
        const std::size_t left = slot * 2, right = left + 1;
        const bool leftQualifies = left <= n && m_heap[left].f <= entry.f;
        const bool rightQualifies = right <= n && m_heap[right].f <= entry.f;
        std::size_t child = 0;
        if (leftQualifies && rightQualifies)
            child = m_heap[right].f <= m_heap[left].f ? right : left;
        else if (leftQualifies)
            child = left;
        else if (rightQualifies)
            child = right;
        else
            break;
        Place(slot, m_heap[child]);
        slot = child;
    }
    Place(slot, entry);
}
