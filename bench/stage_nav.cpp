// Costs of navigation: the bake of a 256 x 256-unit ground with 30 % of its
// 1-unit cells blocked by 2-unit-high boxes (seeded), and per query a path
// between random open points and a nearest-point query.
#include "Stage/nav/NavData.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/nav/WalkableGeometry.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Times the bake and two kinds of query on one seeded ground. Function-local statics build the
// ground and its mesh on first use, so the query benchmarks share a single bake and keep it out of
// their timed loops, while the bake benchmark makes a new mesh on each pass. Path ends come from
// the cell centres noted as open while the boxes are placed.
constexpr int kSide = 256;

struct Ground {
    stage::WalkableGeometry geometry;
    std::vector<stage::Vector3> open;  // centres of unblocked cells
};

Ground MakeGround() {
    Ground g;
    const float s = static_cast<float>(kSide);
    // Both triangles are wound so that (b - a) x (c - a) points up: this one gives (0, s * s, 0).
    // Swapping two corners would turn the face down.
    g.geometry.AddTriangle({0, 0, 0}, {0, 0, s}, {s, 0, 0});
    g.geometry.AddTriangle({s, 0, s}, {s, 0, 0}, {0, 0, s});
    const stage::Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::mt19937 rng(256);
    std::bernoulli_distribution blocked(0.3);
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            const stage::Vector3 c(static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(z) + 0.5f);
            // One draw per cell, in row order, so an extra draw would change the layout of all
            // later cells. A centre lifted by 1 with a half height of 1 puts the box from y = 0 to
            // 2.
            if (blocked(rng))
                g.geometry.AddBox(c + stage::Vector3(0, 1, 0), axes, {0.5f, 1.0f, 0.5f});
            else
                g.open.push_back(c);
        }
    return g;
}

const Ground& SharedGround() {
    static const Ground g = MakeGround();
    return g;
}

const std::shared_ptr<stage::NavData>& SharedMesh() {
    static const auto mesh = stage::NavData::Bake(SharedGround().geometry.vertices, SharedGround().geometry.triangles);
    return mesh;
}

void BM_BakeBlockedGround(benchmark::State& state) {
    const Ground& g = SharedGround();
    for (auto _ : state) {
        auto mesh = stage::NavData::Bake(g.geometry.vertices, g.geometry.triangles);
        benchmark::DoNotOptimize(mesh);
    }
    state.counters["tiles"] = static_cast<double>(SharedMesh() ? SharedMesh()->TileCount() : 0);
}
BENCHMARK(BM_BakeBlockedGround)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PathBetweenRandomPoints(benchmark::State& state) {
    stage::NavigationService nav;
    nav.Add(SharedMesh());
    const auto& open = SharedGround().open;
    std::mt19937 rng(7);
    // Both bounds are inclusive, hence the - 1; with no open cell it would wrap to the largest
    // size_t.
    std::uniform_int_distribution<std::size_t> pick(0, open.size() - 1);
    std::size_t complete = 0, partial = 0, paths = 0, corners = 0;
    for (auto _ : state) {
        const auto p = nav.FindPath(open[pick(rng)], open[pick(rng)]);
        complete += p.status == stage::NavPathStatus::Complete;
        partial += p.status == stage::NavPathStatus::Partial;
        corners += p.corners.size();
        ++paths;
        benchmark::DoNotOptimize(p);
    }
    // For corners this is a mean per path, not a share: 450 corners over 100 paths give 4.5.
    const auto share = [&](std::size_t n) { return static_cast<double>(n) / static_cast<double>(paths); };
    state.counters["complete"] = share(complete);
    state.counters["partial"] = share(partial);
    state.counters["corners"] = share(corners);
}
BENCHMARK(BM_PathBetweenRandomPoints)->Unit(benchmark::kMicrosecond);

void BM_NearestPoint(benchmark::State& state) {
    stage::NavigationService nav;
    nav.Add(SharedMesh());
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> at(0.0f, static_cast<float>(kSide)), up(0.0f, 2.0f);
    for (auto _ : state) {
        // Braces evaluate left to right, so the draws reach x, y and z in a fixed order.
        auto q = nav.NearestPoint({at(rng), up(rng), at(rng)}, 2.0f);
        benchmark::DoNotOptimize(q);
    }
}
BENCHMARK(BM_NearestPoint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
