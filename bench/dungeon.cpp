// Costs of the dungeon maps: a whole fresh generation (rooms, graph,
// corridors, wall pieces, collision wall, mask) at three sizes; the
// triangulation alone, quadratic by design, from 10 to 1,000 points; Prim's
// spanning tree beside a Kruskal union-find over the same edge list; and the
// corridor search beside a plain Dijkstra with lazy deletion on the same
// grid and cost function. Each pair is checked to agree before it is timed.
#include "MapGenerator/Delaunay2D.h"
#include "MapGenerator/DungeonMap.h"
#include "MapGenerator/DungeonPathfinder2D.h"
#include "MapGenerator/Generator2D.h"
#include "MapGenerator/Prim.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/RenderBuilders.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

using Cell = stage::Vector2Int;

// The scene of a dungeon built in code: eight wall and four corner
// templates of a 20 x 20 cell, the mask plane and the wall collider.
struct DungeonScene {
    // The world is constructed from this clock, so the clock has to be declared first; it is then
    // also destroyed last.
    stage::FrameClock clock;
    stage::World world{clock};
    Generator2D* generator = nullptr;
    DungeonMap* map = nullptr;

    DungeonScene() {
        stage::SceneNode* templates = world.CreateNode("Templates");
        const char* names[] = {"WallLeft", "WallLeftUp", "WallUp", "WallUpRight", "WallRight", "WallRightBottom",
                               "WallBottom", "WallBottomLeft", "CornerLeftUp", "CornerUpRight", "CornerRightBottom",
                               "CornerBottomLeft"};
        // Offsets in x and z from the cell's centre, in the same order as the first eight names:
        // index 2, WallUp, stands at x 0, z 10. Reordering one list without the other would put
        // walls on the wrong side.
        const float points[8][2] = {{-10, 0}, {-10, 10}, {0, 10}, {10, 10}, {10, 0}, {10, -10}, {0, -10}, {-10, -10}};
        DungeonMap::MapCfg cfg;
        const auto box = stage::RenderBuilders::BoxMesh({2.0f, 1.0f, 2.0f});
        for (int i = 0; i < 12; ++i) {
            stage::SceneNode* t = world.CreateNode(names[i], templates);
            t->AddComponent<stage::SurfaceRenderer>()->SetGeometry(box);
            if (i < 8) {
                t->GetPlacement().SetLocalPosition({points[i][0], 0.5f, points[i][1]});
                cfg.WallTemplates[static_cast<std::size_t>(i)] = t->Ref();
            } else {
                // The corners follow the eight walls in the name list, so index 8, CornerLeftUp,
                // fills corner slot 0. They keep the position they were created with.
                cfg.CornerTemplates[static_cast<std::size_t>(i - 8)] = t->Ref();
            }
        }
        templates->SetActive(false);
        stage::SceneNode* parent = world.CreateNode("MapParent");
        stage::SceneNode* node = world.CreateNode("MapGenerator2D", parent);
        generator = node->AddComponent<Generator2D>();
        map = node->AddComponent<DungeonMap>();
        // The configuration is copied into the list, so this has to come after the loop has filled
        // in all twelve template references.
        map->MapCfgs.push_back(cfg);
        stage::SceneNode* plane = world.CreateNode("PlaneMask", node);
        plane->AddComponent<stage::SurfaceRenderer>()->SetGeometry(stage::RenderBuilders::QuadMesh(10.0f));
        map->PlaneMask = plane->Ref();
        stage::SceneNode* wall = world.CreateNode("Wall", node);
        wall->AddComponent<stage::MeshCollider>();
        map->Wall = wall->Ref();
    }
};

void BM_GenerateDungeon(benchmark::State& state) {
    DungeonScene scene;
    const int rooms = static_cast<int>(state.range(0));
    const int side = static_cast<int>(state.range(1));
    std::uint32_t seed = 1;
    for (auto _ : state) {
        // Each iteration reseeds the shared random source with the next number, so the time
        // averages over many layouts instead of one, and the run still draws them in a fixed
        // order: 1, 2, 3 and so on.
        stage::ChanceSource::GetInstance().Seed(seed++);
        if (!scene.map->CreateMap(0, {side, side}, rooms, 0.125f)) state.SkipWithError("no layout");
        benchmark::DoNotOptimize(scene.map->UsedTile.data());
    }
    // Both counters are read after the loop and so describe the last layout generated, not an
    // average.
    state.counters["cells"] = static_cast<double>(scene.map->UsedTile.size());
    state.counters["pieces"] = static_cast<double>(scene.generator->PlacedTiles.size());
}
// Each pair is the room count and the side of the square map: 10 rooms on 20 x 20 cells up to 100
// rooms on 100 x 100.
BENCHMARK(BM_GenerateDungeon)->Args({10, 20})->Args({30, 50})->Args({100, 100})->Unit(benchmark::kMillisecond);

