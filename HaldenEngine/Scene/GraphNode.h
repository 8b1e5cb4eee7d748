#pragma once
// One scene of the map graph: its number and the scenes that lead into it.

#include <cstdint>
#include <memory>
#include <vector>

struct GraphNode {
    std::uint32_t index = 0;
    std::vector<std::shared_ptr<GraphNode>> inNeighbors;
};
