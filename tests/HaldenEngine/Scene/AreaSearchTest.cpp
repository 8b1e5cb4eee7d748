// The area search of terrain models: cells rounded to even from the
// terrain's corner, single- and multi-layer lookups, the blend-map bake and
// the polygon test of marked areas.

#include "HaldenEngine/Scene/AreaSearch.h"
#include "HaldenEngine/Scene/AreaSearchCollider.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelGrid.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = AreaSearch::ColliderType;

// Google Test builds a fresh fixture for each test, so cells that one test overwrites or cuts off
// are whole again in the next.
class AreaSearchTest : public ::testing::Test {
protected:
    // An 8-wide table over a terrain whose corner is at the origin: cell k
    // holds id k; ids 0..63 name the layers "L<k>", 64 and 65 two areas.
    AreaSearch& Table() {
        stage::SceneNode* node = fx.GetWorld().CreateNode("Terrain");
        AreaSearch* s = node->AddComponent<AreaSearch>();
        // The width is the row length in the flat table: cell = round(z) * Width + round(x), so
        // (1, 1) is cell 9. With the default of 256, row 1 would already lie beyond the 64
        // entries.
        s->Width = 8;
        for (int k = 0; k < 64; ++k) {
            s->LayerIndex.push_back(k);
            s->TerrainLayerNames.push_back({k, "L" + std::to_string(k), 100 + k, Kind::Plants});
        }
        zone = fx.GetWorld().CreateNode("Zone");
        // Cell values run on from the terrain layers: 0 to 63 are taken by the names above, so 64
        // resolves to Pond and 65 to Gate.
        s->ColliderLayerNames.push_back({0, "Pond", 7, Kind::Fish, stage::NodeRef(zone)});
        s->ColliderLayerNames.push_back({1, "Gate", 8, Kind::Guide, {}});
        return *s;
    }

    // Resets the three outputs to marker values before each lookup. An output that still holds
    // null, -1 or Task afterwards was not written, which the tests below rely on.
    std::string Name(AreaSearch& s, float x, float z) {
        go = nullptr;
        build = -1;
        type = Kind::Task;
        return s.GetTerrainLayerName({x, 0.0f, z}, go, build, type);
    }

    stage::WorldFixture fx;
    stage::SceneNode* zone = nullptr;
    stage::SceneNode* go = nullptr;
    std::int32_t build = -1;
    Kind type = Kind::Task;
};

TEST_F(AreaSearchTest, CellsRoundHalvesToEvenAndRowsAreNotTested) {
    AreaSearch& s = Table();
    struct Case {
        float x, z;
        const char* name;
    };
    // The column is checked against Width but not against zero. 7.5 rounds to 8 and is refused
    // although cell 8 exists, while x = -1 on row 1 gives 1 * 8 - 1 = 7, a valid index that
    // belongs to the row before. For z the halves round the same way: 1.5 becomes row 2, cell 16.
    const Case cases[] = {
        {2.5f, 0.0f, "L2"},  {3.5f, 0.0f, "L4"}, {0.49f, 1.5f, "L16"}, {7.4f, 0.0f, "L7"},
        {7.5f, 0.0f, ""},    // rounds to 8 = Width
        {0.0f, -1.0f, ""},   // below the corner in z: a negative index
        {-1.0f, 1.0f, "L7"}, // left of the corner on row 1: the end of row 0
    };
    for (const Case& c : cases) EXPECT_EQ(Name(s, c.x, c.z), c.name) << c.x << "," << c.z;
    EXPECT_EQ(AreaSearch().Width, 256) << "the row length unless set";
}

TEST_F(AreaSearchTest, TheSingleLayerLookupWritesOnlyWhatItFinds) {
    AreaSearch& s = Table();
    EXPECT_EQ(Name(s, 1, 0), "L1");
    EXPECT_EQ(build, 101);
    EXPECT_EQ(type, Kind::UnSet) << "a terrain layer has no control type";
    EXPECT_EQ(go, nullptr) << "left as it was";

    // The first value past the 64 terrain layers, so the lookup moves on to the areas. Only there
    // are the node and the control type filled in.
    s.LayerIndex[2] = 64;
    EXPECT_EQ(Name(s, 2, 0), "Pond");
    EXPECT_EQ(go, zone);
    EXPECT_EQ(build, 7);
    EXPECT_EQ(type, Kind::Fish);

    // One past the last area (64 layers and 2 areas end at 65), and a negative value. Both give an
    // empty name and leave the markers of Name() in place.
    for (const int id : {66, -1}) {
        s.LayerIndex[3] = id;
        EXPECT_EQ(Name(s, 3, 0), "") << id;
        EXPECT_EQ(build, -1) << id;
        EXPECT_EQ(type, Kind::Task) << id;
    }
    // Cell (3, 3) is 3 * 8 + 3 = 27. It fits an 8 by 8 terrain but not the ten entries left, so
    // the lookup has to check the table's real size as well.
    s.LayerIndex.resize(10);
    EXPECT_EQ(Name(s, 3, 3), "") << "beyond the table";
}

