#pragma once
// One scene of the map graph: its number (all bits set until the scene
// manager assigns it) and the scenes reachable from it, in list order.
// `f` counts the steps from the start during a graph search; `parent` is the
// predecessor there and the next node in a result path.

#include "HaldenEngine/Scene/Node.h"

#include <cstdint>
#include <memory>
#include <vector>

class GraphNode : public Node {
public:
    GraphNode() = default;
    explicit GraphNode(std::uint32_t uIndex) : index(uIndex) {}

    GraphNode* parent = nullptr;
    std::uint32_t index = 0xFFFFFFFFu;
    std::vector<std::shared_ptr<GraphNode>> inNeighbors;
};
