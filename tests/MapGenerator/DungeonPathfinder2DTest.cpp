// The corridor search: its queue's order, its neighbour order and ties, and
// its path cost against a plain Dijkstra (lazy deletion) on the same grid
// and cost function.

#include "MapGenerator/DungeonNodeQueue.h"
#include "MapGenerator/DungeonPathfinder2D.h"
#include "Stage/core/ChanceSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <queue>

namespace {

using Cell = stage::Vector2Int;
using PathCost = DungeonPathfinder2D::PathCost;

// The dungeon's step: distance to the end plus a penalty by cell kind
// (0 empty: 5, 1 room: 10, 2 hallway: 1); kind 3 is a wall, for the
// unreachable case.
struct KindGrid {
    // Cells lie row by row: on a 5-wide grid, (2, 1) is entry 2 + 5 * 1 = 7. At does no range
    // check, so callers must test the bounds before they ask for a step.
    Cell size;
    std::vector<int> kinds;
    int At(const Cell& c) const { return kinds[static_cast<std::size_t>(c.x + size.x * c.y)]; }
    // The cost depends on the cell entered and the end, never on the cell left. Entering a hallway
    // 3 across and 4 down from the end costs 5 + 1 = 6.
    PathCost Step(const Cell& b, const Cell& end) const {
        const auto dx = static_cast<float>(b.x - end.x);
        const auto dy = static_cast<float>(b.y - end.y);
        const int kind = At(b);
        // The fourth entry keeps the index valid for a wall; its value has no effect, because both
        // searches skip a step that is not traversable.
        const float penalty[] = {5.0f, 10.0f, 1.0f, 0.0f};
        return {kind != 3, std::sqrt(dx * dx + dy * dy) + penalty[kind]};
    }
};

// The reference answer: grows outward from the start, cheapest cell first, and returns only the
// total. It shares the step function and kNeighbors with the tested search, so a difference in
// cost points at the search itself and not at the rules of the grid.
float DijkstraCost(const KindGrid& g, const Cell& start, const Cell& end) {
    std::vector<float> best(g.kinds.size(), std::numeric_limits<float>::infinity());
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    const auto index = [&g](const Cell& c) { return c.x + g.size.x * c.y; };
    best[static_cast<std::size_t>(index(start))] = 0.0f;
    open.emplace(0.0f, index(start));
    while (!open.empty()) {
        const auto [cost, i] = open.top();
        open.pop();
        // An improved cell is pushed again instead of being moved, so older, dearer entries stay
        // in the queue. Skipping them here means a cell is expanded at its best cost.
        if (cost > best[static_cast<std::size_t>(i)]) continue;
        const Cell at{i % g.size.x, i / g.size.x};
        // Step costs are never negative, so once the end is popped no later entry can reach it for
        // less. Returning when it is first pushed could give too high a cost.
        if (at == end) return cost;
        for (const Cell& d : DungeonPathfinder2D::kNeighbors) {
            const Cell next = at + d;
            if (next.x < 0 || next.y < 0 || next.x >= g.size.x || next.y >= g.size.y) continue;
            const PathCost step = g.Step(next, end);
            if (!step.traversable) continue;
            const float c = cost + step.cost;
            if (c < best[static_cast<std::size_t>(index(next))]) {
                best[static_cast<std::size_t>(index(next))] = c;
                open.emplace(c, index(next));
            }
        }
    }
    // The queue ran dry: the end cannot be reached from the start.
    return std::numeric_limits<float>::infinity();
}

}  // namespace

// Ties leave in the order they were queued. The corridor search depends on this for repeatable
// paths, so a plain binary heap without a tie-breaker would not do.
TEST(DungeonNodeQueueTest, LowestFirstAndEqualPrioritiesInQueueingOrder) {
    DungeonNodeQueue q;
    q.Reset(8);
    q.Enqueue(5, 2.0f);
    q.Enqueue(1, 1.0f);
    q.Enqueue(7, 2.0f);
    q.Enqueue(3, 1.0f);
    q.Enqueue(0, 3.0f);
    q.UpdatePriority(0, 1.0f);  // lowered, it keeps its place after 1 and 3
    q.Enqueue(2, 2.0f);
    EXPECT_TRUE(q.Contains(0));
    EXPECT_FALSE(q.Contains(4));
    std::vector<int> order;
    while (!q.Empty()) order.push_back(q.Dequeue());
    // Node 0 was queued fifth and then lowered to 1.0, so it follows 1 and 3 but precedes the 2.0
    // group. Within that group 5, 7 and 2 keep their queueing order.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 0, 5, 7, 2}));
    EXPECT_FALSE(q.Contains(1));
}

