// The grid path finder on a 512 x 512-cell grid (the half-unit cells of a
// 256-unit scene), per query: time, neighbour examinations ("examined") and
// the path's step cost without the turn penalty ("cost"). Grids: open
// ground corner to corner (one cell on the diagonal blocked, so that the
// search runs rather than the straight walk), 30 % random obstacles
// (seeded), a spiral maze walked from its outer corner to its centre, and a
// walled-in goal that spends the budget.
//
// Beside each: a plain reference A* over the same cells (binary heap with
// lazy deletion, a closed array, 8 neighbours costing 1 and 2, Manhattan
// heuristic, no turn penalty); "cost_ratio" is our cost over its optimum.
// And the Stage navigation mesh baked from the walkable cells: time per
// query between random open cells and the share of pairs on which both
// agree about reachability ("agree").
#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "Stage/nav/NavData.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/WalkableGeometry.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int kSide = 512;

struct Grid {
    std::vector<std::uint8_t> blocked = std::vector<std::uint8_t>(kSide * kSide, 0);
    int sx = 0, sy = 0, ex = kSide - 1, ey = kSide - 1;
    std::int32_t budget = AStar::kDefaultMaxRoute;

    void Block(int x, int y) {
        if (x >= 0 && y >= 0 && x < kSide && y < kSide) blocked[static_cast<std::size_t>(x + y * kSide)] = 1;
    }
    bool Blocked(int x, int y) const { return blocked[static_cast<std::size_t>(x + y * kSide)] != 0; }
};

Grid OpenGround() {
    Grid g;
    g.Block(kSide / 2 - 1, kSide / 2);  // on the straight walk's diagonal
    return g;
}

Grid RandomObstacles() {
    Grid g;
    std::mt19937 rng(30);
    std::bernoulli_distribution blocked(0.3);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (blocked(rng)) g.Block(x, y);
    // The corners open, so that the two ends lie in the open ground.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            g.blocked[static_cast<std::size_t>(x + y * kSide)] = 0;
            g.blocked[static_cast<std::size_t>(kSide - 1 - x + (kSide - 1 - y) * kSide)] = 0;
        }
    return g;
}

// One wall winding inward with corridors three cells wide.
Grid SpiralMaze() {
    Grid g;
    int left = 0, top = 4, right = kSide - 5, bottom = kSide - 5;
    const auto row = [&](int y, int a, int b) {
        for (int x = std::min(a, b); x <= std::max(a, b); ++x) g.Block(x, y);
    };
    const auto column = [&](int x, int a, int b) {
        for (int y = std::min(a, b); y <= std::max(a, b); ++y) g.Block(x, y);
    };
    while (right - left > 8 && bottom - top > 8) {
        row(top, left, right);
        column(right, top, bottom);
        left += 4;
        row(bottom, right, left);
        top += 4;
        column(left, bottom, top);
        right -= 4;
        bottom -= 4;
    }
    g.ex = g.ey = kSide / 2;
    while (g.Blocked(g.ex, g.ey)) ++g.ex;
    return g;
}

// Open ground with the goal walled in two cells out (the straight walk
// tests no cell of the goal's own row): the search runs until its budget.
Grid SpentBudget() {
    Grid g;
    g.ex = g.ey = kSide - 10;
    for (int d = -2; d <= 2; ++d) {
        g.Block(g.ex + d, g.ey - 2);
        g.Block(g.ex + d, g.ey + 2);
        g.Block(g.ex - 2, g.ey + d);
        g.Block(g.ex + 2, g.ey + d);
    }
    return g;
}

const Grid& GridNamed(int which) {
    static const Grid grids[] = {OpenGround(), RandomObstacles(), SpiralMaze(), SpentBudget()};
    return grids[which];
}

void InitAStar(const Grid& g) {
    TerrainBlockData blocks(kSide / 2, kSide / 2, nullptr);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) blocks.SetTerrainBlock(x, y, g.Blocked(x, y));
    AStar::ResetStatics();
    AStar::Init(blocks);
}