TEST_F(AreaSearchTest, TheMultiLayerLookupGivesTheLayerThenTheAreasInStoredOrder) {
    AreaSearch& s = Table();
    // Makes 64 cells, 0 to 63, which is why index 64 is refused at the end of this test.
    s.InitLayerDatas(8, 8);
    s.SetLayerIndex(9, 5, true);
    // Gate goes in before Pond although its number is higher, so the expected result tells stored
    // order from sorted order.
    s.SetLayerIndex(9, 65, true);
    s.SetLayerIndex(9, 64, true);
    s.SetLayerIndex(9, 99, true);  // no such area
    std::vector<const AreaSearch::ColliderAreaData*> zones;
    const AreaSearch::TerrainLayerInfo* layer = nullptr;
    // Position (1, 1) is cell 1 * 8 + 1 = 9, the one filled above.
    s.GetTerrainLayerInfos({1, 0, 1}, zones, layer);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerName, "L5");
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0]->LayerName, "Gate");
    EXPECT_EQ(zones[1]->LayerName, "Pond");

    // Both outputs are emptied so that the loop shows that none of its points adds anything: cell
    // 10 holds no layers, z = -1 gives index -8, and x = 9 is past the row's end.
    zones.clear();
    layer = nullptr;
    for (const stage::Vector3& p : {stage::Vector3(2, 0, 1), stage::Vector3(0, 0, -1), stage::Vector3(9, 0, 0)}) {
        s.GetTerrainLayerInfos(p, zones, layer);
        EXPECT_TRUE(zones.empty());
        EXPECT_EQ(layer, nullptr);
    }
    // The capture opens only now, so the count of two covers just the two refused indices: 64, one
    // past the last cell, and -1.
    stage::LogCapture log;
    s.SetLayerIndex(64, 1, true);
    s.SetLayerIndex(-1, 1, false);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "out bound  layer index"));
}

stage::PixelGrid Pixels(int w, stage::Colour32 fill) { return stage::PixelGrid(w, w, fill); }

TEST_F(AreaSearchTest, SamplingTakesTheDominantChannelOrTheGreatestBoxSum) {
    const stage::Bounds bounds({2.0f, 0.0f, 2.0f}, {4.0f, 1.0f, 4.0f});  // 0..4 in x and z
    stage::PixelGrid first = Pixels(4, {10, 10, 3, 3});
    std::int32_t layer = -1;
    // The point maps to pixel (1.5 / 4 * 4, 0.5 / 4 * 4), cut down to (1, 0). At scale 1 only this
    // pixel counts, and a channel must be strictly greater to replace an earlier one, so ties go
    // to the first.
    AreaSearch::SaveTerrainLayer(bounds, {1.5f, 0, 0.5f}, 4, first, nullptr, layer, 1.0f);
    EXPECT_EQ(layer, 0) << "equal red and green: red";
    first.At(1, 0) = {1, 2, 9, 9};
    AreaSearch::SaveTerrainLayer(bounds, {1.5f, 0, 0.5f}, 4, first, nullptr, layer, 1.0f);
    EXPECT_EQ(layer, 2) << "alpha is not strictly greater than blue";
    stage::PixelGrid second = Pixels(4, {0, 0, 9, 0});
    AreaSearch::SaveTerrainLayer(bounds, {1.5f, 0, 0.5f}, 4, first, &second, layer, 1.0f);
    EXPECT_EQ(layer, 2) << "the second map's blue (6) ties";
    // Channels of the second map count on from 4. Its green of 10 beats the best value of the
    // first map, 9, and gives layer 4 + 1 = 5.
    second.At(1, 0) = {0, 10, 0, 0};
    AreaSearch::SaveTerrainLayer(bounds, {1.5f, 0, 0.5f}, 4, first, &second, layer, 1.0f);
    EXPECT_EQ(layer, 5);

    // Scale 2 at pixel (2, 2): the box of rows and columns 1 and 2.
    stage::PixelGrid box = Pixels(8, {5, 5, 0, 0});
    // Cleared so that a result left over from the single-pixel calls cannot pass for one from the
    // box sum.
    layer = -1;
    // The point maps to 1 / 4 * 8 = 2 on both axes. The four pixels of the box sum to 20 for red
    // and 20 for green, and here a tie goes to the later channel, the reverse of the rule at scale
    // 1.
    AreaSearch::SaveTerrainLayer(bounds, {1.0f, 0, 1.0f}, 8, box, nullptr, layer, 2.0f);
    EXPECT_EQ(layer, 1) << "equal sums: the later channel";
    // One pixel changes, so red becomes 9 + 3 * 5 = 24 and green drops to 3 * 5 = 15.
    box.At(1, 1) = {9, 0, 0, 0};
    AreaSearch::SaveTerrainLayer(bounds, {1.0f, 0, 1.0f}, 8, box, nullptr, layer, 2.0f);
    EXPECT_EQ(layer, 0) << "red 24 against green 15";
}

