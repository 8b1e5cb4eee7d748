#pragma once
// A treasure box shown in the world by the treasure-house feature: the box,
// the seconds it has left to show, and the world item that shows it. Its
// owner counts the time down and removes the world item when it runs out;
// the record sets nothing itself.

#include <cstdint>

class CItemModel {
public:
    std::int32_t m_nBoxID = 0;
    float m_fShowTime = 0.0f;
    std::uint64_t m_lItemModel = 0;
};
