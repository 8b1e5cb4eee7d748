/*
 * Finds walking routes on one process-wide grid whose cells are half a unit wide. Init builds the
 * nodes and the open queue that later searches need; a request then tries a cheap line walk first
 * and falls back on A* when the line fails. A* leaves its result as parent links inside the shared
 * nodes, so the chain is copied into the caller's path before the next search resets them.
 * GenBoundGrid edits the grid in place and Release drops it. The map graph search borrows the same
 * open queue, so no two searches may overlap.
 */
#include "HaldenEngine/Scene/AStar.h"

#include "HaldenEngine/Scene/OpenQueue.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>
#include "Utilites/Core/ResetRegistry.h"

namespace {

// Holds a cell position in 32 bits, so that points outside the grid can be tested before they are
// narrowed to a node's 16 bits.
struct Cell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const Cell&) const = default;
};

// The cross walk never takes more samples than this: beyond it every sample
// lies past the cell bound, where the walk has long left any grid.
constexpr std::int32_t kMaxCrossSamples = 1 << 17;

// Release empties the grid but leaves W and H standing, so hasSpace, not the dimensions, tells
// whether nodes exist. The pointers in touched lead into space: whatever rebuilds space must clear
// touched as well.
struct State {
    std::int32_t W = 0;
    std::int32_t H = 0;
    bool hasSpace = false;
    std::vector<SearchNode> space;
    std::unique_ptr<OpenQueue> queue;
    // The members of the last search's open and closed sets.
    std::vector<SearchNode*> touched;
    // Per cell, the search that last put it in the open or the closed set:
    // these stamps stand for the two sets, so a new search clears nothing.
    // Dense beside the nodes, so a neighbour's test reads few cache lines.
    std::vector<std::uint32_t> openStamp;
    std::vector<std::uint32_t> closedStamp;
    // Number of the current search, never 0 while one runs, since a 0 in the stamp arrays means
    // membership in neither set.
    std::uint32_t stamp = 0;
    std::int32_t examined = 0;
};

// One set for the process, at namespace scope so that the hot paths read it
// without the guard of a function-local static.
State s_state;

inline State& S() { return s_state; }

bool InGrid(std::int32_t x, std::int32_t y) { return x >= 0 && x < S().W && y >= 0 && y < S().H; }

// Only for cells inside the grid.
SearchNode& NodeAt(std::int32_t x, std::int32_t y) {
    // Stored row by row: in a grid 10 cells wide, cell (3, 2) is node 23. InGrid alone is not
    // enough for a caller, as the dimensions outlive the nodes.
    return S().space[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(S().W)];
}

Cell CellOf(float x, float z) { return {AStar::CellOf(x), AStar::CellOf(z)}; }
Cell CellOf(const SearchNode& n) { return {n.GetX(), n.GetY()}; }
bool IsBlock(const Cell& c) { return AStar::IsBlock(c.x, c.y); }

SearchNode MakeNode(const Cell& c) { return SearchNode(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)); }

// CellOf would quietly turn a NaN into cell 0 and an infinity into the cell limit, so requests
// test their points here first.
bool Finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Numbers the 3 x 3 block around a cell row by row, with the cell itself at 4: (1, 0) gives 5 and
// (-1, 0) gives 3. The opposite of direction d is therefore 8 - d, which GenBoundGrid relies on.
int Direction(int dx, int dz) { return 4 + dx + 3 * dz; }

// The table comes into being with a cell's first free neighbour; a cell without one is a dead end
// that the search does not expand.
void SetEntry(SearchNode& n, int d) {
    if (!n.inNeighbors) n.inNeighbors.emplace();
    (*n.inNeighbors)[static_cast<std::size_t>(d)] = true;
}

