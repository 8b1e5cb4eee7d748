// The dungeon map: which piece each border point gets, the collision wall,
// the walkable mask, the map's geometry and centring, and the walkable
// positions it hands out.

#include "DungeonRig.h"

#include "Stage/physics/MeshCollider.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SurfaceRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using mapgentest::DungeonRig;
using Piece = DungeonMap::Piece;

namespace {

// Names come in the order the pieces were placed, which the tests compare as well. An empty entry
// shows as "?" instead of being dereferenced.
std::vector<std::string> PieceNames(const Generator2D& g) {
    std::vector<std::string> out;
    for (const auto& p : g.PlacedTiles) out.push_back(p ? p->Name() : std::string("?"));
    return out;
}

// One occupied cell, (1, 1) of a 3 x 3 grid, at (20, 20) in the world.
class LoneCellTest : public ::testing::Test {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can rely on a map
    // that was built.
    void SetUp() override {
        ASSERT_TRUE(rig.Ready());
        rig.BuildCells({3, 3}, {{1, 1}});
    }

    // GoogleTest creates a new fixture object for each test, so a test may change the rig's
    // configuration without affecting the others.
    DungeonRig rig;
};

}  // namespace

TEST_F(LoneCellTest, GetsEveryWallAndFourCollisionLines) {
    // The eight border points are numbered from the left side over the top to the right and back
    // along the bottom: even numbers are sides, odd ones corners. With no neighbour, each point
    // gets the wall of its own number.
    EXPECT_EQ(PieceNames(*rig.generator),
              (std::vector<std::string>{"WallLeft", "WallLeftUp", "WallUp", "WallUpRight", "WallRight",
                                        "WallRightBottom", "WallBottom", "WallBottomLeft"}));
    // The left side point stands 10 units left of the cell.
    const stage::Vector3 left = rig.generator->PlacedTiles[0]->GetPlacement().WorldPosition();
    EXPECT_EQ(left.x, 10.0f);
    EXPECT_EQ(left.z, 20.0f);
    ASSERT_EQ(rig.map->linePoints.size(), 4u);
    // Lines are stored in this order of directions, which differs from the numbering of the border
    // points.
    const int order[] = {DungeonMap::eMapDirLeft, DungeonMap::eMapDirBottom, DungeonMap::eMapDirUp,
                         DungeonMap::eMapDirRight};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rig.map->linePoints[i].first, order[i]);
        EXPECT_EQ(rig.map->linePoints[i].second.size(), 2u);
    }
    // The left line joins points 7 and 1, moved by WallDecrease in z.
    EXPECT_EQ(rig.map->linePoints[0].second[0], stage::Vector3(10, 0, 6.25f));
    // The corner points stand at z = 10 and z = 30, half a cell of 20 either side of the centre.
    // Both move by -3.75, so the line keeps its length of 20.
    EXPECT_EQ(rig.map->linePoints[0].second[1], stage::Vector3(10, 0, 26.25f));
    EXPECT_EQ(rig.map->BorderLinePoints.size(), 8u);
    // Wall pieces hang in groups by their template names under WallObjs.
    const stage::SceneNode* group = rig.generator->PlacedTiles[2]->Parent();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "TileUp");
}

TEST(DungeonMapTest, CellsSideBySideShareNoPiece) {
    DungeonRig rig;
    ASSERT_TRUE(rig.Ready());
    rig.BuildCells({3, 2}, {{0, 0}, {1, 0}});
    // The left cell's points 3 and 5 (only Right present) get nothing; the
    // right cell's points 1 and 7 (only Left present) get walls 2 and 6.
    EXPECT_EQ(PieceNames(*rig.generator),
              (std::vector<std::string>{"WallLeft", "WallLeftUp", "WallUp", "WallBottom", "WallBottomLeft", "WallUp",
                                        "WallUp", "WallUpRight", "WallRight", "WallRightBottom", "WallBottom",
                                        "WallBottom"}));
    std::set<std::pair<float, float>> spots;
    for (const auto& p : rig.generator->PlacedTiles) {
        // The set compares floats exactly, so it finds pieces placed on the same coordinates, not
        // ones that merely overlap.
        const stage::Vector3 w = p->GetPlacement().WorldPosition();
        EXPECT_TRUE(spots.insert({w.x, w.z}).second) << w.x << "," << w.z;
    }
}

