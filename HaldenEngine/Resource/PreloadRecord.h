#pragma once
// The resources of one type that the preload table lists.

#include <cstdint>
#include <vector>

class PreloadRecord {
public:
    std::vector<std::uint32_t> m_resIDList;
};
