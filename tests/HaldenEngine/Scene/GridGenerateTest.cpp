// The walkable-ground scan: grid and table sizes, the ground probe over
// stacked floors and unwalkable layers, connections and the edge pass, the
// vertex heights and the inspection mesh.

#include "HaldenEngine/Scene/GridGenerate.h"
#include "HaldenEngine/Scene/GroundProbe.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Runs the ground scan and the ground probe against box colliders placed in a fixture world. Most
// tests lay floors with Floor, call GridGenerate::Scan to fill blocks and heights, and read the
// outcome from those vectors or, through At, from the static node table. The grid keeps its
// settings and nodes in statics, so they are reset before and after each test; otherwise a changed
// climb limit would reach the next one.
class GridGenerateTest : public ::testing::Test {
protected:
    void SetUp() override { GridGenerate::ResetStatics(); }
    void TearDown() override { GridGenerate::ResetStatics(); }

    // A box from (x0, z0) to (x1, z1) whose top is at `top`, 1 unit thick.
    stage::SceneNode* Floor(float x0, float z0, float x1, float z1, float top, int layer = 30,
                            const std::string& name = "Floor") {
        stage::SceneNode* node = fx.GetWorld().CreateNode(name);
        node->SetLayer(layer);
        // The box is centred on its position, so the centre lies half a unit under the top: a top
        // of 1.5 puts it at 1.0 and the box spans 0.5 to 1.5.
        node->GetPlacement().SetWorldPosition({(x0 + x1) / 2, top - 0.5f, (z0 + z1) / 2});
        node->AddComponent<stage::BoxCollider>()->SetSize({x1 - x0, 1.0f, z1 - z0});
        return node;
    }

    static const GridNode& At(int x, int y) {
        // Nodes are stored row by row, so this needs a finished Scan and an x below Width(): in a
        // grid 8 wide, (8, 2) would give index 24, which is node (0, 3).
        return GridGenerate::nodes()[static_cast<std::size_t>(x + y * GridGenerate::Width())];
    }

    stage::WorldFixture fx;
    std::vector<std::uint8_t> blocks;
    std::vector<float> heights;
};

TEST_F(GridGenerateTest, TheTablesFollowTheNodeSize) {
    Floor(-1, -1, 11, 11, 0.0f);
    GridGenerate::Scan(10, 10, 0.5f, blocks, heights);
    EXPECT_EQ(GridGenerate::Width(), 20);
    EXPECT_EQ(GridGenerate::Depth(), 20);
    EXPECT_EQ(blocks.size(), 400u);
    // Heights belong to vertices one unit apart with both ends counted, whatever the node size: 11
    // x 11 = 121 here, and 11 x 7 = 77 in the scan below.
    EXPECT_EQ(heights.size(), 121u);
    EXPECT_EQ(blocks[5 + 5 * 20], 0) << "inside: walkable";
    EXPECT_EQ(blocks[5], 1) << "the bottom row lacks its connections toward the outside";

    // The same vectors are passed again, so the scan has to replace the 400 and 121 entries of the
    // first run, not add to them.
    GridGenerate::Scan(10, 6, 1.5f, blocks, heights);
    EXPECT_EQ(blocks, std::vector<std::uint8_t>(24, 1)) << "trunc(10 / 1.5) x trunc(6 / 1.5) nodes, all blocked";
    ASSERT_EQ(heights.size(), 77u);
    for (float h : heights) EXPECT_TRUE(std::isinf(h) && h < 0);
}

TEST_F(GridGenerateTest, AWideGridIsScannedAfterTheError) {
    Floor(-1, -1, 1030, 2, 0.0f);
    stage::LogCapture log;
    // One node over the limit: the error is only a report, and all 1025 nodes are still made.
    GridGenerate::Scan(1025, 1, 1.0f, blocks, heights);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "One of the grid's sides is longer than 1024 nodes"));
    EXPECT_EQ(GridGenerate::nodes().size(), 1025u);
    EXPECT_EQ(GridGenerate::nodes()[7].type, eGT_block) << "probed (then blocked by the edge pass: one row)";
}

TEST_F(GridGenerateTest, TheEdgePassSparesTheBorderLayerAndNavigationGround) {
    struct Case {
        int layer;
        const char* tag;
        eGridType edge;
    };
    for (const Case& c : {Case{30, "", eGT_block}, Case{14, "", eGT_walkable}, Case{30, "CanWalkingNav", eGT_walkable}}) {
        // The floor reaches one unit past the 8 x 8 grid on each side, so border nodes do have
        // ground and a blocked one owes it to the edge pass.
        stage::SceneNode* ground = Floor(-1, -1, 9, 9, 0.0f, c.layer);
        ground->SetTag(c.tag);
        GridGenerate::Scan(8, 8, 1.0f, blocks, heights);
        EXPECT_EQ(At(3, 0).type, c.edge) << c.layer << " " << c.tag;
        EXPECT_EQ(At(3, 7).type, c.edge) << "the top row";
        EXPECT_EQ(At(3, 3).type, eGT_walkable);
        // Row ends are not tested: the left column reaches the row below.
        EXPECT_EQ(At(0, 3).type, eGT_walkable);
        // Every case lays its floor in the same place; one left standing would be probed together
        // with the next and mix their layers and tags.
        fx.GetWorld().DestroyImmediate(ground);
    }
}

