/*
 * Gives cave tests their input and their scene. Two helpers turn text into grids and back, a third
 * feeds text to a fixture script and returns what it prints, and the fixture class builds a
 * generator object inside the shared World. A test calls MakeGenerator to set its own parameters,
 * or MakeCave to get a finished map; both leave pointers to the built components in the fixture's
 * members. The shared instances are reset before and after each test, and again by MakeCave.
 */
#pragma once
// Small fixtures of the cave-map tests: a scene object with both generator
// components and four ground layers, hand-made grids, and the python3 runs.

#include "MapGenerator/CustomTerrain.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace cavetest {

// Rows of text, one per x, "1" wall and "0" floor (y along the row).
inline Array2D<std::int32_t> Grid(const std::vector<std::string>& rows) {
    // The first row sets the length in y, so there must be at least one row and none longer than
    // the first. {"10", "01"} gives a 2 x 2 grid with walls at (0, 0) and (1, 1).
    Array2D<std::int32_t> g(static_cast<std::int32_t>(rows.size()), static_cast<std::int32_t>(rows[0].size()));
    for (std::size_t x = 0; x < rows.size(); ++x) {
        for (std::size_t y = 0; y < rows[x].size(); ++y) g.At(static_cast<int>(x), static_cast<int>(y)) = rows[x][y] - '0';
    }
    return g;
}

// The inverse of Grid, with a newline after each x; cell values must lie in 0..9 to come out as
// one digit.
inline std::string Rows(const Array2D<std::int32_t>& g) {
    std::string out;
    for (int x = 0; x < g.GetLength(0); ++x) {
        for (int y = 0; y < g.GetLength(1); ++y) out += static_cast<char>('0' + g.At(x, y));
        out += '\n';
    }
    return out;
}

// Returns only the script's standard output. The exit status is dropped, and a command that cannot
// be started gives an empty string, so callers have to judge the text itself.
inline std::string RunPython(const std::string& script, const std::string& input,
                             const std::string& python = TERVALO_PYTHON) {
    const std::string path = ::testing::TempDir() + "cave_input_" + std::to_string(::getpid()) + "_" +
                             std::to_string(reinterpret_cast<std::uintptr_t>(&input)) + ".json";
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(input.c_str(), f);
        std::fclose(f);
    }
    const std::string command = python + " " + TERVALO_FIXTURES_DIR + "/" + script + " < " + path;
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    // Removed only after pclose has waited for the script, which reads this file as its standard
    // input.
    std::remove(path.c_str());
    return out;
}

// Resets every shared state the cave code reads.
class CaveTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        CustomTerrain::ResetInstance();
        MapGenerator::ResetStatics();
        stage::ChanceSource::ResetInstance();
        stage::FrameClock::ResetInstance();
        stage::World::ResetInstance();
    }

    // A generator object with both components, its walls and four layers
    // (the last a splat layer with three splats) fed simple atlases.
    MapGenerator& MakeGenerator(int layers = 4) {
        stage::World& world = stage::World::GetInstance();
        stage::SceneNode* node = world.CreateNode("ProducalMapGenerator");
        mesh = node->AddComponent<MeshGenerator>();
        stage::SceneNode* wallNode = world.CreateNode("walls", node);
        auto* wallRenderer = wallNode->AddComponent<stage::SurfaceRenderer>();
        wallCollider = wallNode->AddComponent<stage::MeshCollider>();
        mesh->walls = stage::ComponentRef<stage::SurfaceRenderer>(wallRenderer);
        for (int i = 0; i < layers; ++i) {
            stage::SceneNode* layerNode = world.CreateNode("layer" + std::to_string(i), node);
            auto* renderer = layerNode->AddComponent<stage::SurfaceRenderer>();
            renderer->SetSharedMaterial(std::make_shared<stage::Material>("terrain"));
            if (i == 0) groundCollider = layerNode->AddComponent<stage::MeshCollider>();
            LayerMesh layer;
            layer.m_mesh = stage::ComponentRef<stage::SurfaceRenderer>(renderer);
            if (i == layers - 1) layer.Splattings.resize(3);
            mesh->LayerMeshes.push_back(layer);
            // Appends without clearing, so a second call in one test would leave eight atlases;
            // MakeCave empties the list first.
            textures.push_back(std::make_shared<stage::PixelImage>(64, 64));
        }
        // Receives the address of the fixture's own list, filled by now with one atlas per layer.
        mesh->SetLayerData(&textures, {0.0f, 0.0f, 0.5f, 0.0f});
        generator = node->AddComponent<MapGenerator>();
        return *generator;
    }

    // A fresh cave of a fixed seed, generated whole.
    MapGenerator& MakeCave(const char* seed, int width, int fill) {
        // Lets one test build several caves in turn; pointers kept from the previous cave must not
        // be used afterwards.
        Reset();
        textures.clear();
        MapGenerator& g = MakeGenerator();
        g.useRandomSeed = false;
        g.seed = seed;
        g.width = g.height = width;
        g.randomFillPercent = fill;
        g.CreateMap(nullptr);
        return g;
    }

    MeshGenerator* mesh = nullptr;
    MapGenerator* generator = nullptr;
    stage::MeshCollider* wallCollider = nullptr;
    stage::MeshCollider* groundCollider = nullptr;
    std::vector<std::shared_ptr<stage::Texture>> textures;
};

}  // namespace cavetest
