// The grid path finder: line walks, the three movement requests, costs and
// the open queue's tie rules, rectangles, the map graph, outside and
// non-finite points, and agreement with a plain breadth-first reachability.

#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/OpenQueue.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;
using Cells = std::vector<Cell>;

// A block grid from rows of text, row 0 first: '#' blocked, others free.
TerrainBlockData Blocks(const std::vector<std::string>& rows) {
    // Needs at least one row, and rows of equal length, because row 0 sets the width for every
    // index. In a grid 20 wide, cell (4, 7) is stored at 4 + 7 * 20 = 144.
    TerrainBlockData b(0, 0, nullptr);
    b.m_nDW = static_cast<std::int32_t>(rows[0].size());
    b.m_nDH = static_cast<std::int32_t>(rows.size());
    b.m_bBlock.assign(rows.size() * rows[0].size(), 0);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) b.m_bBlock[x + y * rows[0].size()] = rows[y][x] == '#';
    return b;
}

// Takes the width first, then the number of rows; the result is then indexed the other way round,
// as rows[y][x].
std::vector<std::string> OpenRows(int w, int h) { return std::vector<std::string>(h, std::string(w, '.')); }

// The world coordinate of a cell's centre.
float W(int cell) { return static_cast<float>(cell) * 0.5f + 0.25f; }

// In a finished path the parent links lead from the start toward the goal, so following them from
// the head gives the cells in walking order.
Cells CellsOf(const SearchPath& path) {
    Cells out;
    for (const SearchNode* n = path.Head(); n != nullptr; n = n->parent) out.emplace_back(n->GetX(), n->GetY());
    return out;
}

// A diagonal step adds 2, the same as two orthogonal ones. A chain of one cell, or none, costs 0.
int StepCost(const Cells& cells) {
    int sum = 0;
    for (std::size_t i = 1; i < cells.size(); ++i)
        sum += std::abs(cells[i].first - cells[i - 1].first) + std::abs(cells[i].second - cells[i - 1].second);
    return sum;
}

// True when neighbouring entries lie at most one cell apart on each axis, diagonals included. It
// checks for jumps, not for blocked cells.
bool Steps(const Cells& cells) {
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (std::abs(cells[i].first - cells[i - 1].first) > 1 || std::abs(cells[i].second - cells[i - 1].second) > 1)
            return false;
    return true;
}

// The path finder keeps its grid, budget and side flag in statics, so they are reset on both sides
// of each test to stop one test from steering the next.
class AStarTest : public ::testing::Test {
protected:
    void SetUp() override { AStar::ResetStatics(); }
    void TearDown() override { AStar::ResetStatics(); }

    // Aims at cell centres: cell 6 becomes 3.25, a quarter unit from either border, so rounding
    // cannot push a point into the next cell.
    static eFindResult Find(Cell from, Cell to, SearchPath& path) {
        return AStar::FindPath(W(from.first), W(from.second), W(to.first), W(to.second), path);
    }
};

TEST_F(AStarTest, StraightWalksFollowTheIntegerLineAndNeverTestTheEndCell) {
    auto rows = OpenRows(20, 20);
    rows[7][4] = '#';  // the end cell of one case
    AStar::Init(Blocks(rows));
    struct Case {
        const char* what;
        Cell from, to;
        Cells cells;
        AStar::eLineTestResult result;
    };
    // In the steep case x changes once in four steps, between (3, 5) and (4, 6). The blocked cell
    // (4, 7) is its end, so the walk still succeeds; in the case along z the same cell lies on the
    // way and stops the walk at (4, 6) with eTryY.
    const Case cases[] = {
        {"one cell", {3, 3}, {3, 3}, {{3, 3}}, AStar::eFailed},
        {"ddz 0 walks the start row", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}, AStar::eSucess},
        {"ddx 0 walks the start column", {5, 2}, {5, 5}, {{5, 2}, {5, 3}, {5, 4}}, AStar::eSucess},
        {"westward", {6, 5}, {3, 5}, {{6, 5}, {5, 5}, {4, 5}}, AStar::eSucess},
        {"one across, four up; blocked end", {3, 3}, {4, 7}, {{3, 3}, {3, 4}, {3, 5}, {4, 6}}, AStar::eSucess},
        {"blocked on the way along z", {4, 4}, {4, 9}, {{4, 4}, {4, 5}, {4, 6}}, AStar::eTryY},
        {"blocked on the way along x", {2, 7}, {9, 7}, {{2, 7}, {3, 7}}, AStar::eTryX},
    };
    for (const Case& c : cases) {
        SearchPath path;
        EXPECT_EQ(AStar::LineTest(W(c.from.first), W(c.from.second), W(c.to.first), W(c.to.second), path, false),
                  c.result)
            << c.what;
        EXPECT_EQ(CellsOf(path), c.cells) << c.what;
        if (c.result == AStar::eSucess) {
            // The end cell is missing from the chain, yet the last node carries the exact target
            // position, so a mover still arrives there.
            EXPECT_EQ(path.Last()->position.x, W(c.to.first)) << c.what;
        }
    }
}

