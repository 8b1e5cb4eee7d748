/*
 * Searches outward from the start, settling the queued cell with the lowest cost so far until the
 * end cell is settled. FindPath resets the nodes, expands cells through the queue and has the
 * Previous links followed back for the result. Nodes, queue and closed flags are members reused by
 * each search, so one object can run only one search at a time.
 */
#include "MapGenerator/DungeonPathfinder2D.h"

#include <limits>

DungeonPathfinder2D::DungeonPathfinder2D(const stage::Vector2Int& size) : grid_(size, {0, 0}) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) grid_.Find({x, y})->Position = {x, y};
    }
}

void DungeonPathfinder2D::ResetNodes() {
    const stage::Vector2Int size = grid_.Size;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Node* n = grid_.Find({x, y});
            n->Previous = nullptr;
            // Infinity lets the first finite cost offered to a cell win.
            n->Cost = std::numeric_limits<float>::infinity();
        }
    }
    const auto cells = static_cast<std::size_t>(size.x > 0 && size.y > 0 ? size.x * size.y : 0);
    queue_.Reset(cells);
    closed_.assign(cells, 0);
}

std::optional<std::vector<stage::Vector2Int>> DungeonPathfinder2D::FindPath(const stage::Vector2Int& start,
                                                                          const stage::Vector2Int& end,
                                                                          const CostFunction& costFunction) {
    ResetNodes();
    Node* startNode = grid_.Find(start);
    if (startNode == nullptr || !grid_.InBounds(end)) return std::nullopt;
    startNode->Cost = 0.0f;
    queue_.Enqueue(grid_.GetIndex(start), 0.0f);
    while (!queue_.Empty()) {
        const int index = queue_.Dequeue();
        const stage::Vector2Int pos{index % grid_.Size.x, index / grid_.Size.x};
        Node& node = *grid_.Find(pos);
        closed_[static_cast<std::size_t>(index)] = 1;
        // Tested when the cell leaves the queue, since a cheaper way to it may turn up while it
        // waits. A start equal to the end gives a path of one cell.
        if (node.Position == end) return ReconstructPath(node);
        for (const stage::Vector2Int& offset : kNeighbors) {
            const stage::Vector2Int next = node.Position + offset;
            Node* neighbor = grid_.Find(next);
            if (neighbor == nullptr) continue;
            const int nextIndex = grid_.GetIndex(next);
            // Settled cells are not reopened, which relies on step costs not being negative.
            if (closed_[static_cast<std::size_t>(nextIndex)]) continue;
            const PathCost step = costFunction(node, *neighbor);
            if (!step.traversable) continue;
            const float newCost = node.Cost + step.cost;
            // On equal cost the earlier predecessor stays; the negated form also rejects NaN.
            if (!(newCost < neighbor->Cost)) continue;
            neighbor->Previous = &node;
            neighbor->Cost = newCost;
            if (queue_.Contains(nextIndex)) {
                queue_.UpdatePriority(nextIndex, newCost);
            } else {
                queue_.Enqueue(nextIndex, newCost);
            }
        }
    }
    return std::nullopt;
}

// The start's Previous is null, which ends the walk; the reversed list runs from start to end.
std::vector<stage::Vector2Int> DungeonPathfinder2D::ReconstructPath(const Node& node) const {
    std::vector<stage::Vector2Int> stack;
    for (const Node* n = &node; n != nullptr; n = n->Previous) stack.push_back(n->Position);
    return {stack.rbegin(), stack.rend()};
}