TEST(DungeonMapTest, CornerPointsFollowTheCornerTable) {
    // Rows: first side, diagonal, second side present; columns: points 1, 3, 5, 7.
    const Piece none{};
    const auto W = [](int i) { return Piece{Piece::Wall, i}; };
    const auto C = [](int i) { return Piece{Piece::Corner, i}; };
    // The row number holds three bits: 4 for the first side, 2 for the diagonal, 1 for the second
    // side. A cell whose only neighbour is on its right has, at point 3, just the second side
    // present: row 1, column 1, no piece. At point 1 of that neighbour only the first side is
    // present: row 4, column 0, wall 2.
    const Piece table[8][4] = {
        {W(1), W(3), W(5), W(7)}, {none, none, W(4), W(6)}, {C(3), W(3), C(1), W(7)}, {none, C(2), none, C(0)},
        {W(2), W(4), none, W(0)}, {none, none, none, none}, {C(3), none, C(1), none}, {none, none, none, none},
    };
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            const int point = 2 * column + 1;
            std::array<bool, DungeonMap::eMapDirMax> present{};
            present[static_cast<std::size_t>(point - 1)] = (row & 4) != 0;
            present[static_cast<std::size_t>(point)] = (row & 2) != 0;
            // The modulo matters for point 7 alone, whose second side is point 0, the left one.
            present[static_cast<std::size_t>((point + 1) % 8)] = (row & 1) != 0;
            EXPECT_EQ(DungeonMap::ChoosePiece(point, present), table[row][column]) << "row " << row << " point " << point;
        }
    }
    std::array<bool, DungeonMap::eMapDirMax> present{};
    present[DungeonMap::eMapDirUp] = true;
    // Side points look only at their own neighbour: if it is present there is no piece, otherwise
    // the wall with the side's number.
    EXPECT_EQ(DungeonMap::ChoosePiece(DungeonMap::eMapDirUp, present), none);
    EXPECT_EQ(DungeonMap::ChoosePiece(DungeonMap::eMapDirLeft, present), W(0));
}

TEST_F(LoneCellTest, HasACollisionWallFifteenHighVisibleFromBothSides) {
    const auto& mesh = rig.map->WallMesh;
    ASSERT_TRUE(mesh);
    // Each of the four collision lines gives four vertices and twelve indices, which are two
    // triangles for either face.
    ASSERT_EQ(mesh->VertexCount(), 16u);
    ASSERT_EQ(mesh->Triangles().size(), 48u);
    const auto& v = mesh->Vertices();
    for (std::size_t n = 0; n < 16; n += 4) {
        // In each group of four, the first two vertices are the ends of the line at the bottom and
        // the next two stand above them in the same order.
        EXPECT_EQ(v[n + 2], v[n] + stage::Vector3(0, 15, 0));
        EXPECT_EQ(v[n + 3], v[n + 1] + stage::Vector3(0, 15, 0));
    }
    // The second line's quad, on vertices 4 to 7. The last two triangles repeat the first two with
    // reversed winding, so that neither side is culled.
    EXPECT_EQ(std::vector<int>(mesh->Triangles().begin() + 12, mesh->Triangles().begin() + 24),
              (std::vector<int>{4, 5, 6, 5, 7, 6, 4, 6, 5, 5, 6, 7}));
    stage::SceneNode* wall = rig.map->Wall.Get();
    ASSERT_NE(wall, nullptr);
    // Collider and renderer must hold the same mesh object as WallMesh, since shared pointers
    // compare by address.
    EXPECT_EQ(wall->GetComponent<stage::MeshCollider>()->Mesh(), mesh);
    EXPECT_EQ(wall->GetComponent<stage::SurfaceRenderer>()->Geometry(), mesh);
}