TEST(DungeonPathfinder2DTest, TiesFollowTheNeighbourOrderFirstIn) {
    DungeonPathfinder2D finder({3, 3});
    const auto flat = [](const DungeonPathfinder2D::Node&, const DungeonPathfinder2D::Node&) {
        return PathCost{true, 1.0f};
    };
    // (1, 0) is queued before (0, 1), so the path turns after the step right.
    EXPECT_EQ(finder.FindPath({0, 0}, {1, 1}, flat), (std::vector<Cell>{{0, 0}, {1, 0}, {1, 1}}));
    // The same rule from the opposite corner: the step left to (1, 2) is queued before the step to
    // (2, 1), so the path runs through (1, 2).
    EXPECT_EQ(finder.FindPath({2, 2}, {1, 1}, flat), (std::vector<Cell>{{2, 2}, {1, 2}, {1, 1}}));
    // Start and end on one cell give a path of that single cell, not an empty result.
    EXPECT_EQ(finder.FindPath({1, 1}, {1, 1}, flat), (std::vector<Cell>{{1, 1}}));
}

TEST(DungeonPathfinder2DTest, NoPathWhenWalledOffOrOutside) {
    KindGrid g{{5, 3}, std::vector<int>(15, 0)};
    // Fills column 2 in each of the three rows, entries 2, 7 and 12, which cuts the grid into two
    // halves with no way round.
    for (int y = 0; y < 3; ++y) g.kinds[static_cast<std::size_t>(2 + 5 * y)] = 3;
    DungeonPathfinder2D finder(g.size);
    const Cell end{4, 1};
    const auto cost = [&](const DungeonPathfinder2D::Node&, const DungeonPathfinder2D::Node& b) {
        return g.Step(b.Position, end);
    };
    EXPECT_FALSE(finder.FindPath({0, 1}, end, cost));
    // A start or an end off the grid must be refused before any cell is read. On a width of 5 the
    // last column is 4, so x = 5 is just outside.
    EXPECT_FALSE(finder.FindPath({-1, 0}, end, cost));
    EXPECT_FALSE(finder.FindPath({0, 0}, {5, 0}, cost));
}

TEST(DungeonPathfinder2DTest, PathCostEqualsAPlainDijkstra) {
    stage::ChanceSource chance(4242u);
    for (int round = 0; round < 20; ++round) {
        KindGrid g{{24, 17}, {}};
        // The draws give kinds 0 to 2 and no wall, so a path exists in each round and a missing
        // one is a failure.
        for (int i = 0; i < g.size.x * g.size.y; ++i) g.kinds.push_back(chance.Range(0, 3));
        const Cell start{chance.Range(0, g.size.x), chance.Range(0, g.size.y)};
        const Cell end{chance.Range(0, g.size.x), chance.Range(0, g.size.y)};
        DungeonPathfinder2D finder(g.size);
        const auto path = finder.FindPath(start, end, [&](const DungeonPathfinder2D::Node&,
                                                          const DungeonPathfinder2D::Node& b) {
            return g.Step(b.Position, end);
        });
        ASSERT_TRUE(path);
        ASSERT_EQ(path->front(), start);
        ASSERT_EQ(path->back(), end);
        float cost = 0.0f;
        for (std::size_t i = 1; i < path->size(); ++i) {
            const Cell d = (*path)[i] - (*path)[i - 1];
            ASSERT_EQ(std::abs(d.x) + std::abs(d.y), 1);
            cost += g.Step((*path)[i], end).cost;
        }
        // Exact comparison of floats works because both sides add the same kind of steps one at a
        // time from the start, with no cost added in another order.
        EXPECT_EQ(cost, DijkstraCost(g, start, end)) << "round " << round;
        // The search leaves its node costs readable after it returns, and the end node holds the
        // full path cost.
        EXPECT_EQ(cost, finder.Nodes()[end].Cost);
    }
}