TEST_F(AStarTest, AGivenPathKeepsItsHeadAsTheStartOfTheWalk) {
    AStar::Init(Blocks(OpenRows(20, 20)));
    SearchPath path;
    // Leaves the chain (1, 1) to (5, 1), whose head the next call has to keep.
    ASSERT_EQ(AStar::LineTest(W(1), W(1), W(6), W(1), path, false), AStar::eSucess);
    // From elsewhere, the walk starts at the head (1, 1) and replaces the rest.
    EXPECT_EQ(AStar::LineTest(W(9), W(9), W(1), W(4), path, false), AStar::eSucess);
    EXPECT_EQ(CellsOf(path), (Cells{{1, 1}, {1, 2}, {1, 3}}));
    // Start and end in one cell: the head alone, and FindPath calls it a curve.
    EXPECT_EQ(AStar::LineTest(W(1), W(1), W(1), W(1), path, false), AStar::eFailed);
    EXPECT_EQ(CellsOf(path), (Cells{{1, 1}}));
    ASSERT_EQ(AStar::LineTest(W(1), W(1), W(6), W(1), path, false), AStar::eSucess);
    // The path still holds five cells here; the request cuts it back to its head and reports a
    // curve although nothing was searched.
    EXPECT_EQ(Find({1, 1}, {1, 1}, path), eFR_Curve);
    EXPECT_EQ(CellsOf(path), (Cells{{1, 1}}));
}

TEST_F(AStarTest, FromABlockedStartTheCrossWalkPassesItsFirstThreeSamplesOnly) {
    // Start (1, 1) inside a blocked run along the row, target (10, 1) free;
    // the samples fall on cells 2, 3, 4, 5 ... of the row.
    struct Case {
        const char* row;
        eFindResult result;
    };
    // With five blocked cells the samples 2, 3 and 4 are passed and 5 is free. With six, the
    // fourth sample, cell 5, is blocked and the request ends in eFR_Block, even though the rows
    // above and below are open.
    for (const Case& c : {Case{"#####.......", eFR_Straight}, Case{"######......", eFR_Block}}) {
        AStar::ResetStatics();
        AStar::Init(Blocks({"............", c.row, "............"}));
        SearchPath path;
        EXPECT_EQ(Find({1, 1}, {10, 1}, path), c.result) << c.row;
        if (c.result == eFR_Straight) {
            EXPECT_EQ(CellsOf(path),
                      (Cells{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}}));
        }
    }
}

TEST_F(AStarTest, ABlockedTargetIsReachedFromAWalkableNeighbour) {
    AStar::Init(Blocks({
        "..........",
        "....#.....",
        "....#..#..",
        "....#.....",
        "..........",
    }));
    SearchPath path;
    // The wall at x = 4 stops the straight walk, so a search has to run. Its chain ends in the
    // blocked target cell itself, unlike a straight walk's chain, which stops one cell short.
    EXPECT_EQ(Find({1, 2}, {7, 2}, path), eFR_Curve);
    const Cells cells = CellsOf(path);
    EXPECT_EQ(cells.front(), Cell(1, 2));
    EXPECT_EQ(cells.back(), Cell(7, 2));
    EXPECT_TRUE(Steps(cells));
    EXPECT_EQ(path.Last()->position.x, W(7));
    EXPECT_EQ(path.Last()->position.z, W(2));
}