TEST_F(LoneCellTest, PaintsANineteenPixelSquareCentredInTheMask) {
    const auto& mask = rig.map->MaskTexture;
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->Width(), 512);
    EXPECT_EQ(mask->Height(), 512);
    EXPECT_FALSE(mask->HasMipMaps());
    EXPECT_EQ(mask->Wrap(), stage::TextureWrap::Clamp);
    EXPECT_EQ(mask->Filter(), stage::TextureFilter::Bilinear);
    int white = 0;
    // The limits start outside the mask, so the first white pixel replaces all four.
    int minX = 512, maxX = -1, minY = 512, maxY = -1;
    const auto pixels = mask->GetPixels32();
    for (int i = 0; i < 512 * 512; ++i) {
        const stage::Colour32 c = pixels[static_cast<std::size_t>(i)];
        // A pixel is either fully transparent black or opaque white; a blended edge would fail the
        // next check.
        if (c == stage::Colour32{0, 0, 0, 0}) continue;
        EXPECT_EQ(c, (stage::Colour32{255, 255, 255, 255}));
        ++white;
        minX = std::min(minX, i % 512);
        maxX = std::max(maxX, i % 512);
        minY = std::min(minY, i / 512);
        maxY = std::max(maxY, i / 512);
    }
    // A count of 361 inside a box of 19 by 19 pixels means that the square has no holes.
    EXPECT_EQ(white, 19 * 19);
    EXPECT_EQ(maxX - minX, 18);
    EXPECT_EQ(maxY - minY, 18);
    // The bounds run from the origin to the far pieces' edges, 31 units; the
    // cell's centre is 20 units in: (512 - 31) / 2 + 20, truncated.
    EXPECT_EQ(rig.map->MapBound.Size().x, 31.0f);
    EXPECT_EQ(rig.map->MapBound.Size().z, 31.0f);
    // 240.5 + 20 is 260.5, cut to 260. With nine pixels on either side the square covers 251 to
    // 269.
    EXPECT_EQ((minX + maxX) / 2, 260);
    EXPECT_EQ((minY + maxY) / 2, 260);
    stage::SceneNode* plane = rig.map->PlaneMask.Get();
    // The plane's scale is a tenth of the mask's width in pixels.
    EXPECT_EQ(plane->GetPlacement().LocalScale(), stage::Vector3(51.2f, 1, 51.2f));
    EXPECT_EQ(plane->GetComponent<stage::SurfaceRenderer>()->GetMaterial()->MainTexture(), mask);
}

TEST_F(LoneCellTest, ASquarePastTheMaskEdgeGoesOnInTheNextRow) {
    // 24 pixels for a map 31 wide: the square spans columns 7 to 25 and rows
    // 7 to 25 of a 24 x 24 mask. Columns 24 and 25 land on columns 0 and 1
    // of the next row; what falls past the last pixel is dropped.
    rig.map->MapCfgs[0].MaskTextureWidth = 24;
    // The fixture has already generated the map with the default width, so it must be generated
    // again for the new one to take effect.
    rig.map->Generate();
    const auto& mask = rig.map->MaskTexture;
    ASSERT_EQ(mask->Width(), 24);
    const auto white = [&mask](int x, int y) { return mask->GetPixel32(x, y).a == 255; };
    int count = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) count += white(x, y) ? 1 : 0;
    }
    // The centre is (24 - 31) / 2 + 20 = 16.5, cut to 16. Rows 7 to 23 each write 19 pixels, two
    // of them into the row below. For row 23 there is no row below, so those two are lost, as are
    // rows 24 and 25: 323 - 2 = 321.
    EXPECT_EQ(count, 17 * 19 - 2);
    EXPECT_TRUE(white(7, 7));
    EXPECT_TRUE(white(23, 7));
    // The first painted row is 7, so its overflow shows up in row 8 and the start of row 7 stays
    // empty.
    EXPECT_FALSE(white(0, 7));
    EXPECT_TRUE(white(0, 8));
    EXPECT_TRUE(white(1, 8));
    EXPECT_FALSE(white(2, 8));
    EXPECT_TRUE(white(1, 23));
}

