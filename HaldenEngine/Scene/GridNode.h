#pragma once
// One node of the ground scan: the ground point the probe found, what it
// is, and one connection bit per neighbour direction (GridGenerate's
// offsets: 0 row below, 1 right, 2 row above, 3 left, 4..7 the diagonals).

#include "HaldenEngine/Scene/Node.h"
#include "HaldenEngine/Scene/eGridType.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/NodeRef.h"

#include <cstdint>

class GridNode : public Node {
public:
    GridNode(std::int32_t ix, std::int32_t iy) : x(ix), y(iy) {}

    bool GetConnection(int i) const { return (flags >> i & 1u) != 0; }
    void SetConnection(int i) { flags = static_cast<std::uint8_t>(flags | 1u << i); }
    void SetDisConnection(int i) { flags = static_cast<std::uint8_t>(flags & ~(1u << i)); }
    std::int32_t GetX() const { return x; }
    std::int32_t GetY() const { return y; }

    stage::Vector3 position{0.0f};
    std::uint8_t flags = 0;
    eGridType type = eGT_none;
    std::int32_t x = 0;
    std::int32_t y = 0;
    GridNode* parent = nullptr;
    // The object whose collider the ground probe hit.
    stage::NodeRef pWlakbleObj;
};