// The checks before a search, against the dimensions of the last search
// space: the request's answer, or none when the search runs. A cell outside
// them is outside the grid whether its row or its column is out: the linear
// index alone would take a point left of the grid for the last cell of the
// row below.
std::optional<eFindResult> Gated(const Cell& s, const Cell& e, bool bTestLength) {
    // Decided before the missing space is, so a start or goal beyond the edge gives eFR_Curve
    // without a search and leaves the path as the line walk left it.
    if (!InGrid(s.x, s.y) || !InGrid(e.x, e.y)) return eFR_Curve;
    if (!S().hasSpace) {
        DebugCustom::LogError("m_SearchSpace == null Error!!!");
        return eFR_Block;
    }
    if (bTestLength) {
        const auto length = static_cast<std::int64_t>(S().space.size());
        const auto index = [](const Cell& c) { return std::int64_t{c.x} + std::int64_t{c.y} * S().W; };
        if (index(s) >= length || index(e) >= length) {
            DebugCustom::LogError("index1 or index2 is out of range, Error!!!");
            return eFR_Block;
        }
    }
    return std::nullopt;
}

}  // namespace

// The grid search shared by the three requests: A* from the start cell to
// the goal over the eight neighbours, with the Manhattan distance as the
// heuristic and the turn penalty in the step cost. A blocked cell can be
// reached (and be the goal) but is never expanded; a row's last column is
// no neighbour of the next row's first. A lowered key moves its node up in
// the queue, so the search pops nodes in the order of their current cost.
class AStarSearch {
public:
    // Both cells must lie inside an existing grid, which Gated has checked. Returns the goal node,
    // whose parent links lead back to the start, or null when the open set runs dry, the queue is
    // full or the examination limit is passed. The links hold only until the next Begin.
    static SearchNode* Run(const Cell& s, const Cell& e) {
        State& st = S();
        Begin();
        SearchNode& start = NodeAt(s.x, s.y);
        SearchNode& goal = NodeAt(e.x, e.y);
        const std::int32_t w = st.W, h = st.H;
        const std::uint32_t stamp = st.stamp;
        SearchNode* space = st.space.data();
        std::uint32_t* opened = st.openStamp.data();
        std::uint32_t* closed = st.closedStamp.data();
        const auto indexOf = [w](const SearchNode& n) {
            return static_cast<std::size_t>(n.x) + static_cast<std::size_t>(n.y) * static_cast<std::size_t>(w);
        };
        start.g = 0;
        start.parent = nullptr;
        start.f = AStar::ManhattanDistance(start, goal);
        if (!Open(start, opened[indexOf(start)])) return nullptr;
        std::int32_t& counter = st.examined;
        while (Node* popped = st.queue->Pop()) {
            auto* cur = static_cast<SearchNode*>(popped);
            if (cur == &goal) return cur;
            const std::size_t at = indexOf(*cur);
            // Moves the cell from the open to the closed set: 0 matches no search number, so the
            // cell no longer counts as open.
            opened[at] = 0;
            closed[at] = stamp;
            // A blocked goal was already returned above, so it can end a route; other blocked
            // cells stop here. With both ends blocked the search finds nothing, as the start
            // itself is not expanded.
            if (!cur->inNeighbors || cur->IsBlock()) continue;
            for (int i = 0; i < 9; ++i) {
                if (i == 4) continue;
                // The loop runs over the direction numbers: i = 5 is (x + 1, y) and i = 6 is (x -
                // 1, y + 1).
                const std::int32_t nx = cur->x - 1 + i % 3, ny = cur->y - 1 + i / 3;
                if (nx < 0 || nx >= w || ny < 0 || ny >= h) continue;
                const std::size_t next = static_cast<std::size_t>(nx) + static_cast<std::size_t>(ny) * static_cast<std::size_t>(w);
                if (closed[next] == stamp) continue;
                SearchNode& nb = space[next];
                // The start has no parent, hence no heading to turn from, so its first step is
                // charged the plain distance.
                const std::int32_t cost = cur->parent != nullptr
                                              ? AStar::ManhattanDistancePenalty(*cur->parent, *cur, nb)
                                              : AStar::ManhattanDistance(*cur, nb);
                ++counter;
                const std::int32_t g = cur->g + cost;
                if (opened[next] != stamp) {
                    // First reached in this search: values left by an earlier one are overwritten
                    // before the queue sees the node.
                    nb.g = g;
                    nb.f = g + AStar::ManhattanDistance(nb, goal);
                    nb.parent = cur;
                    if (!Open(nb, opened[next])) return nullptr;
                } else if (nb.g > g) {
                    nb.g = g;
                    nb.f = g + AStar::ManhattanDistance(nb, goal);
                    nb.parent = cur;
                    st.queue->Lowered(nb);
                }
            }
            // Tested after a cell's whole neighbourhood, so the count can pass the limit by up to
            // 8 before the search gives up.
            if (counter > AStar::maxRoute) return nullptr;
        }
        return nullptr;
    }

