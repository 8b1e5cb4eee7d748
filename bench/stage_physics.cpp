// Costs of the physics queries the game runs every frame: rays against a
// 512 x 512-cell ground mesh (524,288 triangles) through the hierarchy and
// by a loop over every triangle, downward probes over a 256-unit height
// field, sphere overlaps among 10,000 boxes against testing every shape
// exactly, and the hierarchy build.
#include "Stage/core/FrameClock.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/HeightfieldCollider.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/physics/ShapeDistance.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/TerrainField.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/PhysicsBuilders.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

// Times queries in pairs where it can: one through CollisionWorld, and one that tests every
// triangle or every box itself, with the same rays or centres. The mesh scene and the box scene
// live in function-local statics and are built on first use, ahead of the timed loop that needs
// them. The mesh scene also compares the hierarchy with the plain loop while it is built and ends
// the program if they disagree. The height field probe and the hierarchy build set up their own
// data on each call. Queries step through prepared arrays by an index that wraps, so no random
// draw is timed.
constexpr int kCells = 512;

// The generator starts from the same seed on each call, so BM_HierarchyBuild gets the same heights
// as the shared mesh scene.
std::shared_ptr<stage::GeometryBuffer> Ground() {
    std::mt19937 rng(512);
    std::uniform_real_distribution<float> h(0.0f, 3.0f);
    return stage::PhysicsBuilders::GridMesh(kCells, 1.0f, [&](int, int) { return h(rng); });
}

struct Rays {
    std::vector<stage::Vector3> origins, dirs;
    explicit Rays(int n) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> p(0.0f, kCells), d(-0.5f, 0.5f);
        for (int i = 0; i < n; ++i) {
            origins.emplace_back(p(rng), 50.0f, p(rng));
            // Before scaling, a ray moves at most 0.5 along x and along z for each unit it falls.
            // From y = 50 down to y = 0 it drifts up to 25 units on each axis and is at most 50 *
            // sqrt(1.5), about 61, units long, far below the maxDistance of 1000.
            dirs.push_back(stage::vec::Normalized({d(rng), -1.0f, d(rng)}));
        }
    }
};

struct MeshScene {
    // Declared before world, which is constructed from it; members are built in this order and
    // destroyed in reverse.
    stage::FrameClock clock;
    stage::World world{clock};
    stage::MeshCollider* mesh = nullptr;
    Rays rays{256};
    MeshScene() {
        mesh = world.CreateNode("Ground")->AddComponent<stage::MeshCollider>();
        mesh->SetMesh(Ground());
        const auto& h = mesh->Hierarchy();
        // The figures mean nothing unless both answer the same.
        for (std::size_t i = 0; i < 64; ++i) {
            stage::TriangleHierarchy::Hit a, b;
            const bool ha = h.Raycast(rays.origins[i], rays.dirs[i], 1000.0f, a);
            const bool hb = h.RaycastBruteForce(rays.origins[i], rays.dirs[i], 1000.0f, b);
            // The distances are compared for exact equality, so a difference in the last bit also
            // stops the run. This covers the first 64 of the 256 rays.
            if (ha != hb || a.triangle != b.triangle || a.t != b.t) {
                std::fprintf(stderr, "hierarchy and loop differ on ray %zu\n", i);
                std::abort();
            }
        }
    }
    stage::RayQuery Query(std::size_t i) const {
        stage::RayQuery q;
        // The index may grow without limit: with 256 rays, i = 256 starts again at ray 0.
        q.origin = rays.origins[i % rays.origins.size()];
        q.direction = rays.dirs[i % rays.dirs.size()];
        q.maxDistance = 1000.0f;
        return q;
    }
};

// The library may call a benchmark function several times while it settles the iteration count;
// the static keeps the costly build and its check to one.
MeshScene& Mesh() {
    static MeshScene scene;
    return scene;
}