TEST_F(AStarTest, TryLineTestSlidesAlongTheBlockedAxisOnly) {
    auto rows = OpenRows(20, 20);
    rows[3][4] = '#';  // on the line from (2, 2) to (6, 5)
    AStar::Init(Blocks(rows));
    SearchPath path;
    // The diagonal is blocked, so the walk is repeated along x with z held at the start's value.
    // The target becomes (6, 2), which as an end cell is again left out of the chain.
    EXPECT_EQ(AStar::TryLineTest(W(2), W(2), W(6), W(5), path), eFR_Slide);
    EXPECT_EQ(CellsOf(path), (Cells{{2, 2}, {3, 2}, {4, 2}, {5, 2}}));
    EXPECT_EQ(path.Last()->position.x, W(6));
    EXPECT_EQ(path.Last()->position.z, W(2));

    // The x walk blocked as well: no slide along z is tried (it would be
    // free); the search aims at the side point instead.
    rows[2][4] = '#';
    AStar::ResetStatics();
    AStar::Init(Blocks(rows));
    path.Clear();
    EXPECT_EQ(AStar::TryLineTest(W(2), W(2), W(6), W(5), path), eFR_Curve);
    // (x1 - dz, z1 + dx) = (1.25 - 1.5, 1.25 + 2) lies in cell (0, 6).
    EXPECT_EQ(CellsOf(path).back(), Cell(0, 6));
    // This is -0.25, just outside the grid, but the conversion to a cell cuts toward zero and
    // gives column 0. The position keeps the exact side point.
    EXPECT_EQ(path.Last()->position.x, W(2) - 1.5f);
    // The search toward the side point succeeded, so the flag stays as it was.
    EXPECT_FALSE(AStar::bTryBack);
}

TEST_F(AStarTest, TryLineTestSearchesTowardTheSideThatTheFlagSelects) {
    auto rows = OpenRows(20, 20);
    rows[6][5] = '#';  // ahead of (5, 5) toward (5, 9)
    // The left side point (1, 5) walled in on all sides.
    for (int y = 4; y <= 6; ++y)
        for (int x = 0; x <= 2; ++x) rows[y][x] = '#';
    AStar::Init(Blocks(rows));
    SearchPath path;
    // The step is dx = 0, dz = 2, so the side point is (2.75 - 2, 2.75), cell (1, 5). The failed
    // search still answers eFR_Curve, so a caller has to look at the path to learn that there is
    // no way.
    EXPECT_EQ(AStar::TryLineTest(W(5), W(5), W(5), W(9), path), eFR_Curve);
    EXPECT_TRUE(path.Empty()) << "the side point (1, 5) cannot be reached";
    EXPECT_TRUE(AStar::bTryBack);
    // The same request again: the first failure flipped the flag, so this one aims at the opposite
    // side.
    EXPECT_EQ(AStar::TryLineTest(W(5), W(5), W(5), W(9), path), eFR_Curve);
    // (x1 + dz, z1 - dx): cell (9, 5).
    EXPECT_EQ(CellsOf(path).front(), Cell(5, 5));
    EXPECT_EQ(CellsOf(path).back(), Cell(9, 5));
    EXPECT_EQ(path.Last()->position.x, W(5) + 2.0f);
    EXPECT_TRUE(AStar::bTryBack) << "only a failed search flips the side";
}

// A wall at x = 8 with its gap at the far end: the way around costs far more
// than 127 examinations.
std::vector<std::string> WalledRows() {
    // The loop stops before row 19, which leaves (8, 19) as the single gap.
    auto rows = OpenRows(20, 20);
    for (int y = 0; y < 19; ++y) rows[y][8] = '#';
    return rows;
}

TEST_F(AStarTest, ASpentBudgetGivesEachRequestItsOwnAnswer) {
    AStar::Init(Blocks(WalledRows()));
    // The straight walk stops at (7, 5), the last free cell before the wall at x = 8.
    const Cells partial = {{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}};
    {
        // The lower limit holds until the end of this block; the check after it relies on the
        // destructor putting the default back.
        AStar::ScopedMaxRoute budget(10);
        SearchPath path;
        EXPECT_EQ(Find({2, 5}, {14, 5}, path), eFR_Curve);
        EXPECT_EQ(CellsOf(path), partial) << "the straight walk's chain";

        // With dx = 6 and dz = 0 the side point lies at (1.25, 2.75 + 6), cell (2, 17). The budget
        // runs out first, and this request then empties the path it was given and flips the side.
        EXPECT_EQ(AStar::TryLineTest(W(2), W(5), W(14), W(5), path), eFR_Curve);
        EXPECT_TRUE(path.Empty());
        EXPECT_TRUE(AStar::bTryBack);

        // This variant leaves the start cell in the path instead of emptying it, and reports the
        // failure in its result.
        EXPECT_EQ(AStar::TryLineTestNoNull(W(2), W(5), W(14), W(5), path), eFR_Block);
        EXPECT_EQ(CellsOf(path), (Cells{{2, 5}}));
    }
    EXPECT_EQ(AStar::maxRoute, AStar::kDefaultMaxRoute) << "the budget is restored";
}

