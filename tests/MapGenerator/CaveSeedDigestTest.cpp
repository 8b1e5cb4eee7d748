// Whole caves of fixed seeds, kept as digests of what the generator made:
// the grid, the ground vertices, every painted layer's quads and the
// walkable path in its order. A faster step must give the same bytes.

#include "CaveTestSupport.h"

#include "MapGenerator/TileMeshData.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Crypto/Fnv1a.h"

#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using cavetest::CaveTest;

template <typename T>
void Put(std::string& bytes, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
void PutAll(std::string& bytes, const std::vector<T>& values) {
    // The length goes first, so that moving a value from one list to the next changes the digest:
    // {1}, {2, 3} and {1, 2}, {3} hold the same values but not the same bytes.
    Put(bytes, values.size());
    for (const T& v : values) Put(bytes, v);
}

std::string Hex(std::uint32_t h, std::size_t size) {
    char text[32];
    // The byte count beside the hash tells a change in amount from a change in values. Eight hex
    // digits, the slash, up to 20 digits and the end mark take 30 of the 32 characters.
    std::snprintf(text, sizeof text, "%08x/%zu", h, size);
    return text;
}

struct Digests {
    std::string map;
    std::string path;
};

// Makes two digests, so a failure shows whether the map itself changed or only the path through
// it. What goes in, and in which order, is part of the kept values: adding, removing or moving a
// Put changes all of them.
Digests DigestOf(const MapGenerator& g, MeshGenerator& m) {
    std::string map;
    PutAll(map, g.map.Data());
    PutAll(map, m.meshdata->vertices);
    for (const auto& [layer, quads] : m.meshdata->m_AllMultiLayerMesh) {
        Put(map, layer);
        // Layer number and quad count come before the quads, to keep one layer's bytes apart from
        // the next.
        Put(map, quads.Count());
        for (const auto& [start, tile] : quads.Quads()) {
            Put(map, start);
            Put(map, tile.vertices);
            Put(map, tile.uvs);
            Put(map, tile.vCenter);
        }
    }
    MeshGenerator::TileList tiles;
    // The filter fills the list in walking order, and the coordinates are added in that order. The
    // same tiles in another order give another digest.
    m.WalkableFilter(*m.meshdata, tiles, 5, true);
    std::string path;
    for (const auto& t : tiles) {
        Put(path, t->m_SmallGridX);
        Put(path, t->m_SmallGridY);
    }
    return {Hex(Fnv1a(map), map.size()), Hex(Fnv1a(path), path.size())};
}

TEST_F(CaveTest, FixedSeedsGiveTheKeptMaps) {
    struct Case {
        const char* seed;
        int width;
        int fill;
        const char* map;
        const char* path;
    };
    const std::vector<Case> cases = {
        {"cave-bench", 50, 45, "c7338dde/1234724", "2da9788b/5088"},
        {"cave-bench", 100, 45, "bc424343/4673108", "3631f495/16464"},
        {"cave-bench", 200, 45, "68e41164/17681396", "58b4936e/52912"},
        {"cave-bench", 200, 50, "534d6140/16476692", "97e9c7c9/67528"},
        {"many-rooms", 200, 50, "acae0790/16232564", "2c223fe3/66768"},
        {"narrow", 200, 48, "ae925780/17553236", "a8c1c472/70816"},
        {"many-rooms", 120, 50, "d131b817/5533684", "d44a4711/22728"},
        {"narrow", 80, 52, "4758d83e/2289140", "aab0f20d/8816"},
    };
    for (const Case& c : cases) {
        // Scene and textures are cleared before the generator is made, so that no case depends on
        // the ones before it in the list.
        Reset();
        textures.clear();
        MapGenerator& g = MakeGenerator();
        g.useRandomSeed = false;
        g.seed = c.seed;
        // The maps are square; width stands for both sides.
        g.width = g.height = c.width;
        g.randomFillPercent = c.fill;
        g.CreateMap(nullptr);
        const Digests d = DigestOf(g, *mesh);
        EXPECT_EQ(d.map, c.map) << c.seed << " " << c.width << " " << c.fill;
        EXPECT_EQ(d.path, c.path) << c.seed << " " << c.width << " " << c.fill;
    }
}

// What the scene was handed: the walls' and every layer's mesh, with their
// normals, coordinates and bounds, in the order of the generator's children.
std::string MeshDigestOf(const stage::SceneNode& node) {
    std::string bytes;
    for (const stage::SurfaceRenderer* renderer : node.GetComponentsInChildren<stage::SurfaceRenderer>()) {
        const auto& mesh = renderer->Geometry();
        // A renderer without a mesh still adds one byte, so a layer that loses its geometry
        // changes the digest instead of dropping out unseen.
        Put(bytes, mesh != nullptr);
        if (mesh == nullptr) continue;
        PutAll(bytes, mesh->Vertices());
        PutAll(bytes, mesh->Normals());
        for (int s = 0; s < mesh->SubMeshCount(); ++s) PutAll(bytes, mesh->Triangles(s));
        // Unused channels are included and add just their length of 0, so coordinates turning up
        // in a new channel are noticed too.
        for (int c = 0; c < stage::GeometryBuffer::kUvChannels; ++c) PutAll(bytes, mesh->Uv(c));
        Put(bytes, mesh->GetBounds().Min());
        Put(bytes, mesh->GetBounds().Max());
    }
    return Hex(Fnv1a(bytes), bytes.size());
}

TEST_F(CaveTest, FixedSeedsGiveTheKeptMeshes) {
    struct Case {
        const char* seed;
        int width;
        int fill;
        const char* meshes;
    };
    const std::vector<Case> cases = {
        {"cave-bench", 200, 45, "c008dbdc/40575261"},
        {"many-rooms", 120, 50, "a65ccf56/12740301"},
        {"narrow", 80, 52, "d5b1b54d/5391693"},
        {"cave-bench", 50, 45, "af95ec8c/2872101"},
    };
    for (const Case& c : cases) {
        // The kept values cover the children in their order, so adding a renderer under the
        // generator or changing the order of the layers changes them even when each mesh stays the
        // same.
        MapGenerator& g = MakeCave(c.seed, c.width, c.fill);
        EXPECT_EQ(MeshDigestOf(*g.Node()), c.meshes) << c.seed << " " << c.width << " " << c.fill;
    }
}

}  // namespace
