// The area name under a point: the terrain layer of the current scene's
// block, with the area's building and kind, and defined outputs where there
// is no scene or no layer.

#include <gtest/gtest.h>

#include <string>

#include "HaldenEngine/Scene/AreaSearch.h"
#include "Stage/scene/World.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "tests/HaldenEngine/Scene/SceneLoadSupport.h"

namespace {

using scenetest::Scenery;

class LogicCommonAreaNameTest : public scenetest::SceneLoadTest {
protected:
    struct Area {
        std::string name;
        stage::SceneNode* go = nullptr;
        std::int32_t build = -1;
        AreaSearch::ColliderType type = AreaSearch::Guide;
    };
    // The outputs start from values a lookup would never give.
    static Area At(const stage::Vector3& pos) {
        Area a;
        a.go = stage::World::GetInstance().CreateNode("stale");
        a.name = LogicCommon::GetAreaName(pos, a.go, a.build, a.type);
        return a;
    }
};

TEST_F(LogicCommonAreaNameTest, TheNameIsTheCurrentBlocksTerrainLayerAndNothingWithoutAScene) {
    const Area none = At({33, 0, 54});
    EXPECT_EQ(none.name, "") << "no current scene";
    EXPECT_EQ(none.go, nullptr);
    EXPECT_EQ(none.build, 0);
    EXPECT_EQ(none.type, AreaSearch::UnSet);

    Row(5, 105)->iLightMapResID = -1;
    Cfg(105, {Scenery(1, "mdl_Scene_A", {40, 0, 64}, {20, 8, 20})});
    Mgr().GoScene(5, progress, 0);
    stage::SceneNode* block = nullptr;
    ASSERT_TRUE(TickUntil([&] {
        for (const EntityMonoInfo& r : Mgr().GetQuadtree().GetmScenEntitiesObjs())
            if (r.GetEntity() != nullptr) block = r.GetEntity()->GetObject();
        return Mgr().IsLoaded() && block != nullptr;
    }));
    // One row of cells from the block's corner: cell k is terrain layer
    // "A<k>" of building k, but cell 5 is the marked area "Pond".
    stage::SceneNode* node = stage::World::GetInstance().CreateNode("Area", block);
    auto* search = node->AddComponent<AreaSearch>();
    search->Bound = stage::Bounds({40.0f, 0.0f, 64.0f}, {20.0f, 8.0f, 20.0f});
    search->Width = 20;
    for (int k = 0; k < 20; ++k) {
        search->LayerIndex.push_back(k == 5 ? 20 : k);
        search->TerrainLayerNames.push_back({k, "A" + std::to_string(k), k, AreaSearch::Plants});
    }
    search->ColliderLayerNames.push_back({0, "Pond", 9, AreaSearch::Fish, stage::NodeRef(node)});
    search->InitLayerDatas(20, 20);
    EXPECT_EQ(At({33, 0, 54}).name, "") << "no block under the role yet";

    Cur()->UpdateCurSceneBlock({40, 0, 64});
    const Area layer = At({33, 0, 54});
    EXPECT_EQ(layer.name, "A3");
    EXPECT_EQ(layer.go, nullptr);
    EXPECT_EQ(layer.build, 3);
    EXPECT_EQ(layer.type, AreaSearch::UnSet) << "a terrain layer has no control type";
    const Area pond = At({35, 0, 54});
    EXPECT_EQ(pond.name, "Pond");
    EXPECT_EQ(pond.go, node);
    EXPECT_EQ(pond.build, 9);
    EXPECT_EQ(pond.type, AreaSearch::Fish);
    const Area outside = At({-5, 0, -5});
    EXPECT_EQ(outside.name, "");
    EXPECT_EQ(outside.build, 0);
}

}  // namespace