float Centre(int cell) { return static_cast<float>(cell) * 0.5f + 0.25f; }

int StepCost(const SearchPath& path) {
    int cost = 0;
    for (const SearchNode* n = path.Head(); n != nullptr && n->parent != nullptr; n = n->parent)
        cost += std::abs(n->x - n->parent->x) + std::abs(n->y - n->parent->y);
    return cost;
}

struct ReferenceResult {
    bool found = false;
    int cost = 0;
    long examined = 0;
};

ReferenceResult ReferenceAStar(const Grid& g, int sx, int sy, int ex, int ey) {
    const int n = kSide * kSide;
    std::vector<int> best(static_cast<std::size_t>(n), std::numeric_limits<int>::max());
    std::vector<char> closed(static_cast<std::size_t>(n), 0);
    using Entry = std::pair<int, int>;  // f, index
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    const auto h = [&](int x, int y) { return std::abs(x - ex) + std::abs(y - ey); };
    const int start = sx + sy * kSide, goal = ex + ey * kSide;
    best[static_cast<std::size_t>(start)] = 0;
    open.emplace(h(sx, sy), start);
    ReferenceResult r;
    while (!open.empty()) {
        const int at = open.top().second;
        open.pop();
        if (closed[static_cast<std::size_t>(at)] != 0) continue;  // a stale entry
        if (at == goal) {
            r.found = true;
            r.cost = best[static_cast<std::size_t>(at)];
            return r;
        }
        closed[static_cast<std::size_t>(at)] = 1;
        const int x = at % kSide, y = at / kSide;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kSide || ny >= kSide) continue;
                const int next = nx + ny * kSide;
                if (closed[static_cast<std::size_t>(next)] != 0 || g.Blocked(nx, ny)) continue;
                ++r.examined;
                const int cost = best[static_cast<std::size_t>(at)] + std::abs(dx) + std::abs(dy);
                if (cost < best[static_cast<std::size_t>(next)]) {
                    best[static_cast<std::size_t>(next)] = cost;
                    open.emplace(cost + h(nx, ny), next);
                }
            }
    }
    return r;
}

const char* const kNames[] = {"open", "random30", "spiral", "spent_budget"};

void BM_GridAStar(benchmark::State& state) {
    const Grid& g = GridNamed(static_cast<int>(state.range(0)));
    InitAStar(g);
    AStar::ScopedMaxRoute budget(g.budget);
    SearchPath path;
    eFindResult result = eFR_Block;
    for (auto _ : state) {
        path.Clear();
        result = AStar::FindPath(Centre(g.sx), Centre(g.sy), Centre(g.ex), Centre(g.ey), path);
        benchmark::DoNotOptimize(path.Last());
    }
    const bool reached = path.Last() != nullptr && path.Last()->x == g.ex && path.Last()->y == g.ey;
    const ReferenceResult ref = ReferenceAStar(g, g.sx, g.sy, g.ex, g.ey);
    state.SetLabel(kNames[state.range(0)]);
    state.counters["examined"] = AStar::LastExaminations();
    state.counters["reached"] = reached ? 1 : 0;
    state.counters["curve"] = result == eFR_Curve ? 1 : 0;
    state.counters["cost"] = reached ? StepCost(path) : 0;
    state.counters["cost_ratio"] = reached && ref.found ? static_cast<double>(StepCost(path)) / ref.cost : 0.0;
    AStar::ResetStatics();
}
BENCHMARK(BM_GridAStar)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_ReferenceAStar(benchmark::State& state) {
    const Grid& g = GridNamed(static_cast<int>(state.range(0)));
    ReferenceResult r;
    for (auto _ : state) {
        r = ReferenceAStar(g, g.sx, g.sy, g.ex, g.ey);
        benchmark::DoNotOptimize(r);
    }
    state.SetLabel(kNames[state.range(0)]);
    state.counters["examined"] = static_cast<double>(r.examined);
    state.counters["reached"] = r.found ? 1 : 0;
    state.counters["cost"] = r.cost;
}
BENCHMARK(BM_ReferenceAStar)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The navigation mesh of a grid's walkable cells, two triangles per cell.
std::shared_ptr<stage::NavData> BakeCells(const Grid& g) {
    stage::WalkableGeometry geo;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (g.Blocked(x, y)) continue;
            const float x0 = static_cast<float>(x) * 0.5f, z0 = static_cast<float>(y) * 0.5f;
            const float x1 = x0 + 0.5f, z1 = z0 + 0.5f;
            geo.AddTriangle({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z0});
            geo.AddTriangle({x1, 0, z1}, {x1, 0, z0}, {x0, 0, z1});
        }
    stage::NavBakeSettings settings;
    settings.cellSize = 0.25f;  // two voxels a cell
    settings.agentRadius = 0.0f;
    return stage::NavData::Bake(geo.vertices, geo.triangles, settings);
}

