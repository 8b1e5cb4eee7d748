// The scene's hosting of the generated maps: border bounds learned once,
// border objects planted near the player, the load paths of a generated
// scene, the walkable-tile draw, the main light, and a cave left and
// re-entered from its saved state.

#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "MapGenerator/CustomTerrain.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "tests/HaldenEngine/Entity/EntityTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the scene that owns the host. It offers a row the tests can edit and records what
// the host reports back. Completions are counted rather than flagged, so a load that completes
// twice would show.
class FakeScene : public IGeneratedScene {
public:
    const SceneData* Row() const override { return &row; }
    void SetLightMapLoaded(bool loaded) override { lightMapLoaded = loaded; }
    void CompleteGeneratedSteps() override { ++completed; }

    SceneData row;
    bool lightMapLoaded = false;
    int completed = 0;
};

class GeneratedMapHostTest : public enttest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        stage::World::ResetInstance();
        MapGenerator::ResetStatics();
        CustomTerrain::ResetInstance();
        stage::ChanceSource::ResetInstance();
        cave = &MapGenerator::CreateGeneratorObject();
        stage::SceneNode* node = cave->Node();
        mesh = node->GetComponent<MeshGenerator>();
        holder = node->AddComponent<AutoSceneMapInfos>();
        scene.row.m_bAutoGenerateMap = true;
        scene.row.m_strAutoSceneCfgName = "cave_a";
        // Made last, once the generator and the holder exist. The fixture does not hand it the
        // generator; the host comes by m_AutoMapGenerator itself.
        host = std::make_unique<GeneratedMapHost>();
    }
    // The host goes first, while the world its references point into still exists. The main light
    // is cleared for the same reason: its node lives in the world that is reset below.
    void TearDown() override {
        host.reset();
        GlobleConfig::s_MainLight = {};
        stage::ChanceSource::ResetInstance();
        stage::World::ResetInstance();
        MapGenerator::ResetStatics();
        CustomTerrain::ResetInstance();
        EntityTest::TearDown();
    }

    // Model 1 is a border object and model 2 a ground object. Both need known bounds before border
    // records can be built, so the tests below deal with the pair.
    static AutoSceneCfgInfo Cfg(std::int32_t width = 30) {
        AutoSceneCfgInfo cfg;
        cfg.m_iWidth = width;
        cfg.m_fSquareWidth = 3.0f;
        cfg.m_lstResIDs = {1};
        cfg.GroundResIDs = {2};
        return cfg;
    }
    // The returned reference stays valid when further assets are added, because the list holds
    // shared pointers and only those move as it grows.
    AutoGenMapInfo& Asset(const std::string& name, const AutoSceneCfgInfo& cfg) {
        auto info = std::make_shared<AutoGenMapInfo>();
        info->name = name;
        info->m_autoSceneCfgInfo = cfg;
        holder->m_AutoGenMapInfo.push_back(info);
        return *info;
    }
    // Fills the static table of bounds ahead of time, so that a load has no models to measure and
    // can build its border records at once.
    static void KnowBounds(std::initializer_list<std::int32_t> ids) {
        for (std::int32_t id : ids) MapGenerator::AllResBounds()[id] = BoundInfo{id, {}, 1.0f};
    }

    MeshGenerator* mesh = nullptr;
    MapGenerator* cave = nullptr;
    AutoSceneMapInfos* holder = nullptr;
    FakeScene scene;
    std::unique_ptr<GeneratedMapHost> host;
};