std::vector<VertexPtr> RandomPoints(int n, std::uint32_t seed) {
    stage::ChanceSource chance(seed);
    std::vector<VertexPtr> out;
    for (int i = 0; i < n; ++i) {
        // Braces evaluate from left to right, so x is drawn before y. With one seed a smaller set
        // is therefore the beginning of a larger one: the 10 points are the first 10 of the 30.
        // The points lie flat at z 0.
        out.push_back(std::make_shared<Vertex>(stage::Vector3{chance.Range(0.0f, 1000.0f), chance.Range(0.0f, 1000.0f), 0.0f}));
    }
    return out;
}

void BM_Triangulate(benchmark::State& state) {
    const auto points = RandomPoints(static_cast<int>(state.range(0)), 5u);
    for (auto _ : state) {
        Delaunay2D d = Delaunay2D::Triangulate(points);
        benchmark::DoNotOptimize(d.Edges.data());
    }
}
// For a quadratic cost, ten times the points should take about a hundred times as long, as from 10
// to 100 or from 100 to 1,000.
BENCHMARK(BM_Triangulate)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

std::vector<Prim::Edge> GraphEdges(int n) {
    const Delaunay2D d = Delaunay2D::Triangulate(RandomPoints(n, 6u));
    std::vector<Prim::Edge> edges;
    for (const auto& e : d.Edges) edges.emplace_back(e.U, e.V);
    return edges;
}

// The reference: sort by length, join with a union-find.
double KruskalWeight(const std::vector<Prim::Edge>& edges) {
    // Vertices are told apart by address, so edges meeting at a point must share the same Vertex
    // object. An emplace on a known key changes nothing, which keeps the numbers free of gaps: for
    // edges A-B and B-C, A gets 0, B 1 and C 2.
    std::unordered_map<const Vertex*, int> id;
    for (const auto& e : edges) {
        id.emplace(e.U.get(), static_cast<int>(id.size()));
        id.emplace(e.V.get(), static_cast<int>(id.size()));
    }
    std::vector<int> parent(id.size());
    std::iota(parent.begin(), parent.end(), 0);
    // Each lookup points the visited entries straight at the root, which shortens later lookups.
    // It is a std::function because the lambda has to call itself by name.
    const std::function<int(int)> find = [&](int x) { return parent[x] == x ? x : parent[x] = find(parent[x]); };
    std::vector<std::size_t> order(edges.size());
    std::iota(order.begin(), order.end(), 0);
    // Only the indices are sorted, so the caller's edges stay in place. Which of two equal lengths
    // comes first can change the tree but not its total weight.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return edges[a].Distance < edges[b].Distance; });
    double total = 0.0;
    for (const std::size_t i : order) {
        const int a = find(id[edges[i].U.get()]);
        const int b = find(id[edges[i].V.get()]);
        // Both ends already hang together, so this edge would close a loop.
        if (a == b) continue;
        parent[a] = b;
        total += edges[i].Distance;
    }
    return total;
}

double TreeWeight(const std::vector<Prim::Edge>& tree) {
    double total = 0.0;
    for (const auto& e : tree) total += e.Distance;
    return total;
}