    // Resets the members of the last search's two sets, and only those.
    static void Begin() {
        State& st = S();
        for (SearchNode* n : st.touched) {
            n->g = 0;
            n->parent = nullptr;
        }
        st.touched.clear();
        // Search numbers start again at 1 when the 32-bit counter wraps to 0. Stamps of long-past
        // searches could then match a new number, so both arrays are wiped once.
        if (++st.stamp == 0) {
            std::fill(st.openStamp.begin(), st.openStamp.end(), 0u);
            std::fill(st.closedStamp.begin(), st.closedStamp.end(), 0u);
            st.stamp = 1;
        }
        st.queue->Clear();
        st.examined = 0;
    }

private:
    static bool Open(SearchNode& n, std::uint32_t& openStamp) {
        State& st = S();
        openStamp = st.stamp;
        // Noted before the push, so that a node refused by a full queue is still reset by the next
        // Begin.
        st.touched.push_back(&n);
        if (st.queue->Push(n)) return true;
        DebugCustom::LogError("AStar open queue is full (" + std::to_string(OpenQueue::kMaxEntries) +
                              " entries): search failed");
        return false;
    }
};

namespace {

// Start blocked, target free: the straight walk, then the cross walk.
eFindResult WalkOut(float x1, float z1, float x2, float z2, SearchPath& path) {
    // The plain walk tests each cell between the two ends, so it fails where the block reaches
    // beyond the start cell; the cross walk tolerates its first three samples. The second walk
    // starts over from the path's head and drops what the first one appended.
    AStar::eLineTestResult r = AStar::LineTest(x1, z1, x2, z2, path, false);
    if (r != AStar::eSucess) r = AStar::LineTest(x1, z1, x2, z2, path, true);
    return r == AStar::eSucess ? eFR_Straight : eFR_Block;
}

// What FindPath and TryLineTestNoNull do before their search: refuse a
// non-finite point, walk out of a blocked start, take the straight line.
std::optional<eFindResult> BeforeSearch(float x1, float z1, float x2, float z2, SearchPath& path, bool bTestLength) {
    if (!Finite(x1, z1, x2, z2)) return eFR_Block;
    const Cell s = CellOf(x1, z1), e = CellOf(x2, z2);
    if (IsBlock(s) && !IsBlock(e)) return WalkOut(x1, z1, x2, z2, path);
    if (AStar::LineTest(x1, z1, x2, z2, path, false) == AStar::eSucess) return eFR_Straight;
    // A line within one cell fails its test, so a request whose two points share a cell gets as
    // far as this and is settled by the caller.
    return Gated(s, e, bTestLength);
}

void StartAlone(SearchPath& path, const Cell& s) {
    path.Clear();
    path.Append(MakeNode(s));
}

// A found chain copied into the path, its end point on the last node.
void TakeChain(const SearchNode& goal, SearchPath& path, float x, float z) {
    SearchNode* last = AStar::ReconstructPathRecursive(goal, path);
    last->position = {x, z};
}

}  // namespace

// Doubles the coordinate and cuts toward zero: 3.7 gives 7, and -0.3 gives 0, so a point just
// below zero still counts as cell 0. The clamp has to come before the cast, because converting a
// float beyond the integer range is undefined.
std::int32_t AStar::CellOf(float v) {
    if (std::isnan(v)) return 0;
    const float t = std::trunc(2.0f * v);
    if (t > static_cast<float>(kCellLimit)) return kCellLimit;
    if (t < -static_cast<float>(kCellLimit)) return -kCellLimit;
    return static_cast<std::int32_t>(t);
}

