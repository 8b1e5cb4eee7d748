#pragma once
// What the ground scan found at a grid node.

#include <cstdint>

enum eGridType : std::uint8_t {
    eGT_none = 0,  // no ground found
    eGT_block = 1,
    eGT_walkable = 2,
};