TEST(DungeonMapTest, CalcTakesTheGridFromTheWallTemplates) {
    DungeonRig rig;
    ASSERT_TRUE(rig.Ready());
    DungeonMap::MapCfg& cfg = rig.map->MapCfgs.at(0);
    cfg.Calc();
    EXPECT_EQ(cfg.GridMoveDist, 20.0f);
    EXPECT_EQ(cfg.UpDir, stage::Vector3(0, 0, 1));
    EXPECT_EQ(cfg.RightDir, stage::Vector3(1, 0, 0));
    EXPECT_EQ(cfg.Center, stage::Vector3(0, 0.5f, 0));
    // A grid turned by 30 degrees: unit directions, the same cell distance.
    const float c = std::cos(0.5235988f);
    const float s = std::sin(0.5235988f);
    // Turns the templates about the vertical axis and leaves their heights alone. The up direction
    // (0, 0, 1) becomes (s, 0, c) and the right direction (1, 0, 0) becomes (c, 0, -s).
    for (const stage::NodeRef& t : cfg.WallTemplates) {
        const stage::Vector3 p = t->GetPlacement().LocalPosition();
        t->GetPlacement().SetLocalPosition({p.x * c + p.z * s, p.y, p.z * c - p.x * s});
    }
    // Calc reads the template positions when it is called, so moved templates need another call
    // before the configuration matches them.
    cfg.Calc();
    EXPECT_NEAR(cfg.GridMoveDist, 20.0f, 1e-4f);
    EXPECT_NEAR(stage::vec::Magnitude(cfg.UpDir), 1.0f, 1e-6f);
    EXPECT_NEAR(cfg.UpDir.x, s, 1e-6f);
    EXPECT_NEAR(cfg.RightDir.z, -s, 1e-6f);
}

TEST(DungeonMapTest, PiecesSortFromTheBackEdgeToTheFrontAndTheMapIsCentred) {
    DungeonRig rig(3u);
    ASSERT_TRUE(rig.Ready());
    ASSERT_TRUE(rig.map->CreateMap(0, {12, 12}, 10, 0.2f));
    const stage::Bounds bound = rig.map->MapBound;
    for (const auto& p : rig.generator->PlacedTiles) {
        const stage::Vector3 local = p->GetPlacement().LocalPosition();
        EXPECT_GE(local.y, 0.0f);
        EXPECT_LE(local.y, 1.0f);
        // Height falls from 1 at the smallest z of the bounds to 0 at the largest. In bounds from
        // 0 to 31, a piece at z = 20 gets 11 / 31, about 0.35. The comparison is exact, so the map
        // has to evaluate the same expression.
        EXPECT_EQ(local.y, (bound.Max().z - local.z) / bound.Size().z);
    }
    // The shift cancels the centre in x and z only; bounds from 0 to 31 would give -15.5 on both
    // axes.
    EXPECT_EQ(rig.map->MapMovedToCenter, stage::Vector3(-bound.center.x, 0, -bound.center.z));
    const stage::Vector3 at = rig.node->GetPlacement().LocalPosition();
    EXPECT_EQ(at.x, rig.map->MapMovedToCenter.x);
    EXPECT_EQ(at.z, rig.map->MapMovedToCenter.z);
    // The configuration's scale applies to the parent after generation.
    EXPECT_EQ(rig.root->FindChild("MapParent")->GetPlacement().LocalScale(), stage::Vector3(2, 2, 2));
    int w = 0;
    int h = 0;
    rig.map->CalcTerrainSize(w, h, 7.0f);
    // The size counts whole steps of 7 in unscaled map units: an extent of 31 gives 4, and the
    // parent's scale of 2 plays no part.
    EXPECT_EQ(w, static_cast<int>(bound.Size().x / 7.0f));
    EXPECT_EQ(h, static_cast<int>(bound.Size().z / 7.0f));
}

