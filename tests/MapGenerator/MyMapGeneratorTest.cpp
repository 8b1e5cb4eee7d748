// The map-generation test button and its two mesh helpers.

#include <gtest/gtest.h>

#include "MapGenerator/MapGenerator.h"
#include "MapGenerator/MeshData.h"
#include "MapGenerator/MyMapGenerator.h"
#include "Stage/core/LogSink.h"
#include "Stage/debugview/ImmediatePanel.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Utilites/Config/DeveloperTools.h"

namespace {

using stage::Vector3;

// The developer settings are shared by the process, so each test puts them back; otherwise a
// lowered attempt limit would carry over into later tests.
class MyMapGeneratorTest : public ::testing::Test {
protected:
    void TearDown() override { DeveloperTools::ResetToDefaults(); }
    stage::WorldFixture fx;
};

TEST_F(MyMapGeneratorTest, GenMapSetsTheGeneratorsSizeAndGenerates) {
    auto& panel = stage::ImmediatePanel::GetInstance();
    panel.SetOn(true);
    stage::SceneNode* node = fx.MakeNode("tool");
    auto* tool = node->AddComponent<MyMapGenerator>();
    tool->width = 30;
    tool->height = 24;
    tool->squareSize = 2.0f;
    // The panel knows a button only after a step has drawn it, so this must come before Find.
    fx.Step();
    const stage::GuiControl* button = panel.Find(stage::GuiControlKind::Button, "GenMap");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect, (stage::Rect{0, 0, 100, 100}));

    // Without a generator on the node the button does nothing.
    panel.Press("GenMap");
    // A press takes effect in the next step, when the button is drawn again.
    fx.Step();
    // The press was seen even though no generator was there to act on it, so the missing component
    // is what stopped the work.
    EXPECT_TRUE(panel.Find(stage::GuiControlKind::Button, "GenMap")->pressed);

    auto* generator = node->AddComponent<MapGenerator>();
    // A fixed text seed makes the cave the same in each run, so the check for rooms below cannot
    // fail by chance.
    generator->useRandomSeed = false;
    generator->seed = "cave";
    panel.Press("GenMap");
    fx.Step();
    EXPECT_EQ(generator->width, 30);
    EXPECT_EQ(generator->height, 24);
    EXPECT_EQ(generator->SquareSize, 2.0f);
    EXPECT_EQ(generator->borderSize, 4);
    EXPECT_EQ(generator->WalkableGridExpandWidth, 2);
    // Dimension 0 is the width and dimension 1 the height; the unequal sizes 30 and 24 would
    // reveal a swap.
    EXPECT_EQ(generator->map.GetLength(0), 30);
    EXPECT_EQ(generator->map.GetLength(1), 24);
    EXPECT_FALSE(generator->Rooms().empty());
}

TEST_F(MyMapGeneratorTest, AGeneratorThatAlwaysFailsIsGivenUpWithOneLine) {
    stage::SceneNode* node = fx.MakeNode("tool");
    auto* tool = node->AddComponent<MyMapGenerator>();
    auto* generator = node->AddComponent<MapGenerator>();
    generator->randomFillPercent = 100;  // all wall: no room, every attempt fails
    std::vector<std::uint32_t> seeds;
    // Replaces the generator's random source and notes the seed of each attempt, so the list
    // length is the number of attempts. It refers to the local list, which must outlive the calls
    // below.
    generator->m_fillSource = [&seeds](std::uint32_t seed) {
        seeds.push_back(seed);
        return std::make_unique<stage::ChanceSource>(seed);
    };
    {
        stage::LogCapture log;
        tool->GenerateMap();
        EXPECT_EQ(seeds.size(), 100u);
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "100 attempts"));
    }
    EXPECT_NE(seeds[0], seeds[1]) << "each attempt has a seed of its own";
    // The limit is read when GenerateMap runs, so the change works on a tool that already exists.
    DeveloperTools::SetMapGenAttempts(3);
    seeds.clear();
    tool->GenerateMap();
    EXPECT_EQ(seeds.size(), 3u);
}

