// Marching squares, outlines, walls and the ground of a cave.

#include "CaveTestSupport.h"

#include "MapGenerator/Noise.h"
#include "MapGenerator/TilesDetail.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/EdgeCollider2D.h"
#include "tests/TestPaths.h"

#include <sstream>

namespace {

using cavetest::CaveTest;
using cavetest::Grid;

// A bordered grid: the map cells of the rows inside a band of 1001.
Array2D<std::int32_t> Bordered(const std::vector<std::string>& rows, int border) {
    const Array2D<std::int32_t> inner = Grid(rows);
    Array2D<std::int32_t> g(inner.GetLength(0) + 2 * border, inner.GetLength(1) + 2 * border);
    // The whole grid is filled with the band value and the inner cells are then written over it.
    // Row strings run along x and their characters along y, so inner cell (x, y) ends up at (x +
    // border, y + border).
    for (auto& c : g.Data()) c = MeshGenerator::eMapBoarderExpand;
    for (int x = 0; x < inner.GetLength(0); ++x) {
        for (int y = 0; y < inner.GetLength(1); ++y) g.At(x + border, y + border) = inner.At(x, y);
    }
    return g;
}

TEST_F(CaveTest, ConfigurationBitsAndThePointTable) {
    // One square per corner pattern: TL 8, TR 4, BR 2, BL 1 when floor.
    struct Case {
        std::string rows[2];  // x = 0 then x = 1, each (y = 0, y = 1)
        int configuration;
        std::size_t triangles;
    };
    // The strings are columns of the map: {"01", "11"} has its 0 at x = 0, y = 0, the bottom-left
    // corner, which gives 1. One floor corner makes a single triangle and four corners make two.
    // Two opposite corners are joined through the middle into a six-sided shape, which takes four
    // triangles.
    const Case cases[] = {
        {{"11", "11"}, 0, 0}, {{"01", "11"}, 1, 1},  {{"11", "01"}, 2, 1},  {{"11", "10"}, 4, 1},
        {{"10", "11"}, 8, 1}, {{"00", "00"}, 15, 2}, {{"10", "01"}, 10, 4}, {{"01", "10"}, 5, 4},
    };
    for (const Case& c : cases) {
        // A new generator for each case, since triangles gather in it from one square to the next.
        MeshGenerator m;
        MeshGenerator::SquareGrid grid(Grid({c.rows[0], c.rows[1]}), 1.0f);
        EXPECT_EQ(grid.squares.At(0, 0).configuration, c.configuration);
        m.TriangulateSquare(grid.squares.At(0, 0));
        EXPECT_EQ(m.triangles.size(), 3 * c.triangles) << c.configuration;
    }
    // A single corner of value 2 makes the whole square 1001, whatever the other three corners
    // are.
    MeshGenerator::SquareGrid border(Grid({"02", "00"}), 1.0f);
    EXPECT_EQ(border.squares.At(0, 0).configuration, 1001);
}

TEST_F(CaveTest, AFloorCellInWallsGivesFourSquaresAndOneOutline) {
    MapGenerator& g = MakeGenerator();
    (void)g;
    mesh->GenerateMesh(nullptr, 0, Bordered({"111", "101", "111"}, 1), 2.0f, 1, nullptr, nullptr, nullptr);
    const Array2D<std::int32_t>& c = mesh->tileConfiguration;
    EXPECT_EQ(c.At(1, 1), 4);
    EXPECT_EQ(c.At(1, 2), 2);
    EXPECT_EQ(c.At(2, 1), 8);
    EXPECT_EQ(c.At(2, 2), 1);
    // Four squares with one floor corner each make one triangle apiece, 4 * 3 = 12 indexes. They
    // share their corner points, or there would be 12 vertices instead of 5.
    EXPECT_EQ(mesh->triangles.size(), 12u);
    EXPECT_EQ(mesh->vertices.size(), 5u) << "the cell's node and four shared edge midpoints";
    ASSERT_EQ(mesh->AllOutlines.size(), 1u);
    const auto& outline = mesh->AllOutlines[0];
    ASSERT_EQ(outline.size(), 5u);
    // An outline is closed by repeating its first vertex, so four distinct points take five
    // entries and give four lines.
    EXPECT_EQ(outline.front(), outline.back());
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const stage::Vector3 p = mesh->vertices[outline[i]];
        // The cell is centred on the origin and its side is 2, so each midpoint lies 1 away along
        // exactly one axis.
        EXPECT_FLOAT_EQ(std::abs(p.x) + std::abs(p.z), 1.0f) << "a midpoint of the cell's edges";
    }
    // Walls: 4 lines, 4 quads of 4 vertices, 4 triangles each, 5 units down.
    EXPECT_EQ(mesh->GetSimpledWallLines().size(), 4u);
    const auto& wall = mesh->walls->Geometry();
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->VertexCount(), 16u);
    EXPECT_EQ(wall->Triangles().size(), 4u * 4u * 3u);
    EXPECT_FLOAT_EQ(wall->Vertices()[2].y, -5.0f);
    EXPECT_EQ(wallCollider->Mesh(), wall);
    // The outline search goes by the triangles around each vertex, so no vertex may be without
    // one.
    for (const auto& list : mesh->triangleDictionary) EXPECT_FALSE(list.empty());
}