struct Pair {
    int sx, sy, ex, ey;
};

std::vector<Pair> OpenPairs(const Grid& g, int count) {
    std::mt19937 rng(77);
    std::uniform_int_distribution<int> at(0, kSide - 1);
    std::vector<Pair> pairs;
    while (static_cast<int>(pairs.size()) < count) {
        const Pair p{at(rng), at(rng), at(rng), at(rng)};
        if (!g.Blocked(p.sx, p.sy) && !g.Blocked(p.ex, p.ey)) pairs.push_back(p);
    }
    return pairs;
}

void BM_NavMeshQuery(benchmark::State& state) {
    const Grid& g = GridNamed(static_cast<int>(state.range(0)));
    static std::shared_ptr<stage::NavData> meshes[4];
    auto& mesh = meshes[state.range(0)];
    if (!mesh) mesh = BakeCells(g);
    stage::NavigationService nav;
    nav.Add(mesh);
    const std::vector<Pair> pairs = OpenPairs(g, 200);
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ % pairs.size()];
        auto path = nav.FindPath({Centre(p.sx), 0, Centre(p.sy)}, {Centre(p.ex), 0, Centre(p.ey)});
        benchmark::DoNotOptimize(path);
    }
    int agree = 0, complete = 0, partial = 0, reachable = 0;
    for (const Pair& p : pairs) {
        const auto path = nav.FindPath({Centre(p.sx), 0, Centre(p.sy)}, {Centre(p.ex), 0, Centre(p.ey)});
        const bool navReached = path.status == stage::NavPathStatus::Complete;
        const bool gridReached = ReferenceAStar(g, p.sx, p.sy, p.ex, p.ey).found;
        agree += navReached == gridReached ? 1 : 0;
        complete += navReached ? 1 : 0;
        partial += path.status == stage::NavPathStatus::Partial ? 1 : 0;
        reachable += gridReached ? 1 : 0;
    }
    const auto share = [&](int n) { return static_cast<double>(n) / static_cast<double>(pairs.size()); };
    state.SetLabel(kNames[state.range(0)]);
    state.counters["agree"] = share(agree);
    state.counters["complete"] = share(complete);
    state.counters["partial"] = share(partial);
    state.counters["reachable"] = share(reachable);
    state.counters["tiles"] = mesh ? static_cast<double>(mesh->TileCount()) : 0.0;
}
BENCHMARK(BM_NavMeshQuery)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Our finder over the same random pairs, for the time per query beside the mesh.
void BM_GridAStarPairs(benchmark::State& state) {
    const Grid& g = GridNamed(static_cast<int>(state.range(0)));
    InitAStar(g);
    const std::vector<Pair> pairs = OpenPairs(g, 200);
    SearchPath path;
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair& p = pairs[i++ % pairs.size()];
        path.Clear();
        benchmark::DoNotOptimize(AStar::FindPath(Centre(p.sx), Centre(p.sy), Centre(p.ex), Centre(p.ey), path));
    }
    state.SetLabel(kNames[state.range(0)]);
    AStar::ResetStatics();
}
BENCHMARK(BM_GridAStarPairs)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
