#pragma once
// A small generated cave for the tests of what takes walkable tiles: the
// scene manager's cave generator over a ground of the listed tiles only.
// Each listed tile is a fully walkable big tile of its own (four small tiles
// carrying the tile's index and quad), so a draw
// (GeneratedMapHost::RandomGetWalkableTile over the shared ChanceSource)
// hands out a listed tile not drawn before; once all are drawn it hands out
// drawn ones again. A tile's fourth vertex is (x, 0, z) and its centre half
// a unit further in x and z. Zero draws queued on the shared source
// (InOrder) make the draws follow the list; tiles of Row() stand far enough
// apart that none is too near another's centre.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshGenerator.h"
#include "MapGenerator/TileMeshData.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Containers/Array2D.h"

namespace gentiles {

struct Tile {
    std::int32_t index = 0;
    float x = 0.0f;
    float z = 0.0f;
};

class GeneratedTiles {
public:
    // Tiles first .. first + count - 1, tile n at (spacing n, 1).
    static std::vector<Tile> Row(std::int32_t first, std::int32_t count, float spacing = 10.0f) {
        std::vector<Tile> tiles;
        for (std::int32_t n = first; n < first + count; ++n) tiles.push_back({n, spacing * static_cast<float>(n), 1.0f});
        return tiles;
    }

    explicit GeneratedTiles(const std::vector<Tile>& tiles) {
        std::int32_t nRecords = 1;
        for (const Tile& t : tiles) nRecords = std::max(nRecords, t.index + 1);
        const auto nBig = static_cast<std::int32_t>(std::max<std::size_t>(tiles.size(), 1));
        Array2D<std::int32_t> configuration(nBig, 1);
        for (auto& c : configuration.Data()) c = 15;
        data = std::make_shared<TileMeshData>(nRecords, configuration, 1.0f, 1);
        for (std::size_t k = 0; k < tiles.size(); ++k) {
            const Tile& t = tiles[k];
            const std::array<stage::Vector3, 4> quad{stage::Vector3{t.x, 0.0f, t.z + 1.0f},
                                                     stage::Vector3{t.x + 1.0f, 0.0f, t.z + 1.0f},
                                                     stage::Vector3{t.x + 1.0f, 0.0f, t.z}, stage::Vector3{t.x, 0.0f, t.z}};
            for (std::int32_t s = 0; s < 4; ++s) {
                data->UpdateTileInfo(t.index, 4 * t.index, static_cast<std::int32_t>(k), 0, quad, true, s % 2, s / 2);
            }
            drawn[t.index] = data->m_allMeshedTileInfo.Of(static_cast<std::int32_t>(k)).front();
        }
        MapGenerator& made = MapGenerator::CreateGeneratorObject(0);
        MeshGenerator* mesh = made.Node()->GetComponent<MeshGenerator>();
        mesh->meshdata = data;
        made.meshGen = stage::ComponentRef<MeshGenerator>(mesh);
        cave = stage::ComponentRef<MapGenerator>(&made);
        SceneManager::GetInstance().GenMap().m_AutoMapGenerator = cave;
    }
    // The scene manager forgets the generator, which leaves the world
    // (unless the world went first).
    ~GeneratedTiles() {
        SceneManager::GetInstance().GenMap().m_AutoMapGenerator = stage::ComponentRef<MapGenerator>();
        if (MapGenerator* made = cave.Get(); made != nullptr && made->Node() != nullptr)
            stage::World::GetInstance().DestroyImmediate(made->Node());
    }
    GeneratedTiles(const GeneratedTiles&) = delete;
    GeneratedTiles& operator=(const GeneratedTiles&) = delete;

    // The record a draw hands out for that listed tile; null for another index.
    std::shared_ptr<TileMeshData::TileInfo> Of(std::int32_t index) const {
        const auto it = drawn.find(index);
        return it == drawn.end() ? nullptr : it->second;
    }
    // The listed tiles not drawn yet.
    std::size_t Left() const { return data->m_allBigTileWalkable.size(); }
    // The next draws of the shared source (every integer draw, not only the
    // tiles') give 0: each tile draw takes the first listed tile not drawn.
    static void InOrder(std::size_t nDraws) {
        for (std::size_t i = 0; i < nDraws; ++i) stage::ChanceSource::GetInstance().QueueDraws({0});
    }

    std::shared_ptr<TileMeshData> data;
    stage::ComponentRef<MapGenerator> cave;

private:
    std::map<std::int32_t, std::shared_ptr<TileMeshData::TileInfo>> drawn;
};

}  // namespace gentiles