TEST_F(CaveTest, AStraightWallSimplifiesToOneLine) {
    MakeGenerator();
    // A floor band of 4 x 2 cells: its long sides are straight.
    mesh->GenerateMesh(nullptr, 0, Bordered({"1111", "1001", "1001", "1001", "1001", "1111"}, 1), 1.0f, 1, nullptr,
                       nullptr, nullptr);
    ASSERT_EQ(mesh->outlines.size(), 1u);
    const auto& all = mesh->AllOutlines[0];
    const auto& simple = mesh->outlines[0];
    // Points along a straight run are dropped from outlines only. AllOutlines keeps them all, and
    // the full wall lines are still counted from it.
    EXPECT_LT(simple.size(), all.size());
    EXPECT_EQ(simple.front(), all.front());
    EXPECT_EQ(simple.back(), all.back()) << "the closing repeat stays";
    EXPECT_EQ(mesh->GetAllWallLines().size(), all.size() - 1);
}

TEST_F(CaveTest, TwoDimensionalModeReplacesEdgeColliders) {
    MakeGenerator();
    mesh->is2D = true;
    const Array2D<std::int32_t> grid = Bordered({"111", "101", "111"}, 1);
    mesh->GenerateMesh(nullptr, 0, grid, 1.0f, 1, nullptr, nullptr, nullptr);
    // Destroying is deferred until the flush. Without the one after the second build, the first
    // build's collider would still be on the node and two would be found.
    stage::World::GetInstance().FlushDestroys();
    mesh->GenerateMesh(nullptr, 0, grid, 1.0f, 1, nullptr, nullptr, nullptr);
    stage::World::GetInstance().FlushDestroys();
    const auto edges = static_cast<stage::NodeComponent*>(mesh)->Node()->GetComponents<stage::EdgeCollider2D>();
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_EQ(edges[0]->points.size(), 5u);
}

TEST_F(CaveTest, ADungeonLeavesTheWallsInactiveAndTheirLines) {
    MakeGenerator();
    mesh->GenerateMesh(nullptr, 0, Bordered({"111", "101", "111"}, 1), 1.0f, 1, nullptr, nullptr, nullptr);
    AutoSceneCfgInfo dungeon;
    dungeon.Is2DDungeon = true;
    // The second map is all floor and has no outline of its own. The four wall lines still counted
    // below come from the first build, which shows that a dungeon build does not clear them.
    mesh->GenerateMesh(&dungeon, 0, Bordered({"000", "000", "000"}, 1), 1.0f, 1, nullptr, nullptr, nullptr);
    EXPECT_FALSE(mesh->walls->Node()->ActiveSelf());
    EXPECT_EQ(mesh->GetAllWallLines().size(), 4u);
}