TEST_F(GeneratedMapHostTest, KnownBoundsBuildTheRecordsAtOnceOtherwiseModelsAreMeasured) {
    const AutoSceneCfgInfo cfg = Cfg();
    // The border records are built from the cave's grid, so a map has to exist before the bounds
    // are asked for.
    cave->CreateMap(&cfg);
    KnowBounds({1, 2});
    host->m_CurAutoMapSceneCfg = cfg;
    host->LoadAndGetBorderResBound(&cfg);
    EXPECT_TRUE(host->IsAllBorderResLoaded());
    EXPECT_FALSE(mesh->m_lstBorderObjects.empty());
    EXPECT_TRUE(statics->made.empty());

    // Forgets the known bounds. The same call now has to create one entity for each of the two
    // models and leaves the records empty until both are measured.
    MapGenerator::ResetStatics();
    mesh->m_lstBorderObjects.clear();
    host->LoadAndGetBorderResBound(&cfg);
    EXPECT_FALSE(host->IsAllBorderResLoaded());
    EXPECT_EQ(host->WillLoadBorderResIDs, (std::vector<std::int32_t>{1, 2}));
    ASSERT_EQ(statics->made.size(), 2u);
    std::vector<stage::Vector3> parkedAt;
    for (const auto& e : statics->made) {
        // The position is read at the moment of destruction, since the object may be gone once the
        // frames have run.
        e->AddDestroyNofity([&parkedAt](Entity* gone) {
            if (gone->GetObject() != nullptr) parkedAt.push_back(gone->GetObject()->GetPlacement().WorldPosition());
        });
    }
    Frames(6);
    EXPECT_TRUE(host->IsAllBorderResLoaded());
    stage::Bounds b;
    EXPECT_TRUE(MapGenerator::GetResBounds(1, b) && MapGenerator::GetResBounds(2, b));
    // Measured, parked out of sight, then released with no cache time.
    EXPECT_EQ(parkedAt, std::vector<stage::Vector3>(2, stage::Vector3(-10000, -10000, 0)));
    for (const auto& e : statics->made) {
        EXPECT_FLOAT_EQ(e->GetCacheTime(), 0.0f);
        EXPECT_EQ(e->destroyed, 1);
    }
    EXPECT_TRUE(host->m_BoarderGo.empty());
    EXPECT_FALSE(mesh->m_lstBorderObjects.empty());
}

TEST_F(GeneratedMapHostTest, RecordsArePlantedWithinFiveSquares) {
    host->m_bReCreateMap = false;
    ASSERT_TRUE(host->LoadGeneratedScene(scene));
    EXPECT_TRUE(scene.lightMapLoaded);
    EXPECT_EQ(scene.completed, 1) << "no recreate: the load completes at once";
    // Five squares of 3 units make a reach of 15. The record at 14.9 is planted and the one at
    // exactly 15.0 is not, so the limit itself is excluded.
    cave->SquareSize = 3.0f;
    host->m_CurAutoMapSceneCfg = Cfg();
    // Set by hand, because this test measures no models and nothing else would mark the bounds as
    // ready.
    host->bOnAllBorderResLoaded = true;
    stage::NodeRef folder(stage::World::GetInstance().CreateNode("BorderObjectsFolder"));
    for (float x : {14.9f, 15.0f}) {
        auto r = std::make_shared<MeshGenerator::MapGameObjeInfo>();
        r->parent = folder;
        r->m_iResID = 3;
        r->m_vPos = {x, 0, 0};
        r->m_fScale = 2.0f;
        // The identity rotation: the facing along +x that is checked further down comes from the
        // planting, not from the record.
        r->m_Rot = {0, 0, 0, 1};
        mesh->m_lstBorderObjects.push_back(r);
    }
    host->UpdateAutoMapBorderObjects({0, 0, 0}, false);
    EXPECT_TRUE(mesh->m_lstBorderObjects[0]->m_bPlanted);
    EXPECT_FALSE(mesh->m_lstBorderObjects[1]->m_bPlanted);
    // With true the distance no longer matters. The first record is already marked as planted and
    // is not made again, so the list ends at two entries, not three.
    host->UpdateAutoMapBorderObjects({0, 0, 0}, true);
    EXPECT_TRUE(mesh->m_lstBorderObjects[1]->m_bPlanted);
    ASSERT_EQ(host->m_LstBorderGo.size(), 2u);

    // Planting only requests the entities. Their objects arrive some frames later, and until then
    // GetObject() may be null.
    Frames(6);
    const auto& planted = statics->made[0];
    ASSERT_NE(planted->GetObject(), nullptr);
    stage::Placement& p = planted->GetObject()->GetPlacement();
    EXPECT_EQ(planted->GetObject()->Parent(), folder.Get());
    // Turned to face +x, then 2 units along it.
    EXPECT_NEAR(p.WorldPosition().x, 16.9f, 1e-4f);
    EXPECT_NEAR(p.Forward().x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(p.LocalScale().x, 2.0f);
    EXPECT_EQ(planted->GetObject()->Layer(), GeneratedMapHost::kBorderLayer);

    // Removing the objects also clears the planted marks on the records, without which a later
    // update would skip them.
    host->DestroyBorderObjects();
    EXPECT_TRUE(host->m_LstBorderGo.empty());
    EXPECT_FALSE(mesh->m_lstBorderObjects[0]->m_bPlanted) << "planted again after a rebuild";
}

TEST_F(GeneratedMapHostTest, LoadPathsWithoutAssetOrGenerator) {
    stage::LogCapture log;
    host->m_bReCreateMap = true;
    // No asset has this name. The load logs the error but still builds a cave from the generator's
    // own size and completes, so the scene is not left waiting.
    scene.row.m_strAutoSceneCfgName = "missing";
    ASSERT_TRUE(host->LoadGeneratedScene(scene));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Not Found MapInfo"));
    EXPECT_EQ(scene.completed, 1);
    EXPECT_EQ(cave->map.GetLength(0), cave->width) << "a default cave";

    host->CallbackAutoSceneCfgLoaded(nullptr, {});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "MapInfo NULL "));

    GeneratedMapHost none;
    // Without a generator the load logs an error and returns false. A row that asks for no
    // generated map also returns false, which tells the caller that the host did not take the
    // load.
    none.m_AutoMapGenerator = {};
    EXPECT_FALSE(none.LoadGeneratedScene(scene));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "m_AutoMapGenerator Null"));
    FakeScene ordinary;
    ordinary.row.m_bAutoGenerateMap = false;
    EXPECT_FALSE(host->LoadGeneratedScene(ordinary));
}