TEST(MyMapGeneratorMesh, EveryTileIsFlatAtTheHeightOfItsCell) {
    Array2D<float> heights(3, 3);  // [column, row]
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) heights.At(c, r) = static_cast<float>(10 * c + r);
    const auto mesh = MyMapGenerator::GenerateTerrainMesh(heights, 1.0f);
    // Three points a side make 2 x 2 tiles; with 4 vertices and 6 indices each, that is 16 and 24.
    ASSERT_EQ(mesh->vertices.size(), 16u);
    ASSERT_EQ(mesh->triangles.size(), 24u);
    EXPECT_EQ(mesh->triangleIndex, 24);
    EXPECT_EQ(mesh->m_iGridRows, 3);
    EXPECT_EQ(mesh->m_iGridCols, 3);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            // Tiles are stored row by row and share no vertices, which is what lets neighbours
            // have different heights. The tile at column 1, row 1 starts at vertex 12 and index
            // 18.
            const int v = 4 * (2 * r + c);
            const int t = 6 * (2 * r + c);
            const std::vector<int> expected{v, v + 3, v + 2, v, v + 1, v + 3};
            EXPECT_EQ(std::vector<int>(mesh->triangles.begin() + t, mesh->triangles.begin() + t + 6), expected);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh->vertices[v + k].y, heights.At(c, r)) << c << "," << r;
            EXPECT_EQ(mesh->vertices[v], (Vector3{-1.0f + c, heights.At(c, r), 1.0f - r}));
            // Corner 3 lies diagonally across from corner 0, one square further in x and one lower
            // in z. The mesh is centred, so the first tile runs from x = -1 to 0.
            EXPECT_EQ(mesh->vertices[v + 3], (Vector3{c + 0.0f, heights.At(c, r), 0.0f - r}));
        }
    }
}

TEST(MyMapGeneratorMesh, OffsetsUseRealDivisionAndThinMapsGiveEmptyMeshes) {
    Array2D<float> square(4, 4);
    const auto mesh = MyMapGenerator::GenerateTerrainMesh(square, 1.0f);
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const Vector3& p : mesh->vertices) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // Four points span three squares, and half of 3 is 1.5. Whole-number division would give 1 and
    // push the mesh off centre.
    EXPECT_EQ(minX, -1.5f);
    EXPECT_EQ(maxX, 1.5f);
    EXPECT_EQ(minZ, -1.5f);
    EXPECT_EQ(maxZ, 1.5f);

    // A single column or row has no tile between points, so the mesh is empty, yet it still
    // carries its grid size and square size.
    for (const auto& [cols, rows] : {std::pair{1, 5}, std::pair{5, 1}}) {
        const auto thin = MyMapGenerator::GenerateTerrainMesh(Array2D<float>(cols, rows), 0.5f);
        EXPECT_TRUE(thin->vertices.empty());
        EXPECT_TRUE(thin->triangles.empty());
        EXPECT_EQ(thin->m_iGridCols, cols);
        EXPECT_EQ(thin->m_iGridRows, rows);
        EXPECT_EQ(thin->m_fSquareSize, 0.5f);
    }
}

TEST(MyMapGeneratorMesh, TestFillsOneQuadAndLeavesTheRest) {
    MeshData data(3, 3);
    // Marker values in fields that the helper must leave alone; they are checked again at the end.
    data.uvs[1][0] = {7, 7};
    data.triangleIndex = 5;
    data.SetGridInfo(3, 3, 2.0f);
    MyMapGenerator::Test(data);
    // The whole list is compared, so the 16 vertices of a 3 x 3 grid are replaced by these four
    // and not just overwritten at the front.
    EXPECT_EQ(data.vertices, (std::vector<Vector3>{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {100, 100, 0}}));
    EXPECT_EQ(data.triangles, (std::vector<std::int32_t>{0, 2, 1, 2, 3, 1}));
    EXPECT_EQ(data.uvs[0], (std::vector<stage::Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    // The second coordinate set keeps its full length, 4 for each of the 2 x 2 tiles, so it no
    // longer matches the four vertices.
    EXPECT_EQ(data.uvs[1].size(), 16u);
    EXPECT_EQ(data.uvs[1][0], (stage::Vector2{7, 7}));
    EXPECT_EQ(data.triangleIndex, 5);
    EXPECT_EQ(data.m_fSquareSize, 2.0f);
}

}  // namespace