void BM_PrimSpanningTree(benchmark::State& state) {
    const auto edges = GraphEdges(static_cast<int>(state.range(0)));
    // Weights are compared rather than edges, since equal lengths allow different trees of the
    // same minimum weight. Reading the first edge needs a non-empty list, and the smallest case
    // has 30 points.
    if (TreeWeight(Prim::MinimumSpanningTree(edges, edges.front().U)) != KruskalWeight(edges)) {
        state.SkipWithError("Prim and Kruskal disagree");
        return;
    }
    for (auto _ : state) {
        auto tree = Prim::MinimumSpanningTree(edges, edges.front().U);
        benchmark::DoNotOptimize(tree.data());
    }
}
BENCHMARK(BM_PrimSpanningTree)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_KruskalReference(benchmark::State& state) {
    const auto edges = GraphEdges(static_cast<int>(state.range(0)));
    // The timing includes numbering the vertices and sorting the edges, both done anew on every
    // call.
    for (auto _ : state) benchmark::DoNotOptimize(KruskalWeight(edges));
}
BENCHMARK(BM_KruskalReference)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// A grid of random cell kinds (0 empty, 1 room, 2 hallway) and the
// dungeon's step cost towards the far corner.
struct CostGrid {
    Cell size;
    Cell end;
    std::vector<int> kinds;
    explicit CostGrid(int side) : size{side, side}, end{side - 1, side - 1} {
        stage::ChanceSource chance(17u);
        // Cells are stored row by row, so cell (x, y) is at x + size.x * y, the index that Step
        // and DijkstraCost use as well. The fixed seed gives both path benchmarks the same grid
        // for a given side.
        for (int i = 0; i < side * side; ++i) kinds.push_back(chance.Range(0, 3));
    }
    // The cost depends only on the cell being entered. An empty cell 3 columns and 4 rows from the
    // end costs 5 + 5 = 10, a hallway there 5 + 1 = 6. The distance is part of every step's cost,
    // not an estimate of the rest. No step costs less than 1, and Dijkstra relies on costs never
    // being negative.
    float Step(const Cell& b) const {
        const auto dx = static_cast<float>(b.x - end.x);
        const auto dy = static_cast<float>(b.y - end.y);
        const float penalty[] = {5.0f, 10.0f, 1.0f};
        return std::sqrt(dx * dx + dy * dy) + penalty[kinds[static_cast<std::size_t>(b.x + size.x * b.y)]];
    }
};

using StepFunction = std::function<float(const Cell&)>;

float DijkstraCost(const CostGrid& g, const StepFunction& step) {
    std::vector<float> best(g.kinds.size(), std::numeric_limits<float>::infinity());
    using Item = std::pair<float, int>;
    // std::greater turns the queue round so that the cheapest entry is on top; pairs compare by
    // cost first, then by cell index.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    best[0] = 0.0f;
    open.emplace(0.0f, 0);
    const int target = g.end.x + g.size.x * g.end.y;
    while (!open.empty()) {
        const Item top = open.top();
        open.pop();
        // A cell is queued again whenever a cheaper way to it turns up, and the old entry stays
        // behind. If it was queued at 12 and later at 9, the 9 is popped first and the 12 is
        // dropped here.
        if (top.first > best[static_cast<std::size_t>(top.second)]) continue;
        // The first valid pop of the target is final: everything still queued costs at least as
        // much, and further steps only add to it.
        if (top.second == target) return top.first;
        // Undoes the row-by-row index: at side 50, index 103 is x 3, y 2.
        const Cell at{top.second % g.size.x, top.second / g.size.x};
        for (const Cell& d : DungeonPathfinder2D::kNeighbors) {
            const Cell next = at + d;
            // The test must come before the index is computed: at side 50, x -1 in row 2 would
            // give 99, which is the last cell of row 1.
            if (next.x < 0 || next.y < 0 || next.x >= g.size.x || next.y >= g.size.y) continue;
            const float c = top.first + step(next);
            const auto i = static_cast<std::size_t>(next.x + g.size.x * next.y);
            if (c < best[i]) {
                best[i] = c;
                open.emplace(c, static_cast<int>(i));
            }
        }
    }
    return std::numeric_limits<float>::infinity();
}

void BM_FindPath(benchmark::State& state) {
    const CostGrid g(static_cast<int>(state.range(0)));
    DungeonPathfinder2D finder(g.size);
    const auto cost = [&g](const DungeonPathfinder2D::Node&, const DungeonPathfinder2D::Node& b) {
        return DungeonPathfinder2D::PathCost{true, g.Step(b.Position)};
    };
    // This untimed search comes first because the check below reads the end cell's cost from the
    // nodes it leaves in the finder.
    finder.FindPath({0, 0}, g.end, cost);
    const StepFunction step = [&g](const Cell& b) { return g.Step(b); };
    if (finder.Nodes()[g.end].Cost != DijkstraCost(g, step)) {
        state.SkipWithError("the search and the reference disagree");
        return;
    }
    for (auto _ : state) {
        auto path = finder.FindPath({0, 0}, g.end, cost);
        benchmark::DoNotOptimize(path->data());
    }
}
BENCHMARK(BM_FindPath)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_DijkstraReference(benchmark::State& state) {
    const CostGrid g(static_cast<int>(state.range(0)));
    // The same cost through the same kind of call as the search's.
    const StepFunction step = [&g](const Cell& b) { return g.Step(b); };
    for (auto _ : state) benchmark::DoNotOptimize(DijkstraCost(g, step));
}
// The same sides as BM_FindPath, so the rows of the two can be compared directly.
BENCHMARK(BM_DijkstraReference)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