TEST_F(AStarTest, TheKeyboardBudgetFailsWhereTheDefaultSucceeds) {
    AStar::Init(Blocks(WalledRows()));
    SearchPath path;
    {
        AStar::ScopedMaxRoute budget(127);
        EXPECT_EQ(AStar::TryLineTestNoNull(W(2), W(5), W(14), W(5), path), eFR_Block);
    }
    // The way through (8, 19) costs 20 to the gap and 20 back, 40 in all against 12 straight
    // across, which is why 127 examinations are not enough.
    EXPECT_EQ(AStar::TryLineTestNoNull(W(2), W(5), W(14), W(5), path), eFR_Curve);
    const Cells cells = CellsOf(path);
    EXPECT_EQ(cells.back(), Cell(14, 5));
    EXPECT_TRUE(Steps(cells));
    for (const Cell& c : cells) EXPECT_FALSE(AStar::IsBlock(c.first, c.second));
}

TEST_F(AStarTest, WithoutASearchSpaceEveryRequestWalksStraight) {
    using Request = eFindResult (*)(float, float, float, float, SearchPath&);
    // The three requests share one signature, so each goes through both states without a grid:
    // before any Init, and after a Release.
    const Request requests[] = {&AStar::FindPath, &AStar::TryLineTest, &AStar::TryLineTestNoNull};
    for (Request request : requests) {
        AStar::ResetStatics();
        SearchPath path;
        // With no grid there is nothing to test cells against, so even a target 28 columns away is
        // reached by a plain walk.
        EXPECT_EQ(request(W(2), W(2), W(30), W(9), path), eFR_Straight);
        EXPECT_FALSE(AStar::IsBlock(5, 5));
        // One cell, outside the last dimensions (0 x 0 before any).
        path.Clear();
        EXPECT_EQ(request(W(3), W(3), W(3), W(3), path), eFR_Curve);
        EXPECT_EQ(CellsOf(path), (Cells{{3, 3}})) << "the head alone";

        AStar::Init(Blocks(OpenRows(20, 20)));
        // Release drops the search space but keeps the dimensions. Cell (3, 3) now counts as
        // inside a 20 x 20 grid that has no nodes, which gives an error and eFR_Block instead of
        // the curve above.
        AStar::Release();
        EXPECT_EQ(AStar::Width(), 20);
        // Has to exist before the request, since the check below reads what was logged during its
        // lifetime.
        stage::LogCapture log;
        path.Clear();
        EXPECT_EQ(request(W(3), W(3), W(3), W(3), path), eFR_Block);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "m_SearchSpace == null Error!!!"));
    }
}

TEST_F(AStarTest, StepCostsAndTheTurnPenalty) {
    const SearchNode o(0, 0), e(1, 0), ne(1, 1), n(0, 1), ee(2, 0), een(2, 1);
    EXPECT_EQ(AStar::ManhattanDistance(o, ne), 2) << "a diagonal costs two orthogonal steps";
    EXPECT_EQ(AStar::ManhattanDistance(o, e) + AStar::ManhattanDistance(e, ne), 2);
    // The penalty is added to the cost of the step from the second node to the third: nothing for
    // straight on, 1 for 45 degrees, 2 for a right angle.
    EXPECT_EQ(AStar::ManhattanDistancePenalty(o, e, ee), 1) << "straight on";
    EXPECT_EQ(AStar::ManhattanDistancePenalty(o, e, een), 2 + 1) << "45 degrees";
    EXPECT_EQ(AStar::ManhattanDistancePenalty(o, e, ne), 1 + 2) << "a right angle";
    EXPECT_EQ(AStar::ManhattanDistancePenalty(n, o, e), 1 + 2);
}

TEST_F(AStarTest, TheSearchPrefersAStraightRunToAnEquallyLongBentOne) {
    // Eight steps from (0, 1) to (6, 1) either way: along row 0 with two
    // bends, or back down to row 1 after (3, 0) with three.
    AStar::Init(Blocks({
        ".......",
        "S#.#..E",
        "...#...",
    }));
    SearchPath path;
    // S and E count as free, like every character but '#'. The expected way is (0, 1), (1, 0),
    // along row 0 to (5, 0), then (6, 1): 2 + 4 + 2 = 8.
    EXPECT_EQ(Find({0, 1}, {6, 1}, path), eFR_Curve);
    const Cells cells = CellsOf(path);
    EXPECT_EQ(StepCost(cells), 8);
    // The first and last cells lie on row 1 and are skipped; any inner cell off row 0 would mean
    // the route with the extra bend was taken.
    for (std::size_t i = 1; i + 1 < cells.size(); ++i) EXPECT_EQ(cells[i].second, 0) << i;
}

