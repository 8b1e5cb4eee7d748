// Costs of building a cave map at widths 50, 100 and 200 from one fixed seed:
// the whole generation, each of its steps (fill and smoothing, regions and
// rooms, room connection, marching squares with the walls, ground tiles with
// their painting), the walkable path, the room connection's literal loops
// against the pruned search, and the mesh build alone. The build makes its
// walls, path, noise and ground mesh on worker threads: the time is the wall
// time, the CPU time the calling thread's alone.
#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kSeed = "cave-bench";

// One scene object with both generator components, a wall holder and four
// ground layers (the last with three splats), as the cave scene has them.
struct Cave {
    MapGenerator* generator = nullptr;
    MeshGenerator* mesh = nullptr;
    std::vector<std::shared_ptr<stage::Texture>> textures;
    Array2D<std::int32_t> smoothed;
    Array2D<std::int32_t> bordered;

    Cave(std::int32_t width, std::int32_t fill) {
        stage::World& world = stage::World::GetInstance();
        stage::SceneNode* node = world.CreateNode("ProducalMapGenerator");
        mesh = node->AddComponent<MeshGenerator>();
        stage::SceneNode* wallNode = world.CreateNode("walls", node);
        mesh->walls = stage::ComponentRef<stage::SurfaceRenderer>(wallNode->AddComponent<stage::SurfaceRenderer>());
        wallNode->AddComponent<stage::MeshCollider>();
        for (int i = 0; i < 4; ++i) {
            stage::SceneNode* layerNode = world.CreateNode("layer" + std::to_string(i), node);
            auto* renderer = layerNode->AddComponent<stage::SurfaceRenderer>();
            renderer->SetSharedMaterial(std::make_shared<stage::Material>("terrain"));
            if (i == 0) layerNode->AddComponent<stage::MeshCollider>();
            LayerMesh layer;
            layer.m_mesh = stage::ComponentRef<stage::SurfaceRenderer>(renderer);
            if (i == 3) layer.Splattings.resize(3);
            mesh->LayerMeshes.push_back(layer);
            textures.push_back(std::make_shared<stage::PixelImage>(64, 64));
        }
        mesh->SetLayerData(&textures, {0.0f, 0.0f, 0.5f, 0.0f});
        generator = node->AddComponent<MapGenerator>();
        generator->useRandomSeed = false;
        generator->seed = kSeed;
        generator->width = generator->height = width;
        generator->randomFillPercent = fill;
        Fill();
        generator->SmoothMap();
        smoothed = generator->map;
        generator->CreateMap(nullptr);
        bordered = generator->BorderedMap();
    }

    void Fill() {
        generator->map = Array2D<std::int32_t>(generator->width, generator->height);
        generator->RandomFill(kSeed);
    }

    // The smoothed grid again, its rooms found: what the connection starts from.
    void Rooms(bool literal) {
        generator->map = smoothed;
        generator->m_bLiteralRoomConnection = literal;
        if (!generator->FindRooms()) {
            std::fprintf(stderr, "the bench seed yields no room\n");
            std::abort();
        }
    }

    Array2D<std::int32_t> Connected(bool literal) {
        Rooms(literal);
        generator->ConnectClosestRooms(generator->RoomList());
        generator->m_bLiteralRoomConnection = false;
        return generator->map;
    }

    void MeshAndWalls() {
        mesh->WalkableGridExpandWidth = generator->WalkableGridExpandWidth;
        mesh->MarchSquares(bordered, generator->SquareSize, generator->borderSize);
        mesh->CreateWallMesh(nullptr);
    }

    void GenerateMesh() {
        mesh->GenerateMesh(nullptr, generator->WalkableGridExpandWidth, bordered, generator->SquareSize,
                           generator->borderSize, nullptr, nullptr, nullptr);
    }
};

// The component's fill of 45 leaves few rooms; 50 makes many more, where the
// connection's search is costlier.
Cave& CaveOf(std::int32_t width, std::int32_t fill = 45) {
    // Kept to the end of the process: the world they live in goes first.
    static auto* const caves = new std::map<std::pair<std::int32_t, std::int32_t>, std::unique_ptr<Cave>>;
    auto& cave = (*caves)[{width, fill}];
    if (!cave) {
        cave = std::make_unique<Cave>(width, fill);
        // The pruned search's figures mean nothing unless it joins the rooms
        // exactly as the literal loops do.
        if (!(cave->Connected(false) == cave->Connected(true))) {
            std::fprintf(stderr, "pruned and literal room connection differ at width %d\n", width);
            std::abort();
        }
    }
    return *cave;
}

void Widths(benchmark::internal::Benchmark* b) {
    b->ArgName("width")->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
}

void BM_CaveGeneration(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        cave.generator->CreateMap(nullptr);
        benchmark::DoNotOptimize(cave.mesh->meshdata);
    }
}
BENCHMARK(BM_CaveGeneration)->Apply(Widths);

void BM_CaveFillAndSmoothing(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        cave.Fill();
        cave.generator->SmoothMap();
        benchmark::DoNotOptimize(cave.generator->map.Data().data());
    }
}
BENCHMARK(BM_CaveFillAndSmoothing)->Apply(Widths);

void BM_CaveRegions(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        cave.generator->map = cave.smoothed;
        state.ResumeTiming();
        benchmark::DoNotOptimize(cave.generator->FindRooms());
    }
}
BENCHMARK(BM_CaveRegions)->Apply(Widths);

// literal:1 runs the literal loops over every pair of edge tiles.
void BM_CaveRoomConnection(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
    const bool literal = state.range(2) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        cave.Rooms(literal);
        state.ResumeTiming();
        cave.generator->ConnectClosestRooms(cave.generator->RoomList());
    }
    cave.generator->m_bLiteralRoomConnection = false;
    state.counters["rooms"] = static_cast<double>(cave.generator->Rooms().size());
}
BENCHMARK(BM_CaveRoomConnection)
    ->ArgNames({"width", "fill", "literal"})
    ->ArgsProduct({{50, 100, 200}, {45, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_CaveMeshing(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        cave.MeshAndWalls();
        benchmark::DoNotOptimize(cave.mesh->vertices.data());
    }
}
BENCHMARK(BM_CaveMeshing)->Apply(Widths);

void BM_CaveTilesAndPainting(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    cave.MeshAndWalls();
    for (auto _ : state) {
        cave.mesh->BuildGround(cave.generator->SquareSize);
        cave.mesh->PaintGround(nullptr, nullptr);
        cave.mesh->UpdateMesh(cave.mesh->meshdata);
    }
    state.counters["tiles"] = static_cast<double>(cave.mesh->meshdata->TileCount());
}
BENCHMARK(BM_CaveTilesAndPainting)->Apply(Widths);

// The walkable path alone: the band, its clusters and their merge.
void BM_CaveWalkablePath(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    MeshGenerator::TileList tiles;
    for (auto _ : state) {
        tiles.clear();
        cave.mesh->WalkableFilter(*cave.mesh->meshdata, tiles, 5, true);
        benchmark::DoNotOptimize(tiles.data());
    }
    state.counters["path"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_CaveWalkablePath)->Apply(Widths);

void BM_CaveGenerateMesh(benchmark::State& state) {
    Cave& cave = CaveOf(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        cave.GenerateMesh();
        benchmark::DoNotOptimize(cave.mesh->meshdata);
    }
}
BENCHMARK(BM_CaveGenerateMesh)->Apply(Widths);

}  // namespace

BENCHMARK_MAIN();
