#pragma once
// The corridor search between two room centres: a uniform-cost search over
// the whole dungeon grid with a caller's step cost. One instance serves a
// whole generation; each FindPath starts from fresh nodes.

#include "MapGenerator/DungeonNodeQueue.h"
#include "MapGenerator/Grid2D.h"

#include <functional>
#include <optional>
#include <vector>

class DungeonPathfinder2D {
public:
    class Node {
    public:
        stage::Vector2Int Position{0, 0};
        Node* Previous = nullptr;
        float Cost = 0.0f;
    };

    struct PathCost {
        bool traversable = false;
        float cost = 0.0f;
    };

    // (node being left, node being entered) -> the step.
    using CostFunction = std::function<PathCost(const Node& a, const Node& b)>;

    // Neighbour order: (1, 0), (-1, 0), (0, 1), (0, -1).
    static constexpr stage::Vector2Int kNeighbors[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

    explicit DungeonPathfinder2D(const stage::Vector2Int& size);

    // Start to end, both included; nothing when the end is unreachable or
    // either end lies outside the grid.
    std::optional<std::vector<stage::Vector2Int>> FindPath(const stage::Vector2Int& start,
                                                           const stage::Vector2Int& end,
                                                           const CostFunction& costFunction);

    const Grid2D<Node>& Nodes() const { return grid_; }

private:
    void ResetNodes();
    std::vector<stage::Vector2Int> ReconstructPath(const Node& node) const;

    Grid2D<Node> grid_;
    DungeonNodeQueue queue_;
    std::vector<char> closed_;
};