void AStar::Init(const TerrainBlockData& blocks) {
    const std::int32_t w = blocks.m_nDW, h = blocks.m_nDH;
    if (w < 0 || h < 0 || w > kMaxSide || h > kMaxSide) {
        DebugCustom::LogError("AStar.Init: a block grid of " + std::to_string(w) + " x " + std::to_string(h) +
                              " cells is refused (each side at most " + std::to_string(kMaxSide) + ")");
        // The old grid goes as well, so a refused map leaves no search space rather than the
        // previous map's.
        Release();
        return;
    }
    State& st = S();
    st.touched.clear();
    st.W = w;
    st.H = h;
    st.space.clear();
    st.space.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::int32_t y = 0; y < h; ++y)
        for (std::int32_t x = 0; x < w; ++x) {
            SearchNode& n = st.space.emplace_back(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
            if (blocks.GetTerrainBlock(x, y)) n.SetBlock();
        }
    // The running search number is not reset with the stamps: it is at least 1 in any search, so
    // zeroed stamps match none.
    st.openStamp.assign(st.space.size(), 0u);
    st.closedStamp.assign(st.space.size(), 0u);
    st.queue = std::make_unique<OpenQueue>();
    st.hasSpace = true;
    // A second pass, because a cell's table depends on the block flags of neighbours that come
    // later in the first. Links are mutual: a free cell lists its free neighbour and is listed by
    // it.
    for (SearchNode& n : st.space) {
        if (n.IsBlock()) continue;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dz == 0) || !InGrid(n.x + dx, n.y + dz)) continue;
                if (!NodeAt(n.x + dx, n.y + dz).IsBlock()) SetEntry(n, Direction(dx, dz));
            }
    }
}

void AStar::Release() {
    State& st = S();
    st.space.clear();
    st.space.shrink_to_fit();
    st.openStamp = {};
    st.closedStamp = {};
    st.touched.clear();
    st.hasSpace = false;
    st.queue.reset();
}

// Without a search space nothing blocks, so line walks pass everywhere; with one, everything
// outside the grid is blocked.
bool AStar::IsBlock(std::int32_t x, std::int32_t y) {
    if (!S().hasSpace) return false;
    if (!InGrid(x, y)) return true;
    return NodeAt(x, y).IsBlock();
}

// Walks toward the target and appends the cells on the way. A blocked walk leaves the cells passed
// so far in the path, which FindPath makes use of. eTryX and eTryY tell that the blocked walk ran
// with x or with z as its main axis.
AStar::eLineTestResult AStar::LineTest(float x1, float z1, float x2, float z2, SearchPath& path, bool bUseCross) {
    if (!Finite(x1, z1, x2, z2)) return eFailed;
    Cell start;
    if (!path.Empty()) {
        // When the path has a head, the plain walk starts from that cell, not from (x1, z1).
        // Repeated tests on one path thus start alike, each discarding the tail of the one before.
        start = ::CellOf(*path.Head());
        path.KeepHead();
    } else {
        start = ::CellOf(x1, z1);
        path.Append(MakeNode(start));
    }
    const Cell end = ::CellOf(x2, z2);
    const auto ddx = static_cast<std::int16_t>(end.x - start.x);
    const auto ddz = static_cast<std::int16_t>(end.y - start.y);
    // Both points share a cell: there is no line to walk, and the path is left with its head
    // alone.
    if (ddx == 0 && ddz == 0) return eFailed;

    if (bUseCross) {
        const float dx = x2 - x1, dz = z2 - z1;
        const float length = std::sqrt(dx * dx + dz * dz);
        const float twice = 2.0f * length;
        // Samples lie half a unit apart, so a distance of 3 gives n = 6 and samples 1 to 5, of
        // which 4 and 5 are tested for blocks. A length that overflows to infinity takes the cap,
        // which keeps the cast defined.
        const std::int32_t n = twice < static_cast<float>(kMaxCrossSamples) ? static_cast<std::int32_t>(twice)
                                                                              : kMaxCrossSamples;
        const float ux = length > 1e-5f ? dx / length : 0.0f, uz = length > 1e-5f ? dz / length : 0.0f;
        for (std::int32_t i = 1; i < n; ++i) {
            const float step = static_cast<float>(i);
            const Cell c = ::CellOf(x1 + ux * 0.5f * step, z1 + uz * 0.5f * step);
            // The first samples may still lie in the blocked area the walk leaves.
            if (i >= 4 && ::IsBlock(c)) return eFailed;
            path.Append(MakeNode(c));
        }
    } else {
        // An integer line walk: each step moves one cell along the longer axis while e collects
        // the shorter axis's share. From (0, 0) to (4, 2) it appends (1, 0), (2, 1) and (3, 1).
        // The end cell is neither tested nor appended, so a blocked target does not stop the walk.
        const std::int32_t sx = ddx > 0 ? 1 : -1, sz = ddz > 0 ? 1 : -1;
        const std::int32_t ax = std::abs(ddx), az = std::abs(ddz);
        std::int32_t e = 0;
        if (ax > az) {
            std::int32_t m = start.y;
            for (std::int32_t x = start.x + sx; x != end.x; x += sx) {
                if (IsBlock(x, m)) return eTryX;
                path.Append(MakeNode({x, m}));
                e += az;
                if (2 * e >= ax) {
                    e -= ax;
                    m += sz;
                }
            }
        } else {
            // Equal distances come here too, with z as the main axis.
            std::int32_t m = start.x;
            for (std::int32_t z = start.y + sz; z != end.y; z += sz) {
                if (IsBlock(m, z)) return eTryY;
                path.Append(MakeNode({m, z}));
                e += ax;
                if (2 * e >= az) {
                    e -= az;
                    m += sx;
                }
            }
        }
    }
    // The last node, in the plain walk one cell short of the target, takes over the exact target
    // point. Between neighbouring cells that node is the head itself.
    path.Last()->position = {x2, z2};
    return eSucess;
}