TEST_F(GeneratedMapHostTest, MainLightTakesTheFirstRecordAndTheFixedMask) {
    auto* light = stage::World::GetInstance().CreateNode("GameMainLight")->AddComponent<stage::LightSource>();
    GlobleConfig::s_MainLight = stage::ComponentRef<stage::LightSource>(light);
    AutoGenMapInfo& asset = Asset("cave_a", Cfg());
    asset.m_lightData.resize(2);
    asset.m_lightData[0].lightData.m_fIntensity = 0.75f;
    // A mask of 1 differs from the fixed one, so the check below shows that the record's mask is
    // ignored while its intensity is used. The 9.0 in the second record would show if the wrong
    // one were taken.
    asset.m_lightData[0].lightData.m_uCullMask = 1;
    asset.m_lightData[1].lightData.m_fIntensity = 9.0f;
    // The light is applied even when the map itself is not rebuilt.
    host->m_bReCreateMap = false;
    host->LoadGeneratedScene(scene);
    EXPECT_FLOAT_EQ(light->Intensity(), 0.75f);
    EXPECT_EQ(light->CullingMask(), 0x6008BF11u);
}

TEST_F(GeneratedMapHostTest, ACrowdedMapGivesTheTwentiethDraw) {
    const AutoSceneCfgInfo cfg = Cfg();
    cave->CreateMap(&cfg);
    host->LoadGeneratedScene(scene);
    std::vector<stage::Vector3> everywhere;
    // One corner of each walkable tile is listed as occupied, so wherever a draw lands it is too
    // close to something and is rejected. The host then returns its twentieth draw rather than
    // null.
    for (const auto& t : mesh->meshdata->m_walkableTiles) everywhere.push_back(t->m_layerTile.vertices[3]);
    const auto bigTiles = mesh->meshdata->m_allBigTileWalkable;
    stage::ChanceSource::GetInstance().Seed(77);
    const auto got = host->RandomGetWalkableTile(everywhere);
    // The list of walkable big tiles is put back together with the seed. Both must match the start
    // of the host's call, or the twenty draws replayed here would pick other tiles.
    mesh->meshdata->m_allBigTileWalkable = bigTiles;
    stage::ChanceSource::GetInstance().Seed(77);
    std::shared_ptr<TileMeshData::TileInfo> twentieth;
    for (int i = 0; i < 20; ++i) twentieth = cave->RandomGetWalkableTile(true);
    EXPECT_EQ(got, twentieth);
    // With nothing occupied the draw still has to yield a tile.
    EXPECT_NE(host->RandomGetWalkableTile({}), nullptr);
}

