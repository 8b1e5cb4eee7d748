#pragma once
// One half-unit cell of the path finder's grid, and one node of a result
// path. On the grid, `parent` is the predecessor during a search; in a
// result path it is the next node toward the end (null on the last node,
// which carries the exact end point in `position`).

#include "HaldenEngine/Scene/Node.h"
#include "HaldenEngine/Scene/SearchPosition.h"

#include <array>
#include <cstdint>
#include <optional>

class SearchNode : public Node {
public:
    // Entry 4 + dx + 3 dz for the neighbour (dx, dz); the centre is never set.
    using Neighbours = std::array<bool, 9>;

    SearchNode(std::int16_t ix, std::int16_t iy) : x(ix), y(iy) {}

    // A block count: the cell is blocked while it is not 0.
    void SetBlock() { ++replacement; }  // modulo 256, as an 8-bit count
    void UnSetBlock() {
        if (replacement != 0) --replacement;
    }
    bool IsBlock() const { return replacement != 0; }
    std::int16_t GetX() const { return x; }
    std::int16_t GetY() const { return y; }

    std::uint8_t replacement = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t g = 0;
    SearchPosition position;
    SearchNode* parent = nullptr;
    // Only walkable cells with a walkable neighbour hold the array.
    std::optional<Neighbours> inNeighbors;

private:
    friend class AStarSearch;
    // The search that last put the node in the open or the closed set;
    // these stamps stand for the two sets, so a new search clears nothing.
    std::uint32_t m_uOpenStamp = 0;
    std::uint32_t m_uClosedStamp = 0;
};