TEST_F(AStarTest, TheQueueBreaksTiesByItsFixedRules) {
    OpenQueue q;
    Node a, b, c, d;
    for (Node* n : {&a, &b, &c, &d}) {
        n->f = 1;
        ASSERT_TRUE(q.Push(*n));
    }
    // Pushing passes strictly greater parents only, so the array is a b c d;
    // the first removal sinks d to the right child c (c <= b).
    std::vector<Node*> order;
    while (Node* n = q.Pop()) order.push_back(n);
    EXPECT_EQ(order, (std::vector<Node*>{&a, &c, &b, &d}));

    Node x, y, z;
    x.f = 5;
    y.f = 6;
    z.f = 7;
    for (Node* n : {&x, &y, &z}) ASSERT_TRUE(q.Push(*n));
    // The key changes in place, which the queue cannot notice. Lowered has to follow at once to
    // move the node from 7 up past the keys 5 and 6.
    z.f = 1;
    q.Lowered(z);
    EXPECT_EQ(q.Pop(), &z) << "a lowered key moves up";
    EXPECT_EQ(q.Pop(), &x);
}

TEST_F(AStarTest, TheQueueGrowsByDoublingUpToItsLimit) {
    OpenQueue q;
    // Sized once and never grown, because the queue keeps the addresses of the nodes. The one
    // extra node is for the push that must be refused.
    std::vector<Node> nodes(OpenQueue::kMaxEntries + 1);
    for (std::size_t i = 0; i < OpenQueue::kMaxEntries; ++i) {
        // The remainder gives keys 0 to 96 over and over, so the heap sees many duplicates and
        // keys out of order.
        nodes[i].f = static_cast<std::int32_t>(i % 97);
        ASSERT_TRUE(q.Push(nodes[i])) << i;
        // At this index one more node than the initial capacity has been pushed, so this push is
        // the first that had to grow the array.
        if (i == OpenQueue::kInitialCapacity) {
            EXPECT_EQ(q.Capacity(), 2 * OpenQueue::kInitialCapacity);
        }
    }
    EXPECT_FALSE(q.Push(nodes.back()));
    EXPECT_EQ(q.Count(), OpenQueue::kMaxEntries);
    // Starts below the smallest key, 0, so the first removal passes the order check as well.
    std::int32_t last = -1;
    for (Node* n = q.Pop(); n != nullptr; n = q.Pop()) {
        ASSERT_GE(n->f, last);
        last = n->f;
    }
}

TEST_F(AStarTest, RectanglesCountTheirBlocks) {
    AStar::Init(Blocks(OpenRows(10, 10)));
    // World (1, 1) to (2, 2): cells 2..3 in x and z.
    AStar::GenBoundGrid(1.0f, 1.0f, 2.0f, 2.0f, true);
    // Blocking the same rectangle twice and releasing it once leaves a count of 1, so the cells
    // stay blocked until the second release. The far edge 2.0 falls on cell 4, which is not
    // included.
    AStar::GenBoundGrid(1.0f, 1.0f, 2.0f, 2.0f, true);
    AStar::GenBoundGrid(1.0f, 1.0f, 2.0f, 2.0f, false);
    EXPECT_EQ(AStar::GetNode(2, 2)->replacement, 1);
    EXPECT_TRUE(AStar::IsBlock(3, 3));
    EXPECT_FALSE(AStar::IsBlock(4, 3));
    // The neighbour list is a 3 x 3 block with the cell itself at index 4, so 4 - 1 is the cell to
    // the left, (3, 3), and 4 + 1 the one to the right, (5, 3).
    const auto& beside = *AStar::GetNode(4, 3)->inNeighbors;
    EXPECT_FALSE(beside[4 - 1]) << "the neighbour's entry back to the cell is cleared";
    EXPECT_TRUE(beside[4 + 1]);

    AStar::GenBoundGrid(1.0f, 1.0f, 2.0f, 2.0f, false);
    EXPECT_FALSE(AStar::IsBlock(2, 2));
    EXPECT_TRUE((*AStar::GetNode(4, 3)->inNeighbors)[4 - 1]) << "and set again once walkable";

    struct Case {
        const char* what;
        float x1, z1, x2, z2;
    };
    // The grid is 10 * 0.5 = 5 units wide, so 5.5 lies outside. A rectangle that is partly outside
    // is dropped whole, not clipped: not one cell may become blocked.
    for (const Case& c : {Case{"empty in x", 1, 1, 1, 2}, Case{"past the right edge", 4, 1, 5.5f, 2},
                          Case{"below the grid", 1, -1, 2, 2}, Case{"not finite", 1, 1, NAN, 2}}) {
        AStar::GenBoundGrid(c.x1, c.z1, c.x2, c.z2, true);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) ASSERT_FALSE(AStar::IsBlock(x, y)) << c.what << " " << x << "," << y;
    }
}