// An answer of eFR_Curve does not prove that the goal was reached: it also covers two points in
// one cell, a point outside the grid and a failed search, where the path holds the line up to the
// obstacle.
eFindResult AStar::FindPath(float x1, float z1, float x2, float z2, SearchPath& path) {
    if (const auto answer = BeforeSearch(x1, z1, x2, z2, path, true)) return *answer;
    const Cell s = ::CellOf(x1, z1), e = ::CellOf(x2, z2);
    if (s == e) return eFR_Curve;
    if (const SearchNode* goal = AStarSearch::Run(s, e)) {
        TakeChain(*goal, path, x2, z2);
        return eFR_Curve;
    }
    // The partial line behind the head, for the movement to follow.
    (void)LineTest(x1, z1, x2, z2, path, false);
    return eFR_Curve;
}

eFindResult AStar::TryLineTest(float x1, float z1, float x2, float z2, SearchPath& path) {
    if (!Finite(x1, z1, x2, z2)) return eFR_Block;
    const Cell s = ::CellOf(x1, z1), e = ::CellOf(x2, z2);
    if (::IsBlock(s) && !::IsBlock(e)) return WalkOut(x1, z1, x2, z2, path);
    const eLineTestResult r = LineTest(x1, z1, x2, z2, path, false);
    if (r == eSucess) return eFR_Straight;
    if (r == eTryX || r == eTryY) {
        // Along the blocked walk's main axis first, then along the other.
        const bool alongXFirst = r == eTryX;
        // Keeps one coordinate of the start: a walk from (1, 1) to (4, 2), blocked with x as its
        // main axis, is tried again toward (4, 1).
        const eLineTestResult first =
            alongXFirst ? LineTest(x1, z1, x2, z1, path, false) : LineTest(x1, z1, x1, z2, path, false);
        if (first == eSucess) return eFR_Slide;
        if (first == (alongXFirst ? eTryY : eTryX)) {
            const eLineTestResult second =
                alongXFirst ? LineTest(x1, z1, x1, z2, path, false) : LineTest(x1, z1, x2, z1, path, false);
            if (second == eSucess) return eFR_Slide;
        }
    }
    // Neither line nor slide worked, so aim at a point beside the start, as far off as the target
    // but at a right angle. From (5, 5) toward (8, 5) that is (5, 8), or (5, 2) while bTryBack is
    // set.
    const float dx = x2 - x1, dz = z2 - z1;
    const float sideX = bTryBack ? x1 + dz : x1 - dz;
    const float sideZ = bTryBack ? z1 - dx : z1 + dx;
    const Cell side = ::CellOf(sideX, sideZ);
    if (const auto answer = Gated(s, side, false)) return *answer;
    StartAlone(path, s);
    if (s == side) return eFR_Curve;
    if (const SearchNode* goal = AStarSearch::Run(s, side)) {
        TakeChain(*goal, path, sideX, sideZ);
        return eFR_Curve;
    }
    path.Clear();
    // The choice of side lasts across calls, so the next sidestep tries the opposite one. This
    // call answers eFR_Curve with an empty path.
    bTryBack = !bTryBack;
    return eFR_Curve;
}