TEST_F(GridGenerateTest, TheProbeClimbsStackedFloorsUnderTheCollisionHeight) {
    GroundProbe probe;
    Floor(0, 0, 4, 4, 0.0f);
    stage::SceneNode* upper = Floor(0, 0, 4, 4, 1.5f);
    EXPECT_FLOAT_EQ(probe.Check({2, 0, 2}).point.y, 1.5f) << "1.5 of room above the lower floor is too little";
    // Room is counted from top to top: the upper box now spans 1.5 to 2.5, so its top is 2.5 above
    // the lower floor although the gap under it is 1.5.
    upper->GetPlacement().SetWorldPosition({2, 2.5f - 0.5f, 2});
    GroundProbe::Result r = probe.Check({2, 0, 2});
    EXPECT_FLOAT_EQ(r.point.y, 0.0f) << "2.5 of room";
    EXPECT_TRUE(r.walkable);

    stage::SceneNode* water = Floor(5, 0, 8, 4, 0.2f, GroundProbe::kNotWalkableLayer);
    r = probe.Check({6, 0, 2});
    EXPECT_FALSE(r.walkable);
    // A hit is reported for unwalkable ground as well, which is how a caller tells it from a place
    // with no ground at all, where walkable is false too.
    ASSERT_TRUE(r.hit.has_value());
    EXPECT_EQ(r.hit->node, water);
    r = probe.Check({20, 0, 20});
    EXPECT_FALSE(r.walkable);
    EXPECT_FALSE(r.hit.has_value());
    EXPECT_EQ(r.point, stage::Vector3(20, 0, 20)) << "nothing hit: the point itself";
}

TEST_F(GridGenerateTest, TheClimbLimitCutsConnectionsUnlessItIsZero) {
    Floor(-1, -1, 3, 9, 0.0f);
    Floor(3, -1, 9, 9, 1.0f, 30, "Step");
    GridGenerate::Scan(8, 8, 1.0f, blocks, heights);
    // Column 2 is the last on the low floor and column 3 the first on the step, so direction 1 is
    // the one that climbs, while direction 0 stays level.
    EXPECT_FALSE(At(2, 3).GetConnection(1)) << "a step of 1.0 is above 0.6";
    EXPECT_TRUE(At(2, 3).GetConnection(0));
    // Zero turns the limit off instead of forbidding every climb. Connections are worked out
    // during a scan, so the new setting needs another one.
    GridGenerate::settings.maxClimb = 0.0f;
    GridGenerate::Scan(8, 8, 1.0f, blocks, heights);
    EXPECT_TRUE(At(2, 3).GetConnection(1));
}

TEST_F(GridGenerateTest, LeftEdgeVerticesAlsoAverageTheRowBelowsLastNodes) {
    // Width 5 at node size 0.5: ten nodes a row, the last column on a step
    // of height 2.
    Floor(-1, -1, 4.5f, 6, 0.0f);
    Floor(4.5f, -1, 6, 6, 2.0f, 30, "Step");
    GridGenerate::Scan(5, 5, 0.5f, blocks, heights);
    // A row has 6 vertices for 10 nodes. Vertex (l, m) averages nodes 2l - 1 and 2l of rows 2m - 1
    // and 2m, found by flat index: for (0, 1) the column -1 gives -1 + 10 = 9 and -1 + 20 = 19,
    // the last nodes of rows 0 and 1, so the mean is (0 + 0 + 2 + 2) / 4 = 1.
    const auto vertex = [&](int l, int m) { return heights[static_cast<std::size_t>(l + 6 * m)]; };
    EXPECT_FLOAT_EQ(vertex(0, 0), 0.0f) << "node (0, 0) alone";
    EXPECT_FLOAT_EQ(vertex(0, 1), 1.0f) << "nodes (0, 1), (0, 2) and the step's (9, 0), (9, 1)";
    EXPECT_FLOAT_EQ(vertex(2, 2), 0.0f);
    EXPECT_FLOAT_EQ(vertex(5, 2), 1.0f) << "(9, 3), (9, 4) on the step, (10, 3) and (10, 4) wrap to column 0";
}

TEST_F(GridGenerateTest, TheInspectionMeshComesInChunksOf512Nodes) {
    Floor(-1, -1, 40, 40, 0.0f);
    GridGenerate::Scan(34, 34, 1.0f, blocks, heights);  // 1,156 nodes
    stage::LogCapture log;
    GridGenerate::GenGizmos(stage::Colour{0, 1, 0, 1}, stage::Colour{1, 0, 0, 1}, stage::Colour{0, 0, 1, 1});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "LorvikVertex.mat load failed"));
    stage::SceneNode* root = fx.GetWorld().Find("LorvikGrid");
    ASSERT_NE(root, nullptr);
    const auto chunks = root->GetComponentsInChildren<stage::SurfaceRenderer>();
    // 1,156 nodes split into 512 + 512 + 132, so the last chunk is a partial one.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0]->Geometry()->VertexCount(), 512u * 4);
    EXPECT_EQ(chunks[2]->Geometry()->VertexCount(), 132u * 4);
    EXPECT_EQ(chunks[0]->Geometry()->Triangles().size(), 512u * 6);
    EXPECT_EQ(chunks[0]->Geometry()->Colours()[0], (stage::Colour{1, 0, 0, 1})) << "node (0, 0): blocked";
    // Node (6, 1) has index 6 + 34 = 40, and with four vertices a node its colours start at 160.
    // Walkable nodes take the first colour passed to GenGizmos, blocked ones the second.
    EXPECT_EQ(chunks[0]->Geometry()->Colours()[4 * 40], (stage::Colour{0, 1, 0, 1})) << "node (6, 1): walkable";
    EXPECT_EQ(chunks[0]->Geometry()->Vertices()[0], GridGenerate::nodes()[0].position + stage::Vector3(-0.25f));
}

}  // namespace