TEST_F(AStarTest, PathsNeverWrapFromTheEndOfARowToTheStartOfTheNext) {
    AStar::Init(Blocks({
        "..........",
        ".....##...",
        "..........",
    }));
    // By linear index alone, (10, 0) would be the free cell (0, 1); the column has to be checked
    // by itself.
    EXPECT_TRUE(AStar::IsBlock(10, 0)) << "column 10 is no cell of row 1";
    EXPECT_TRUE(AStar::IsBlock(-1, 1));
    SearchPath path;
    // Cell (9, 1) lies next to (0, 2) by linear index only.
    EXPECT_EQ(Find({9, 1}, {0, 2}, path), eFR_Curve);
    const Cells cells = CellsOf(path);
    EXPECT_EQ(cells.back(), Cell(0, 2));
    EXPECT_TRUE(Steps(cells));
    // Nine columns and one row make at least 10. A chain that wrapped round the edge would be far
    // cheaper.
    EXPECT_GE(StepCost(cells), 10);
}

TEST_F(AStarTest, ABlockedRectangleIsNeverCrossedYetItsEdgeCanBeTheGoal) {
    AStar::Init(Blocks(OpenRows(20, 20)));
    // Cells 8..11 in x, 3..16 in z.
    AStar::GenBoundGrid(4.0f, 1.5f, 6.0f, 8.5f, true);
    SearchPath path;
    // The rectangle covers rows 3 to 16, so the way round climbs 7 rows to row 17 or drops 8 to
    // row 2.
    EXPECT_EQ(Find({2, 10}, {17, 10}, path), eFR_Curve);
    Cells cells = CellsOf(path);
    EXPECT_EQ(cells.back(), Cell(17, 10));
    for (const Cell& c : cells) EXPECT_FALSE(AStar::IsBlock(c.first, c.second)) << c.first << "," << c.second;

    // The far edge's cell, reached from a walkable neighbour beyond it.
    EXPECT_EQ(Find({2, 10}, {11, 10}, path), eFR_Curve);
    cells = CellsOf(path);
    EXPECT_EQ(cells.back(), Cell(11, 10));
    // Leaves out the last cell, which is the blocked goal; every cell before it must be walkable.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) EXPECT_FALSE(AStar::IsBlock(cells[i].first, cells[i].second));
}

TEST_F(AStarTest, ALoweredCostReordersTheQueueSoTheCheaperPathWins) {
    // Left in place, the lowered cost of (2, 2) pops too late and the search
    // returns the route over (2, 1) and (3, 0), two steps longer.
    AStar::Init(Blocks({
        "##...",
        ".#.#.",
        "#....",
        ".#...",
    }));
    SearchPath path;
    EXPECT_EQ(Find({0, 3}, {4, 1}, path), eFR_Curve);
    EXPECT_EQ(CellsOf(path), (Cells{{0, 3}, {1, 2}, {2, 2}, {3, 2}, {4, 1}}));
    // The steps cost 2 + 1 + 1 + 2 = 6, and the two 45 degree turns, at (1, 2) and (3, 2), add 1
    // each.
    EXPECT_EQ(AStar::GetNode(4, 1)->g, 8);
}

