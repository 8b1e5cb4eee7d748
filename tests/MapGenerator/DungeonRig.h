#pragma once
// A world with the dungeon scene document loaded: the generator and the
// map on "MapGenerator2D" under "MapParent", one configuration whose wall
// templates stand at the eight border points of a 20 x 20 cell, corner
// templates, the mask plane and the wall with its mesh collider.

#include "MapGenerator/DungeonKinds.h"
#include "MapGenerator/DungeonMap.h"
#include "MapGenerator/Generator2D.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/render/RenderKinds.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "tests/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace mapgentest {

class DungeonRig {
public:
    explicit DungeonRig(std::uint32_t seed = stage::ChanceSource::kDefaultSeed) : fx_(Options(seed)) {
        stage::RenderKinds::Register();
        stage::PhysicsKinds::Register();
        DungeonKinds::Register();
        std::ifstream in(std::string(TERVALO_FIXTURES_DIR) + "/dungeon_scene.json", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        stage::NodeDocumentLoader loader(nullptr, &stage::ComponentFactory::GetInstance());
        scene_ = loader.Load(bytes, "dungeon_scene");
        if (scene_) root = fx_.GetWorld().Instantiate(*scene_);
        if (root != nullptr) node = root->FindChild("MapParent/MapGenerator2D");
        if (node != nullptr) {
            generator = node->GetComponent<Generator2D>();
            map = node->GetComponent<DungeonMap>();
        }
    }

    bool Ready() const { return generator != nullptr && map != nullptr; }
    stage::World& World() { return fx_.GetWorld(); }
    stage::WorldFixture& Fixture() { return fx_; }

    // Lays the given cells out as 1 x 1 rooms on a grid of the size and
    // builds the map from them, without the layout steps.
    void BuildCells(const stage::Vector2Int& size, const std::vector<stage::Vector2Int>& cells) {
        generator->size = size;
        generator->grid = Grid2D<Generator2D::CellType>(size, {0, 0});
        generator->AllTiles = Grid2D<Generator2D::RoomPtr>(size, {0, 0});
        for (const auto& c : cells) {
            generator->AllTiles.Set(c, std::make_shared<Generator2D::Room>(c.x, c.y, 1, 1));
            generator->grid.Set(c, Generator2D::CellType::Room);
        }
        generator->map = map;
        map->Generator = generator;
        map->Generate();
    }

    stage::SceneNode* root = nullptr;
    stage::SceneNode* node = nullptr;
    Generator2D* generator = nullptr;
    DungeonMap* map = nullptr;

private:
    static stage::WorldFixture::Options Options(std::uint32_t seed) {
        stage::WorldFixture::Options o;
        o.seed = seed;
        return o;
    }

    stage::WorldFixture fx_;
    std::shared_ptr<stage::NodeTemplate> scene_;
};

}  // namespace mapgentest