TEST_F(AreaSearchTest, TheBakeReadsTheBlendMapsThatTheShaderNameCounts) {
    stage::SceneNode* terrain = fx.GetWorld().CreateNode("Terrain");
    terrain->AddComponent<stage::BoxCollider>()->SetSize({4.0f, 1.0f, 2.0f});
    auto control = std::make_shared<stage::PixelImage>(4, 4);
    auto control2 = std::make_shared<stage::PixelImage>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // On the left, green at 1 beats the second map's blue at 0.5, giving layer 1. On the
            // right, alpha at 0.2 loses to that blue, giving 4 + 2 = 6. Without the second map the
            // right half would be layer 3.
            control->SetPixel(x, y, x < 2 ? stage::Colour{0, 1, 0, 0} : stage::Colour{0, 0, 0, 0.2f});
            control2->SetPixel(x, y, {0, 0, 0.5f, 0});
        }
    // The second word of the shader name is read as the layer count. Eight layers bring in
    // _Control2.
    auto material = std::make_shared<stage::Material>("Terrain 8 layers");
    material->SetTexture("_Control", control);
    material->SetTexture("_Control2", control2);
    terrain->AddComponent<stage::SurfaceRenderer>()->SetSharedMaterial(material);
    AreaSearch* s = terrain->AddComponent<AreaSearch>();
    s->TerrainGo = stage::NodeRef(terrain);

    // The argument picks the table to fill: false writes LayerIndex, true writes LayerDatas and
    // leaves LayerIndex empty.
    s->SaveTerrainLayerInfo(false);
    // The bounds run from (-2, -1) to (2, 1): 4 x 2 cells, one pixel column each.
    EXPECT_EQ(s->LayerIndex, (std::vector<std::int32_t>{1, 1, 6, 6, 1, 1, 6, 6}));

    // A name without a second word logs an error, and the bake goes on with four layers. Cell 2
    // then sees only the first map, where alpha wins: layer 3.
    material->SetShader("Terrain");
    stage::LogCapture log;
    s->SaveTerrainLayerInfo(true);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "second word"));
    EXPECT_TRUE(s->LayerIndex.empty());
    ASSERT_EQ(s->LayerDatas.size(), 8u);
    EXPECT_EQ(s->LayerDatas[2].Ids, (std::vector<std::int32_t>{3})) << "four layers: no second map";
}

TEST_F(AreaSearchTest, MarkedAreasTestPointsEvenOddRelativeToTheirParent) {
    const std::vector<stage::Vector2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    struct Case {
        stage::Vector2 p;
        bool inside;
    };
    // The lower edge (z = 0) counts as inside and the upper edge (z = 4) as outside, so two such
    // squares stacked along z do not both claim a point on their shared edge.
    for (const Case& c : {Case{{2, 2}, true}, Case{{2, 0}, true}, Case{{2, 4}, false}, Case{{4.5f, 2}, false},
                          Case{{-0.1f, 2}, false}}) {
        EXPECT_EQ(AreaSearchCollider::ContainsPoint(square, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    // A bow tie crosses itself: between its two triangles lies outside.
    const std::vector<stage::Vector2> bow = {{0, 0}, {4, 4}, {4, 0}, {0, 4}};
    // A line to the right from (0.5, 2) crosses three sides, an odd number, so the point is
    // inside. From (2, 0.5) it crosses two and the point is outside.
    EXPECT_TRUE(AreaSearchCollider::ContainsPoint(bow, {0.5f, 2}));
    EXPECT_FALSE(AreaSearchCollider::ContainsPoint(bow, {2, 0.5f}));

    stage::SceneNode* parent = fx.GetWorld().CreateNode("Areas");
    // Points are taken relative to the parent: world (12, 5, 22) less (10, 0, 20) is (2, 2) in x
    // and z, inside the square, and the height plays no part. World (2, 0, 2) becomes (-8, -18),
    // outside, which gives -1.
    parent->GetPlacement().SetWorldPosition({10, 0, 20});
    AreaSearchCollider* area = fx.GetWorld().CreateNode("Pond", parent)->AddComponent<AreaSearchCollider>();
    area->Points = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}};
    area->LayerIndex = 65;
    EXPECT_EQ(area->GetLayerIndex({12, 5, 22}), 65);
    EXPECT_EQ(area->GetLayerIndex({2, 0, 2}), -1);
}

TEST_F(AreaSearchTest, ASearchWithoutItsTerrainSaysSoWhenCreated) {
    // Opened before the component is added, so that it catches the message whether it comes on
    // adding or in the first step. TerrainGo is left unset on purpose.
    stage::LogCapture log;
    fx.GetWorld().CreateNode("Terrain")->AddComponent<AreaSearch>();
    fx.Step(1);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "未指定地形"));
}

}  // namespace