// Holds copies of the containers, so a later load cannot change what was captured. The border
// records are shared pointers and compare by identity: equal contents in newly built records would
// not pass.
struct Snapshot {
    Array2D<std::int32_t> grid;
    std::vector<std::int32_t> baseBlocks;
    MeshGenerator::BorderObjects records;
    std::vector<std::int32_t> walkableBigTiles;
    std::size_t tiles = 0;

    static Snapshot Of(const MapGenerator& cave, const MeshGenerator& mesh) {
        return {cave.map, mesh.m_iBaseBrushBlock, mesh.m_lstBorderObjects, mesh.meshdata->m_allBigTileWalkable,
                mesh.meshdata->m_tileInfos.size()};
    }
    void ExpectSame(const Snapshot& o) const {
        EXPECT_EQ(grid.Data(), o.grid.Data());
        EXPECT_EQ(baseBlocks, o.baseBlocks);
        EXPECT_EQ(records, o.records) << "the same records, shared";
        EXPECT_EQ(walkableBigTiles, o.walkableBigTiles);
        EXPECT_EQ(tiles, o.tiles);
    }
};

TEST_F(GeneratedMapHostTest, ACaveLeftAndReenteredIsTheSameMap) {
    KnowBounds({1, 2});
    Asset("cave_a", Cfg());
    AutoSceneCfgInfo other = Cfg();
    // A different border model gives the second cave its own configuration.
    other.m_lstResIDs = {2};
    Asset("cave_b", other);
    host->m_bReCreateMap = true;
    ASSERT_TRUE(host->LoadGeneratedScene(scene));
    EXPECT_EQ(scene.completed, 1) << "built at once without layer textures";
    const Snapshot first = Snapshot::Of(*cave, *mesh);
    ASSERT_FALSE(first.records.empty());
    host->UpdateAutoMapBorderObjects({0, 0, 0}, true);
    // The count with the distance ignored is the yardstick for each later visit.
    const std::size_t planted = host->m_LstBorderGo.size();
    ASSERT_GT(planted, 0u);
    // Taken by value before the other cave is loaded, because each visit below hands the same
    // saved state back to the host.
    const SavedMapInfo saved = host->m_savedMapInfo;
    EXPECT_EQ(saved.m_strAutoSceneCfgName, "cave_a");

    scene.row.m_strAutoSceneCfgName = "cave_b";
    host->LoadGeneratedScene(scene);
    EXPECT_TRUE(host->m_LstBorderGo.empty());
    EXPECT_NE(mesh->m_lstBorderObjects, first.records);

    // Re-entered twice: the second time its records must plant again too.
    for (int visit = 0; visit < 2; ++visit) {
        scene.row.m_strAutoSceneCfgName = "cave_a";
        // The saved state and the recover flag are set before each load. The first visit comes
        // from the other cave, the second from this one, whose records were marked as planted by
        // the visit before. If the load did not clear those marks, fewer objects than before would
        // be planted.
        host->m_savedMapInfo = saved;
        host->m_bReCoverMap = true;
        host->LoadGeneratedScene(scene);
        Snapshot::Of(*cave, *mesh).ExpectSame(first);
        host->UpdateAutoMapBorderObjects({0, 0, 0}, true);
        EXPECT_EQ(host->m_LstBorderGo.size(), planted) << visit;
    }
}

}  // namespace