eFindResult AStar::TryLineTestNoNull(float x1, float z1, float x2, float z2, SearchPath& path) {
    if (const auto answer = BeforeSearch(x1, z1, x2, z2, path, false)) return *answer;
    const Cell s = ::CellOf(x1, z1), e = ::CellOf(x2, z2);
    // Done before the search, so that a failed one still hands back a path holding the start cell.
    StartAlone(path, s);
    if (s == e) return eFR_Curve;
    if (const SearchNode* goal = AStarSearch::Run(s, e)) {
        TakeChain(*goal, path, x2, z2);
        return eFR_Curve;
    }
    return eFR_Block;
}

// A diagonal step counts 2, the same as the two straight steps it replaces.
std::int32_t AStar::ManhattanDistance(const SearchNode& a, const SearchNode& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Adds how far the step departs from the previous one. After (0, 0) to (1, 0), going on to (2, 0)
// costs 1, while (2, 1) costs 2 + 1 = 3 and (1, 1) costs 1 + 2 = 3.
std::int32_t AStar::ManhattanDistancePenalty(const SearchNode& prev, const SearchNode& cur, const SearchNode& next) {
    return ManhattanDistance(cur, next) + std::abs(prev.x + next.x - 2 * cur.x) + std::abs(prev.y + next.y - 2 * cur.y);
}

namespace {

// Collects the links from the end back to the root and appends copies in reverse, so the path runs
// from start to end and no longer depends on the searched nodes. The old content is cleared only
// after that walk.
template <class N, class Copy>
N* CopyChain(const N& end, NodeChain<N>& path, Copy copy) {
    std::vector<const N*> back;
    for (const N* n = &end; n != nullptr; n = n->parent) back.push_back(n);
    path.Clear();
    for (auto it = back.rbegin(); it != back.rend(); ++it) path.Append(copy(**it));
    return path.Last();
}

}  // namespace

SearchNode* AStar::ReconstructPathRecursive(const SearchNode& end, SearchPath& path) {
    return CopyChain(end, path, [](const SearchNode& n) { return SearchNode(n.x, n.y); });
}

GraphNode* AStar::ReconstructPathRecursive(const GraphNode& end, GraphPath& path) {
    return CopyChain(end, path, [](const GraphNode& n) { return GraphNode(n.index); });
}

// Searches the map graph with a cost of 1 for every link, so f is the number of links from the
// start. The path is replaced only when the end is reached; with equal ends, no queue or a failed
// search it stays as it was. Only the queue made by Init is needed, not the grid's cells.
void AStar::FindGraphPath(GraphNode& start, GraphNode& end, GraphPath& path) {
    if (&start == &end || !S().queue) return;
    OpenQueue& queue = *S().queue;
    std::unordered_set<GraphNode*> open, closed;
    queue.Clear();
    start.f = 0;
    start.parent = nullptr;
    open.insert(&start);
    bool queued = queue.Push(start);
    std::int32_t counter = 0;
    while (queued && !open.empty()) {
        auto* cur = static_cast<GraphNode*>(queue.Pop());
        if (cur == nullptr) break;
        // The end is still in the open set when the loop stops here, so the clean-up below reaches
        // it as well.
        if (cur == &end) {
            ReconstructPathRecursive(end, path);
            break;
        }
        open.erase(cur);
        closed.insert(cur);
        for (const std::shared_ptr<GraphNode>& link : cur->inNeighbors) {
            GraphNode* nb = link.get();
            if (nb == nullptr || closed.count(nb) != 0) continue;
            ++counter;
            if (open.count(nb) == 0) {
                nb->f = cur->f + 1;
                nb->parent = cur;
                // Recorded as open before the push, so that a refused node is cleaned up too.
                open.insert(nb);
                if (!queue.Push(*nb)) {
                    DebugCustom::LogError("AStar open queue is full: map graph search failed");
                    queued = false;
                    break;
                }
            } else if (nb->f > cur->f + 1) {
                nb->f = cur->f + 1;
                nb->parent = cur;
                queue.Lowered(*nb);
            }
        }
        if (counter > maxRoute) break;
    }
    // The nodes outlive the call, so the marks of both sets are removed however the loop ended.
    for (GraphNode* n : open) {
        n->f = 0;
        n->parent = nullptr;
    }
    for (GraphNode* n : closed) {
        n->f = 0;
        n->parent = nullptr;
    }
    queue.Clear();
}

// Blocks (true) or frees (false) the cells from the first corner up to, but not including, the
// second: x from 1.0 to 2.5 covers columns 2, 3 and 4. A rectangle with its corners in the wrong
// order, or one reaching over the edge, changes nothing.
void AStar::GenBoundGrid(float x1, float z1, float x2, float z2, bool bAddOrRemove) {
    if (!S().hasSpace || !Finite(x1, z1, x2, z2)) return;
    const std::int32_t xs = CellOf(x1), xe = CellOf(x2), zs = CellOf(z1), ze = CellOf(z2);
    if (xs < 0 || xs >= xe || xe > S().W || zs < 0 || ze > S().H) return;
    for (std::int32_t x = xs; x < xe; ++x)
        for (std::int32_t z = zs; z < ze; ++z) {
            SearchNode& n = NodeAt(x, z);
            if (bAddOrRemove)
                n.SetBlock();
            else
                n.UnSetBlock();
        }
    // Links are repaired only once all flags are set, since they depend on the final state of
    // neighbours inside the same rectangle.
    for (std::int32_t x = xs; x < xe; ++x)
        for (std::int32_t z = zs; z < ze; ++z) {
            SearchNode& n = NodeAt(x, z);
            const bool blocked = n.IsBlock();
            // Links are mutual, so a blocked cell without a table stands in no neighbour's table
            // either.
            if (blocked && !n.inNeighbors) continue;
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx) {
                    if ((dx == 0 && dz == 0) || !InGrid(x + dx, z + dz)) continue;
                    SearchNode& nb = NodeAt(x + dx, z + dz);
                    const int d = Direction(dx, dz);
                    if (blocked) {
                        if (nb.inNeighbors) (*nb.inNeighbors)[static_cast<std::size_t>(8 - d)] = false;
                    } else if (!nb.IsBlock()) {
                        SetEntry(n, d);
                        SetEntry(nb, 8 - d);
                    }
                }
            // The table stays, emptied; the search turns back at this cell because of its block
            // flag.
            if (blocked) n.inNeighbors->fill(false);
        }
}

bool AStar::HasSearchSpace() { return S().hasSpace; }
std::int32_t AStar::Width() { return S().W; }
std::int32_t AStar::Height() { return S().H; }

const SearchNode* AStar::GetNode(std::int32_t x, std::int32_t y) {
    if (!S().hasSpace || !InGrid(x, y)) return nullptr;
    return &NodeAt(x, y);
}

std::int32_t AStar::LastExaminations() { return S().examined; }

void AStar::ResetStatics() {
    Release();
    // Release leaves the dimensions alone, so they are cleared here; from then on every cell
    // counts as outside the grid.
    S().W = S().H = 0;
    S().examined = 0;
    maxRoute = kDefaultMaxRoute;
    bTryBack = false;
}

// Tests set these values directly, so their reset stands from the start.
[[maybe_unused]] static const bool kAStarStandingReset = ResetRegistry::Standing(&AStar::ResetStatics);
