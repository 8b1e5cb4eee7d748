// A generated scene through the scene manager: the configuration step
// takes the generated-map branch, the layer textures arrive from their
// light-map bundle, the cave is built and the scene counts as loaded.

#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "MapGenerator/CustomTerrain.h"
#include "SceneLoadSupport.h"
#include "Stage/core/LogSink.h"

namespace {

// Takes one generated scene from configuration to loaded. SetUp creates a cave generator, hangs a
// holder with a single asset on the generator's node and registers the texture bundle that asset
// refers to. The test then makes a row that names the asset, calls GoScene and ticks until the
// current scene reports loaded. Generator and terrain statics are reset before the cave is made
// and again before the base TearDown, so no cave carries over between tests.
class GeneratedSceneLoad : public scenetest::SceneLoadTest {
protected:
    void SetUp() override {
        SceneLoadTest::SetUp();
        MapGenerator::ResetStatics();
        CustomTerrain::ResetInstance();
        cave = &MapGenerator::CreateGeneratorObject();
        stage::SceneNode* node = cave->Node();
        mesh = node->GetComponent<MeshGenerator>();
        auto* holder = node->AddComponent<AutoSceneMapInfos>();
        auto asset = std::make_shared<AutoGenMapInfo>();
        asset->name = "cave_a";
        asset->m_iLayerTextureResID = 700;
        AutoSceneCfgInfo& cfg = asset->m_autoSceneCfgInfo.emplace();
        cfg.m_iWidth = 30;
        cfg.m_lstHeightCmp = {0.0f, 0.0f, 0.5f, 0.0f};
        holder->m_AutoGenMapInfo.push_back(asset);
        // The id has to equal the asset's m_iLayerTextureResID, and the 4 matches the number of
        // entries in m_lstHeightCmp.
        LightMap(700, "ltm_layer_a", 4);
        Mgr().InitMeshGenrator();
    }
    void TearDown() override {
        MapGenerator::ResetStatics();
        CustomTerrain::ResetInstance();
        SceneLoadTest::TearDown();
    }

    MeshGenerator* mesh = nullptr;
    MapGenerator* cave = nullptr;
};

TEST_F(GeneratedSceneLoad, TheCaveIsBuiltFromItsAssetAndTheSceneLoads) {
    auto row = Row(9, 109);
    row->m_bAutoGenerateMap = true;
    // Must equal the asset's name from SetUp, as the row refers to the asset by this string.
    row->m_strAutoSceneCfgName = "cave_a";
    ASSERT_TRUE(Mgr().m_AutoMapGenerator) << "the branch is installed with a cave generator";
    Mgr().GenMap().m_bReCreateMap = true;
    stage::LogCapture log;
    Mgr().GoScene(9, progress, 0);
    ASSERT_TRUE(TickUntil([&] { return Cur() != nullptr && Cur()->IsLoaded(); }));
    EXPECT_TRUE(Cur()->LightMapLoaded);
    EXPECT_EQ(cave->width, 30);
    ASSERT_NE(mesh->meshdata, nullptr);
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "SetLayerData Error")) << "the four layer textures came";
    EXPECT_EQ(Mgr().GenMap().m_savedMapInfo.m_strAutoSceneCfgName, "cave_a");
    EXPECT_EQ(Mgr().GenMap().m_savedMapInfo.m_map->Data(), cave->map.Data());
}

}  // namespace