void BM_RayNearestHierarchy(benchmark::State& state) {
    auto& s = Mesh();
    std::size_t i = 0;
    // The lookup of the collision world and the making of the query are timed along with the cast.
    for (auto _ : state) benchmark::DoNotOptimize(stage::CollisionWorld::Of(s.world).Raycast(s.Query(i++)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayNearestHierarchy);

void BM_RayAllHitsHierarchy(benchmark::State& state) {
    auto& s = Mesh();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(stage::CollisionWorld::Of(s.world).RaycastAll(s.Query(i++)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayAllHitsHierarchy);

void BM_RayNearestEveryTriangle(benchmark::State& state) {
    auto& s = Mesh();
    const auto& h = s.mesh->Hierarchy();
    std::size_t i = 0;
    for (auto _ : state) {
        stage::TriangleHierarchy::Hit hit;
        const auto q = s.Query(i++);
        // Goes straight to the hierarchy object, so this figure leaves out the work of
        // CollisionWorld. The query is still made inside the loop, as in the other ray benchmarks.
        benchmark::DoNotOptimize(h.RaycastBruteForce(q.origin, q.direction, q.maxDistance, hit));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RayNearestEveryTriangle)->Unit(benchmark::kMicrosecond);

void BM_HierarchyBuild(benchmark::State& state) {
    const auto g = Ground();
    const auto tris = g->AllTriangles();
    for (auto _ : state) {
        // Made anew on each pass, so its construction and destruction count as part of the build.
        stage::TriangleHierarchy h;
        h.Build(g->Vertices(), tris);
        benchmark::DoNotOptimize(h.TriangleCount());
    }
}
BENCHMARK(BM_HierarchyBuild)->Unit(benchmark::kMillisecond);

void BM_HeightfieldProbe(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World world(clock);
    auto* node = world.CreateNode("Terrain");
    auto* field = node->AddComponent<stage::TerrainField>();
    field->SetSize({256, 40, 256});
    // 257 samples along a side enclose 256 intervals, so over 256 units the samples stand 1 unit
    // apart. The size of heights and the SetHeights call must follow this number.
    field->SetHeightmapResolution(257);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> h(0.0f, 1.0f);
    std::vector<float> heights(257 * 257);
    for (float& v : heights) v = h(rng);
    field->SetHeights(0, 0, 257, 257, heights);
    node->AddComponent<stage::HeightfieldCollider>();
    std::uniform_real_distribution<float> p(0.0f, 256.0f);
    std::vector<stage::Vector3> origins;
    for (int i = 0; i < 256; ++i) origins.emplace_back(p(rng), 400.0f, p(rng));
    auto& cw = stage::CollisionWorld::Of(world);
    std::size_t i = 0;
    for (auto _ : state) {
        stage::RayQuery q;
        q.origin = origins[i++ % origins.size()];
        q.direction = stage::vec::Down;
        // From y = 400 the probe reaches down to y = -1100, so its length does not end it above y
        // = 0.
        q.maxDistance = 1500.0f;
        benchmark::DoNotOptimize(cw.Raycast(q));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HeightfieldProbe);

struct BoxScene {
    stage::FrameClock clock;
    stage::World world{clock};
    std::vector<stage::BoxCollider*> boxes;
    std::vector<stage::Vector3> centres;
    BoxScene() {
        std::mt19937 rng(10000);
        std::uniform_real_distribution<float> p(0.0f, 500.0f);
        // 10,000 boxes over 500 x 500 units are 0.04 per square unit. A sphere of radius 5 covers
        // about 78.5 square units of the plane, so it holds about three box positions, fewer near
        // the border.
        for (int i = 0; i < 10000; ++i) {
            auto* n = world.CreateNode("Box");
            n->GetPlacement().SetWorldPosition({p(rng), 0.0f, p(rng)});
            boxes.push_back(n->AddComponent<stage::BoxCollider>());
        }
        for (int i = 0; i < 256; ++i) centres.emplace_back(p(rng), 0.0f, p(rng));
    }
};

BoxScene& Boxes() {
    static BoxScene scene;
    return scene;
}

void BM_OverlapSphere10kBoxes(benchmark::State& state) {
    auto& s = Boxes();
    auto& cw = stage::CollisionWorld::Of(s.world);
    std::size_t i = 0;
    // The radius must stay equal to the one in BM_OverlapSphereEveryShape, or the two figures no
    // longer describe the same question.
    for (auto _ : state) benchmark::DoNotOptimize(cw.OverlapSphere(s.centres[i++ % s.centres.size()], 5.0f));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphere10kBoxes)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphereEveryShape(benchmark::State& state) {
    auto& s = Boxes();
    std::size_t i = 0;
    for (auto _ : state) {
        const stage::Vector3 c = s.centres[i++ % s.centres.size()];
        // Created inside the loop, so the cost of growing the result list is timed too.
        std::vector<stage::Collider*> out;
        for (auto* b : s.boxes) {
            // A segment whose two ends are both c is a point, so this is the distance from the
            // sphere's centre to the box. A box at exactly 5 counts as overlapping.
            if (stage::ShapeDistance::SegmentToShape(c, c, *b) <= 5.0f) out.push_back(b);
        }
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OverlapSphereEveryShape)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
