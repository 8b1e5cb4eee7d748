// What the scene asks of the grid path finder and of its blocks' area
// search: the block query once the configuration is in, the grid dropped
// on unloading, the terrain-layer lookups through the current block model,
// and the map graph that the start-up fills.

#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/AreaSearch.h"
#include "HaldenEngine/Scene/TerrainBlockData.h"
#include "SceneLoadSupport.h"

#include <gtest/gtest.h>

namespace {

using scenetest::Scenery;

class ScenePathAndArea : public scenetest::SceneLoadTest {
protected:
    void SetUp() override {
        SceneLoadTest::SetUp();
        // The path finder's state is static and outlives a test, so it is cleared on both sides of
        // each one.
        AStar::ResetStatics();
        Row(5, 105)->iLightMapResID = -1;
        // Block A covers x from 30 to 50 and block B from 54 to 74, both with z from 54 to 74; the
        // layer queries below use points on the z edge.
        Cfg(105, {Scenery(1, "mdl_Scene_A", {40, 0, 64}, {20, 8, 20}), Scenery(2, "mdl_Scene_B", {64, 0, 64}, {20, 8, 20})});
    }
    void TearDown() override {
        AStar::ResetStatics();
        SceneLoadTest::TearDown();
    }
    // Finds the node of a loaded block by its name. A row without an entity yet is skipped, so
    // null also means that the model isn't in; wait for a node before building under it.
    stage::SceneNode* Block(const std::string& name) {
        for (const EntityMonoInfo& r : Mgr().GetQuadtree().GetmScenEntitiesObjs())
            if (r.info->m_strName.Value() == name && r.GetEntity() != nullptr) return r.GetEntity()->GetObject();
        return nullptr;
    }
    // An area search under the block, one row of cells from the block's
    // corner: cell k holds layer k, named "<prefix><k>".
    void Areas(const std::string& block, const std::string& prefix) {
        stage::SceneNode* area = stage::World::GetInstance().CreateNode("Area", Block(block));
        auto* s = area->AddComponent<AreaSearch>();
        s->Bound = stage::Bounds({block == "mdl_Scene_A" ? 40.0f : 64.0f, 0.0f, 64.0f}, {20.0f, 8.0f, 20.0f});
        s->Width = 20;
        for (int k = 0; k < 20; ++k) {
            s->LayerIndex.push_back(k);
            s->TerrainLayerNames.push_back({k, prefix + std::to_string(k), k, AreaSearch::Plants});
        }
        // Called after the indices and names are filled, with 20 by 20 cells; a bound of 20 units
        // gives cells 1 unit wide.
        s->InitLayerDatas(20, 20);
        s->SetLayerIndex(3, 3, true);
    }
};

TEST_F(ScenePathAndArea, TheBlockQueryAnswersOnceTheConfigurationIsIn) {
    // Four units across give 8 half-unit blocks, numbered 0 to 7. Block (8, 0) is thus the first
    // one outside, and outside answers the same as a blocked one.
    TerrainBlockData blocks(4, 4, nullptr);
    blocks.SetTerrainBlock(2, 3, true);
    AStar::Init(blocks);
    Mgr().GoScene(5, progress, 0);
    // One pass creates the scene but doesn't bring its configuration in, the state in which the
    // query must answer false even for the set block.
    Tick();
    ASSERT_NE(Cur(), nullptr);
    ASSERT_FALSE(Cur()->m_bSceneCfgLoaded);
    EXPECT_FALSE(Mgr().IsBlockInBlockSpace(2, 3)) << "before the configuration";
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
    EXPECT_TRUE(Mgr().IsBlockInBlockSpace(2, 3));
    EXPECT_FALSE(Mgr().IsBlockInBlockSpace(3, 3));
    EXPECT_TRUE(Mgr().IsBlockInBlockSpace(8, 0)) << "outside the grid";
    EXPECT_TRUE(AStar::HasSearchSpace());

    Mgr().UnloadScene();
    EXPECT_FALSE(AStar::HasSearchSpace()) << "unloading drops the grid";
    EXPECT_EQ(AStar::Width(), 8) << "its dimensions stay";
}

TEST_F(ScenePathAndArea, TerrainLayersComeFromTheCurrentBlocksAreaSearch) {
    Mgr().GoScene(5, progress, 0);
    ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded() && Block("mdl_Scene_B") != nullptr; }));
    stage::SceneNode* go = nullptr;
    std::int32_t build = -1;
    AreaSearch::ColliderType type = AreaSearch::Task;
    EXPECT_EQ(Cur()->GetTerrainLayer({31, 0, 54}, go, build, type), "") << "no block model yet";

    Areas("mdl_Scene_A", "A");
    Areas("mdl_Scene_B", "B");
    Cur()->UpdateCurSceneBlock({40, 0, 64});
    // Block A starts at x = 30, so 33 falls in cell 3, whose layer is A3.
    EXPECT_EQ(Cur()->GetTerrainLayer({33, 0, 54}, go, build, type), "A3");
    EXPECT_EQ(build, 3);
    std::vector<const AreaSearch::ColliderAreaData*> zones;
    const AreaSearch::TerrainLayerInfo* layer = nullptr;
    Cur()->GetTerrainLayerInfos({33, 0, 54}, zones, layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerName, "A3");

    Cur()->UpdateCurSceneBlock({64, 0, 64});
    // Block B starts at 54, so 57 is also cell 3; the prefix alone tells the two searches apart.
    EXPECT_EQ(Cur()->GetTerrainLayer({57, 0, 54}, go, build, type), "B3") << "the cached search is forgotten";
}

TEST_F(ScenePathAndArea, TheMapGraphFilledAtStartUpLinksNothing) {
    Mgr().FillMapNode(1, std::make_shared<GraphNode>());
    Mgr().FillMapNode(2, std::make_shared<GraphNode>());
    AStar::Init(TerrainBlockData(2, 2, nullptr));
    GraphPath path;
    // The nodes have different numbers and neither FillMapNode call found a stored node to link,
    // so no edge leads from 1 to 2.
    AStar::FindGraphPath(*Mgr().GetMapNode(1), *Mgr().GetMapNode(2), path);
    EXPECT_TRUE(path.Empty());
}

}  // namespace