TEST_F(AStarTest, ASearchResetsTheNodesOfTheSearchBefore) {
    AStar::Init(Blocks(WalledRows()));
    SearchPath path;
    ASSERT_EQ(Find({2, 5}, {14, 5}, path), eFR_Curve);
    // A cell from the middle of the long route, far from the second search, so a change in its
    // node comes from the reset and not from being visited again.
    const Cell mid = CellsOf(path)[CellsOf(path).size() / 2];
    ASSERT_NE(AStar::GetNode(mid.first, mid.second)->parent, nullptr) << "kept until the next search";
    // A short search elsewhere: the first search's nodes are reset, the new
    // ones keep their links.
    path.Clear();
    // The open column needs no search. Blocking (14, 16) afterwards makes the same request search,
    // and that is what resets the older nodes.
    ASSERT_EQ(Find({14, 15}, {14, 19}, path), eFR_Straight);
    AStar::GenBoundGrid(7.0f, 8.0f, 7.5f, 8.5f, true);  // cell (14, 16)
    ASSERT_EQ(Find({14, 15}, {14, 19}, path), eFR_Curve);
    EXPECT_EQ(AStar::GetNode(mid.first, mid.second)->parent, nullptr);
    EXPECT_EQ(AStar::GetNode(mid.first, mid.second)->g, 0);
    EXPECT_NE(AStar::GetNode(14, 19)->parent, nullptr);
}

TEST_F(AStarTest, OutsideAndNonFinitePointsAreHeldToDefinedAnswers) {
    EXPECT_EQ(AStar::CellOf(1e9f), AStar::kCellLimit);
    EXPECT_EQ(AStar::CellOf(-1e9f), -AStar::kCellLimit);
    // -0.3 is -0.6 of a cell, which cuts to 0 and not down to -1, so points just below zero land
    // in the first column or row.
    EXPECT_EQ(AStar::CellOf(-0.3f), 0) << "toward zero";
    EXPECT_EQ(AStar::CellOf(NAN), 0);
    AStar::Init(Blocks(OpenRows(20, 20)));
    for (const float far : {1e9f, -1e9f}) {
        SearchPath path;
        EXPECT_EQ(AStar::FindPath(W(5), W(5), far, far, path), eFR_Curve) << far;
        const Cells cells = CellsOf(path);
        // The walk runs diagonally from (5, 5): columns 5 to 19 are 15 cells on the way up, 5 to 0
        // are 6 on the way down. The result is eFR_Curve although the target was not reached.
        EXPECT_EQ(cells.size(), far > 0 ? 15u : 6u) << "the walk up to the grid's edge";
        for (const Cell& c : cells) EXPECT_FALSE(AStar::IsBlock(c.first, c.second));
    }
    const float bad[] = {NAN, std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (const float v : bad) {
        SearchPath path;
        // Fills the path first, so the last check can show that a refused request leaves an
        // earlier path untouched.
        ASSERT_EQ(AStar::LineTest(W(1), W(1), W(4), W(1), path, false), AStar::eSucess);
        const Cells before = CellsOf(path);
        EXPECT_EQ(AStar::FindPath(v, W(1), W(4), W(1), path), eFR_Block);
        EXPECT_EQ(AStar::TryLineTest(W(1), W(1), W(4), v, path), eFR_Block);
        EXPECT_EQ(AStar::TryLineTestNoNull(W(1), v, W(4), W(1), path), eFR_Block);
        EXPECT_EQ(CellsOf(path), before);
    }
}

// Cells reachable from the start over walkable cells and the 8 neighbours.
bool Reachable(const std::vector<std::string>& rows, Cell s, Cell e) {
    // An independent answer to compare the path finder with. It steps diagonally between two
    // blocked cells too, and it does not test whether the start itself is blocked.
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    std::vector<char> seen(static_cast<std::size_t>(w * h), 0);
    std::deque<Cell> todo{s};
    seen[static_cast<std::size_t>(s.first + s.second * w)] = 1;
    while (!todo.empty()) {
        const Cell c = todo.front();
        todo.pop_front();
        if (c == e) return true;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = c.first + dx, y = c.second + dy;
                if (x < 0 || y < 0 || x >= w || y >= h || rows[y][x] == '#') continue;
                char& mark = seen[static_cast<std::size_t>(x + y * w)];
                if (mark == 0) {
                    // Marked when queued rather than when taken out, so a cell enters the queue
                    // once. The start is marked beforehand, which also covers the step (0, 0).
                    mark = 1;
                    todo.emplace_back(x, y);
                }
            }
    }
    return false;
}