TEST(DungeonMapTest, WalkableTilesComeOnceEachThenFromTheFallbackDraw) {
    DungeonRig rig(4u);
    ASSERT_TRUE(rig.Ready());
    ASSERT_TRUE(rig.map->CreateMap(0, {12, 12}, 10, 0.2f));
    DungeonMap& m = *rig.map;
    const float scale = m.MapCfgs[0].Scale;
    const float jitter = m.MapCfgs[0].GridMoveDist / 7.5f;
    std::vector<int> handed;
    // Exactly as many draws as there are used cells, which empties the list of free tiles.
    for (std::size_t i = 0; i < m.UsedTile.size(); ++i) {
        float x = 0.0f;
        float y = 0.0f;
        int tile = 0;
        ASSERT_TRUE(m.RandomGetWalkableTile(true, x, y, tile));
        handed.push_back(tile);
        float cx = 0.0f;
        float cz = 0.0f;
        // A tile number here is five times the cell index, and the grid is 12 wide. Tile 185 is
        // cell 37, so column 1 and row 3.
        m.TransPosToWorldPos(static_cast<float>(tile / 5 % 12), static_cast<float>(tile / 5 / 12), cx, cz);
        // The returned position is scaled and centred. Undoing the scale first and the shift
        // second leaves the cell's own coordinates plus the random offset; the factor 1.0001
        // allows for float rounding.
        EXPECT_LE(std::fabs(x / scale - m.MapMovedToCenter.x - cx), jitter * 1.0001f);
        EXPECT_LE(std::fabs(y / scale - m.MapMovedToCenter.z - cz), jitter * 1.0001f);
    }
    std::vector<int> expected;
    for (const int cell : m.UsedTile) expected.push_back(5 * cell);
    std::sort(handed.begin(), handed.end());
    // Only the drawn tiles were sorted, so this also requires UsedTile to be in ascending order.
    EXPECT_EQ(handed, expected);
    EXPECT_TRUE(m.CanUseTiles.empty());
    std::map<int, int> next;
    for (int i = 0; i < 40; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        int tile = 0;
        ASSERT_TRUE(m.RandomGetWalkableTile(true, x, y, tile));
        const int cell = tile / 100000;
        EXPECT_NE(std::find(m.UsedTile.begin(), m.UsedTile.end(), cell), m.UsedTile.end());
        // Once the list is empty, the number is the cell index times 100000 plus a count kept per
        // cell from 0. The third such draw on cell 37 gives 3700002.
        EXPECT_EQ(tile % 100000, next[cell]++);
    }
}

TEST_F(LoneCellTest, WithoutAWalkableNeighbourTheFallbackDrawStaysOnTheCell) {
    DungeonMap& m = *rig.map;
    float x = 0.0f;
    float y = 0.0f;
    int tile = 0;
    ASSERT_TRUE(m.RandomGetWalkableTile(true, x, y, tile));
    // Cell (1, 1) in a grid 3 wide has index 4. This first draw uses up the only free tile, so
    // every later one takes the fallback.
    EXPECT_EQ(tile, 5 * 4);
    const float jitter = m.MapCfgs[0].GridMoveDist / 7.5f;
    for (int draw = 0; draw < 20; ++draw) {
        ASSERT_TRUE(m.RandomGetWalkableTile(true, x, y, tile));
        EXPECT_EQ(tile, 4 * 100000 + draw);
        // Cell (1, 1) stands at (20, 20) before centring.
        EXPECT_LE(std::fabs(x / m.MapCfgs[0].Scale - m.MapMovedToCenter.x - 20.0f), jitter * 1.0001f);
        EXPECT_LE(std::fabs(y / m.MapCfgs[0].Scale - m.MapMovedToCenter.z - 20.0f), jitter * 1.0001f);
    }
}

TEST_F(LoneCellTest, BorderPointsStepAlongEachPlacedSide) {
    // Each of the four sides is 20 long: a longer step gives its two ends.
    const auto ends = rig.map->GetBorderPoints(30.0f);
    ASSERT_EQ(ends.size(), 8u);
    EXPECT_EQ(ends[0], rig.map->BorderLinePoints[0]);
    EXPECT_EQ(ends[1], rig.map->BorderLinePoints[1]);
    const auto steps = rig.map->GetBorderPoints(6.0f);
    // Each side gives its start, the points at 6 and 12, and its end at 20, four for each of four
    // sides. The point at 18 is not among them.
    ASSERT_EQ(steps.size(), 16u);
    const stage::Vector3 a = rig.map->BorderLinePoints[0];
    EXPECT_EQ(steps[1], a + stage::Vector3(0, 0, 6));
    EXPECT_EQ(steps[2], a + stage::Vector3(0, 0, 12));
    EXPECT_EQ(steps[3], rig.map->BorderLinePoints[1]);
}