TEST_F(CaveTest, TheExpansionLeavesOutTheSquaresOwnRowAndColumn) {
    MakeGenerator();
    // 8 x 8 walls with one floor cell in a band of 1: nine squares a side,
    // and with a border of 4 only square (4, 4) (configuration 4) expands.
    std::vector<std::string> rows(8, std::string(8, '1'));
    // Cell (4, 4) moves to (5, 5) inside the band, so the squares touching it are (4, 4), (4, 5),
    // (5, 4) and (5, 5). The first has the floor at its top-right, configuration 4.
    rows[4][4] = '0';
    mesh->GenerateMesh(nullptr, 2, Bordered(rows, 1), 1.0f, 4, nullptr, nullptr, nullptr);
    const Array2D<std::int32_t>& c = mesh->tileConfiguration;
    EXPECT_EQ(c.At(4, 4), 4);
    EXPECT_EQ(c.At(3, 3), 1000);
    EXPECT_EQ(c.At(2, 6), 1000);
    EXPECT_EQ(c.At(6, 5), 1000);
    EXPECT_EQ(c.At(4, 2), 0) << "the square's own column";
    EXPECT_EQ(c.At(2, 4), 0) << "the square's own row";
    EXPECT_EQ(c.At(0, 0), 0) << "a border square no expansion reached";
    int nonZero = 0;
    for (int v : c.Data()) nonZero += v != 0;
    EXPECT_EQ(mesh->iWillToTriangelSqure, nonZero);
    // An expansion of 2 covers squares 2 to 6 each way. Without row 4 and column 4 that leaves 4 x
    // 4 = 16, and (5, 5) among them is meshed already and keeps its configuration. So 15 become
    // 1000, and 4 + 15 = 19 squares get tiles.
    EXPECT_EQ(nonZero, 4 + 15) << "four meshed squares and the ring of 16, one of them meshed";
    EXPECT_EQ(mesh->meshdata->TileCount(), 4 * nonZero);
}

TEST_F(CaveTest, OutlinesMatchSkimage) {
    // The Debian package serves the system's python3, which may not be the
    // one the build found.
    std::string python;
    for (const std::string& candidate : {std::string(TERVALO_PYTHON), std::string("/usr/bin/python3")}) {
        // Importing the module is the test for each interpreter, and the first that manages it is
        // used for the comparison. With none, the test is skipped and does not fail.
        if (python.empty() && std::system((candidate + " -c 'import skimage' 2>/dev/null").c_str()) == 0) python = candidate;
    }
    if (python.empty()) GTEST_SKIP() << "python3-skimage is not installed";
    const std::vector<std::string> rows = {
        "1111111111", "1000110011", "1000100001", "1101111101", "1111000001",
        "1000011101", "1011010101", "1000010001", "1111111111",
    };
    MakeGenerator();
    // The plain outlines are wanted here, each midpoint included, so that they can be compared
    // with the contours point by point.
    mesh->bSimpleWallMesh = false;
    mesh->GenerateMesh(nullptr, 0, Bordered(rows, 1), 3.0f, 1, nullptr, nullptr, nullptr);
    // Several outlines are needed, so that pillars inside the cave are compared as well as its
    // outer wall.
    ASSERT_GT(mesh->AllOutlines.size(), 2u);
    std::ostringstream in;
    in << "{\"size\": 3, \"rows\": [";
    // The rows go out without the band that the generator was given, so the script has to allow
    // for it when it places the contours.
    for (std::size_t i = 0; i < rows.size(); ++i) in << (i ? "," : "") << "\"" << rows[i] << "\"";
    in << "], \"outlines\": [";
    for (std::size_t o = 0; o < mesh->AllOutlines.size(); ++o) {
        in << (o ? "," : "") << "[";
        const auto& outline = mesh->AllOutlines[o];
        for (std::size_t k = 0; k < outline.size(); ++k) {
            // The outlines lie flat, so x and z are enough.
            const stage::Vector3 p = mesh->vertices[outline[k]];
            in << (k ? "," : "") << "[" << p.x << "," << p.z << "]";
        }
        in << "]";
    }
    in << "]}";
    EXPECT_EQ(cavetest::RunPython("cave_contours.py", in.str(), python), "ok\n");
}

}  // namespace