TEST_F(AStarTest, OnOpenGroundPathsCostTheManhattanOptimum) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> at(0, 39);
    for (int i = 0; i < 20; ++i) {
        AStar::ResetStatics();
        auto rows = OpenRows(40, 40);
        // Braces evaluate the draws from left to right, so the seed fixes which number becomes
        // which coordinate.
        const Cell s{at(rng), at(rng)}, e{at(rng), at(rng)};
        if (s == e) continue;
        SearchPath path;
        AStar::Init(Blocks(rows));
        ASSERT_EQ(Find(s, e, path), eFR_Straight);
        Cells cells = CellsOf(path);
        cells.push_back(e);  // the walk's end cell is not in the chain
        EXPECT_EQ(StepCost(cells), std::abs(s.first - e.first) + std::abs(s.second - e.second));

        // One blocked cell in the middle of the line makes the search run;
        // a staircase around it is as short.
        if (std::abs(s.first - e.first) < 3 || std::abs(s.second - e.second) < 3) continue;
        // The path still holds the straight chain. Both distances are at least 3, so the chain has
        // three or more cells and its middle is not the start; the end is not in the chain at all.
        const Cell mid = CellsOf(path)[CellsOf(path).size() / 2];
        rows[mid.second][mid.first] = '#';
        AStar::ResetStatics();
        AStar::Init(Blocks(rows));
        path.Clear();
        ASSERT_EQ(Find(s, e, path), eFR_Curve);
        // No end cell is added this time, because the chain of a search already contains it.
        EXPECT_EQ(StepCost(CellsOf(path)), std::abs(s.first - e.first) + std::abs(s.second - e.second))
            << s.first << "," << s.second << " to " << e.first << "," << e.second;
    }
}

TEST_F(AStarTest, OnSeededRandomGridsReachabilityMatchesABreadthFirstWalk) {
    std::mt19937 rng(71);
    std::bernoulli_distribution blocked(0.55);
    std::uniform_int_distribution<int> at(0, 29);
    int reached = 0, refused = 0;
    for (int grid = 0; grid < 20; ++grid) {
        AStar::ResetStatics();
        auto rows = OpenRows(30, 30);
        for (auto& row : rows)
            for (char& c : row) c = blocked(rng) ? '#' : '.';
        Cell s{at(rng), at(rng)}, e{at(rng), at(rng)};
        // Both ends are opened, so the special rules for a blocked start or target cannot blur the
        // comparison.
        rows[s.second][s.first] = rows[e.second][e.first] = '.';
        if (s == e) continue;
        AStar::Init(Blocks(rows));
        SearchPath path;
        const eFindResult r = Find(s, e, path);
        // A curve alone proves nothing, since a search without success can also answer eFR_Curve
        // and leave the partial walk. The last cell decides.
        const bool found = r == eFR_Straight || (r == eFR_Curve && CellsOf(path).back() == e);
        EXPECT_EQ(found, Reachable(rows, s, e)) << "grid " << grid;
        // Shows that the search ended by itself and not on a spent budget, which would make an
        // unreachable answer meaningless.
        EXPECT_LT(AStar::LastExaminations(), AStar::maxRoute);
        (found ? reached : refused) += 1;
    }
    // Guards the test itself: if all the grids gave the same answer, the comparison would show
    // little.
    EXPECT_GT(reached, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(AStarTest, TheMapGraphSearchResetsItsNodesFoundOrNot) {
    auto a = std::make_shared<GraphNode>(1), b = std::make_shared<GraphNode>(2), c = std::make_shared<GraphNode>(3),
         lone = std::make_shared<GraphNode>(4);
    // The null entry checks that the search steps over missing neighbours.
    a->inNeighbors = {nullptr, b};
    b->inNeighbors = {a, c};
    GraphPath path;
    // A marker that the searches must leave alone until one of them finds a route.
    path.Append(GraphNode(99));
    AStar::FindGraphPath(*a, *c, path);
    EXPECT_EQ(path.Head()->index, 99u) << "without the queue of Init nothing happens";

    AStar::Init(Blocks(OpenRows(4, 4)));
    AStar::FindGraphPath(*a, *a, path);
    EXPECT_EQ(path.Head()->index, 99u) << "start equal to end does nothing";
    AStar::FindGraphPath(*a, *c, path);
    std::vector<std::uint32_t> route;
    for (const GraphNode* n = path.Head(); n != nullptr; n = n->parent) route.push_back(n->index);
    EXPECT_EQ(route, (std::vector<std::uint32_t>{1, 2, 3}));
    AStar::FindGraphPath(*a, *lone, path);
    EXPECT_EQ(path.Count(), 3u) << "not found: unchanged";
    // The search works in the nodes themselves, so their cost and link must be back at zero and
    // null after the run that found a route and the one that did not.
    for (const auto& n : {a, b, c}) {
        EXPECT_EQ(n->f, 0);
        EXPECT_EQ(n->parent, nullptr);
    }
    // The test links its nodes both ways; the links go before the nodes do.
    a->inNeighbors.clear();
    b->inNeighbors.clear();
}

}  // namespace
