#pragma once
// The base of every node the open queue orders: its priority `f` and the
// slot it holds in the queue (0 while it is not queued), so that a lowered
// priority can move the node up in place.

#include <cstdint>

class Node {
public:
    std::int32_t f = 0;

private:
    friend class OpenQueue;
    std::int32_t m_iQueueSlot = 0;
};
