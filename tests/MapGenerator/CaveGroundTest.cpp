// Ground tiles, their walkable indexes, the painted layers and the whole
// build: determinism, rebuilding and the mended faults.

#include "CaveTestSupport.h"

#include "MapGenerator/TileMeshData.h"
#include "Stage/core/LogSink.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using cavetest::CaveTest;
using cavetest::Grid;

// Builds the smallest map with one big tile per repeat: 2 x 2 squares of side 2, all floor. Tile k
// sits at small (k % 2, 1 - k / 2), so k = 0 is top-left (0, 1), 1 top-right (1, 1), 2 bottom-left
// (0, 0) and 3 bottom-right (1, 0). Each tile owns four vertices, so tile k starts at vertex 4 *
// k. Tests rely on this order when they index m_tileInfos or vertices directly.
std::shared_ptr<TileMeshData> OneBigTile(const std::array<bool, 4>& walkable, int repeat = 1) {
    Array2D<std::int32_t> configuration(2, 2);
    for (auto& c : configuration.Data()) c = 15;
    auto data = std::make_shared<TileMeshData>(4 * repeat, configuration, 2.0f, 3);
    for (int r = 0; r < repeat; ++r) {
        for (int k = 0; k < 4; ++k) {
            data->UpdateTileInfo(4 * r + k, 16 * r + 4 * k, 0, 0, {}, walkable[k], k % 2, 1 - k / 2);
        }
    }
    return data;
}

TEST_F(CaveTest, WalkableBigTilesNeedAllFourSmallTiles) {
    // The false entry is k = 2, the tile at small (0, 0). It keeps its place in m_tileInfos, but a
    // lookup by position gives null for it, and one such tile is enough to keep the big tile off
    // the walkable list.
    const auto three = OneBigTile({true, true, false, true});
    EXPECT_TRUE(three->m_allBigTileWalkable.empty());
    EXPECT_EQ(three->m_walkableTiles.size(), 3u);
    EXPECT_EQ(three->GetTileInfo(0, 1), three->m_tileInfos[0]);
    EXPECT_EQ(three->GetTileInfo(0, 0), nullptr);

    stage::LogCapture log;
    const auto twice = OneBigTile({true, true, true, true});
    // With the record of meshed tiles emptied, the same four calls complete big tile 0 a second
    // time while it is still listed. That must warn and leave a single entry, or a random pick
    // could hand out the same big tile twice.
    twice->m_allMeshedTileInfo.clear();
    for (int k = 0; k < 4; ++k) twice->UpdateTileInfo(k, 4 * k, 0, 0, {}, true, k % 2, 1 - k / 2);
    EXPECT_EQ(twice->m_allBigTileWalkable, std::vector<std::int32_t>{0});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "already contain big tile index 0"));

    const auto full = OneBigTile({true, true, true, true});
    // Asking for a big tile returns the first of its four small tiles and takes the big tile off
    // the list. The next request finds the list empty and falls back to a walkable small tile, so
    // a caller cannot take a non-null result as proof of a whole free big tile.
    EXPECT_EQ(full->RandomGetWalkableTile(true), full->m_tileInfos[0]);
    EXPECT_TRUE(full->m_allBigTileWalkable.empty());
    EXPECT_TRUE(full->RandomGetWalkableTile(true)->m_bWalkable) << "then any walkable small tile";
    // Once handed out, a big tile completed again is listed again, unwarned.
    full->m_allMeshedTileInfo.clear();
    // The capture already holds the warning from the case above, so the count is taken here and
    // compared afterwards instead of being expected to be zero.
    const std::size_t warnings = log.Count(stage::LogLevel::Warning);
    for (int k = 0; k < 4; ++k) full->UpdateTileInfo(k, 4 * k, 0, 0, {}, true, k % 2, 1 - k / 2);
    EXPECT_EQ(full->m_allBigTileWalkable, std::vector<std::int32_t>{0});
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), warnings);
    // With no walkable tile of either size the fallback has nothing to pick, and the result is
    // null.
    EXPECT_EQ(OneBigTile({false, false, false, false})->RandomGetWalkableTile(true), nullptr);
}

TEST_F(CaveTest, PositionsOverlaysAndMapCoordinates) {
    const auto data = OneBigTile({true, true, true, true});
    // Starting at -1 shows that the zeros below are written by the call and not left over.
    std::int32_t x = -1, y = -1;
    // Two squares of side 2 centred on the origin span -2 to 2, and a small tile is 1 wide. The
    // position lies 0.01 outside that span and still gives tile 0.
    data->PosToTile({-2.01f, 0, -2.01f}, true, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // World x gives the column and world z the row: 1.5 + 2 = 3.5 falls in column 3, and -0.5 + 2
    // = 1.5 in row 1.
    data->PosToTile({1.5f, 0, -0.5f}, false, x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
    // Vertex 4 is the first of tile 1. It is moved to x = -3, one unit left of the map, before the
    // overlay is made, because the overlay takes its corners from the ground vertices.
    data->vertices[4] = {-3.0f, 0.0f, 1.0f};
    data->AddMultiLayerTileMesh(2, 4);
    // Adding the same tile to the same layer again must not stack a second quad on the first. The
    // quad is looked up by its start vertex, here 4.
    data->AddMultiLayerTileMesh(2, 4);
    ASSERT_EQ(data->m_AllMultiLayerMesh[2].Count(), 1u);
    EXPECT_FLOAT_EQ(data->m_AllMultiLayerMesh[2].Quads()[0].second.vertices[0].y, 0.006f);
    stage::LogCapture log;
    // The second coordinate set spreads over the whole map, here 4 wide from -2, so x = -3 gives
    // (-3 + 2) / 4 = -0.25. The vertex outside is reported but not clamped.
    const auto mesh = data->m_AllMultiLayerMesh[2].CreateMeshWithUV2(4, 4, -2, -2);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << "one vertex outside the map";
    EXPECT_FLOAT_EQ(mesh->Uv(1)[0].x, -0.25f) << "used all the same";
}

TEST_F(CaveTest, GroundTilesFollowTheSquaresInOrder) {
    MakeGenerator();
    // One floor cell: four squares (2, 1, 4, 8) of four tiles each.
    mesh->GenerateMesh(nullptr, 0, Grid({"11111", "11111", "11011", "11111", "11111"}), 2.0f, 1, nullptr, nullptr,
                       nullptr);
    const TileMeshData& data = *mesh->meshdata;
    // The squares come in the order (1, 1), (1, 2), (2, 1), (2, 2), with configurations 4, 2, 8
    // and 1. Tiles 4 * s to 4 * s + 3 belong to square s, which is why the last square is read
    // from tile 12 on.
    ASSERT_EQ(data.TileCount(), 16);
    // Square (1, 1) first (x outer, y inner), configuration 4: its
    // top-right corner is the floor cell, so tile 1 alone walks.
    const auto& first = *data.m_tileInfos[0];
    EXPECT_EQ(first.m_OrigGridX, 1);
    EXPECT_EQ(first.m_OrigGridY, 1);
    // A square holds two small tiles each way, so its top-left tile is at x = 2 * 1 + 0 = 2 and y
    // = 2 * 1 + 1 = 3.
    EXPECT_EQ(first.m_SmallGridX, 2);
    EXPECT_EQ(first.m_SmallGridY, 3);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(data.m_tileInfos[k]->m_bWalkable, k == 1) << k;
    // Vertices run top-left, top-right, bottom-left, bottom-right. Both triangles share the
    // diagonal from 0 to 3 and turn the same way, so swapping two indexes in one of them would
    // turn that half of the tile over.
    EXPECT_EQ(std::vector<std::int32_t>(data.triangles.begin(), data.triangles.begin() + 6),
              (std::vector<std::int32_t>{0, 3, 2, 0, 1, 3}));
    EXPECT_LT(data.vertices[0].x, data.vertices[1].x) << "top-left then top-right";
    EXPECT_GT(data.vertices[0].z, data.vertices[2].z) << "top then bottom";
    for (const auto& v : data.vertices) EXPECT_EQ(v.y, 0.0f) << "no height offsets: flat";
    // Square (2, 2), the last, is configuration 1: only its bottom-left tile walks.
    EXPECT_EQ(mesh->tileConfiguration.At(2, 2), 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(data.m_tileInfos[12 + k]->m_bWalkable, k == 2) << k;
}

TEST_F(CaveTest, TheRaiseTable) {
    // An all-floor square lies flat, while squares of 0 and 1000 have all nine points raised.
    EXPECT_TRUE(MeshGenerator::RaisedPoints(15).empty());
    EXPECT_EQ(MeshGenerator::RaisedPoints(1000).size(), 9u);
    EXPECT_EQ(MeshGenerator::RaisedPoints(0).size(), 9u);
    // The points count 0 to 8 row by row from the top-left. Configuration 1 has its floor at the
    // bottom-left, so that corner (6) and the midpoints beside it (3 and 7) stay down and the
    // other six rise.
    EXPECT_EQ(MeshGenerator::RaisedPoints(1), (std::vector<std::int32_t>{0, 1, 2, 4, 5, 8}));
    // Configuration 10 is 8 + 2, floor at top-left and bottom-right. Only the two wall corners, 2
    // and 6, rise, and the centre stays level with the floor that joins across it.
    EXPECT_EQ(MeshGenerator::RaisedPoints(10), (std::vector<std::int32_t>{2, 6}));
    EXPECT_EQ(MeshGenerator::RaisedPoints(14), (std::vector<std::int32_t>{6}));
}

TEST_F(CaveTest, LayerSetUp) {
    MeshGenerator m;
    m.LayerMeshes.resize(4);
    // Three splats on the last layer raise the number of textures needed from four to six: one
    // each for layers 0 to 2, then one for each splat.
    m.LayerMeshes[3].Splattings.resize(3);
    stage::LogCapture log;
    m.SetLayerData(nullptr, {});
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "SetLayerData Error"));
    // Without thresholds a layer keeps 1000, the value that turns its noise paint off.
    EXPECT_EQ(m.LayerMeshes[2].m_heightCompare, 1000.0f);
    std::vector<std::shared_ptr<stage::Texture>> few(3, std::make_shared<stage::PixelImage>(4, 4));
    m.SetLayerData(&few, {1, 2, 3});
    EXPECT_EQ(m.LayerMeshes[0].m_Texture, nullptr) << "fewer textures than layers leave them off";
    std::vector<std::shared_ptr<stage::Texture>> six;
    for (int i = 0; i < 6; ++i) six.push_back(std::make_shared<stage::PixelImage>(4, 4));
    // Thresholds go by layer index, so layer 2 gets the third value, 3. Textures do the same up to
    // layer 2, and splat s of layer 3 takes texture 3 + s.
    m.SetLayerData(&six, {1, 2, 3, 4});
    EXPECT_EQ(m.LayerMeshes[1].m_Texture, six[1]);
    EXPECT_EQ(m.LayerMeshes[2].m_heightCompare, 3.0f);
    const auto& control = m.LayerMeshes[3].m_AlphaTexture;
    ASSERT_TRUE(control);
    EXPECT_EQ(control->Width(), 512);
    EXPECT_TRUE(control->HasMipMaps());
    EXPECT_EQ(m.LayerMeshes[3].Splattings[0].SplatText, six[3]);
    EXPECT_EQ(m.LayerMeshes[3].Splattings[2].SplatText, six[5]);
    EXPECT_EQ(MeshGenerator::AlphaBrushSize(512), 15);
}

// A 3 x 3 floor block in walls: its inner squares are all floor (15), the
// ring around them mixed (1..14), and with an expansion of 1 the squares
// diagonal to the ring become 1000 while the corners stay 0.
void BuildFloorBlock(MeshGenerator& mesh) {
    mesh.GenerateMesh(nullptr, 1,
                      Grid({"111111111", "111111111", "111111111", "111000111", "111000111", "111000111", "111111111",
                            "111111111", "111111111"}),
                      2.0f, 1, nullptr, nullptr, nullptr);
}

TEST_F(CaveTest, WallPaintingReachesOnlySquaresOfFloorAndWall) {
    MakeGenerator();
    BuildFloorBlock(*mesh);
    CustomTerrain& terrain = CustomTerrain::GetInstance();
    std::set<std::string> seen;
    for (std::int32_t x = 0; x < mesh->iTileCols; ++x) {
        for (std::int32_t y = 0; y < mesh->iTileRows; ++y) {
            // Two small tiles lie along each side of a square, so halving the tile index finds the
            // square: tiles 6 and 7 both belong to square 3.
            const std::int32_t c = mesh->tileConfiguration.At(x / 2, y / 2);
            const CustomTerrain::Tile* tile = terrain.GetBySmallTileIndex({static_cast<float>(x), static_cast<float>(y)});
            if (tile == nullptr) {
                EXPECT_EQ(c, 0) << "only all-wall squares have no tiles";
                continue;
            }
            // Point (x, y) alone paints the TopRight corner of tile (x, y).
            const bool painted = tile->mTexture[1][3 - CustomTerrain::TopRight].mTextureIndex == 1;
            const bool edge = c >= 1 && c <= 14;
            EXPECT_EQ(painted, edge) << x << "," << y << " configuration " << c;
            seen.insert(edge ? "edge" : std::to_string(c));
        }
    }
    // The loop would also pass on a map with no tiles at all. This makes sure that edge, floor and
    // expansion squares were each met at least once.
    EXPECT_EQ(seen, (std::set<std::string>{"edge", "15", "1000"}));
}

TEST_F(CaveTest, ALayerLeftAtThreshold1000GetsNoNoisePaint) {
    MakeGenerator();
    // Two thresholds cover layers 0 and 1 only, so layer 2 stays at 1000, above anything the noise
    // reaches.
    mesh->SetLayerData(&textures, {0.0f, 0.0f});
    ASSERT_EQ(mesh->LayerMeshes[2].m_heightCompare, 1000.0f);
    BuildFloorBlock(*mesh);
    EXPECT_TRUE(mesh->meshdata->m_AllMultiLayerMesh.contains(1)) << "the walls are painted all the same";
    EXPECT_FALSE(mesh->meshdata->m_AllMultiLayerMesh.contains(2));
    // The third threshold now reaches layer 2. The second build must start from new mesh data, or
    // the tile count compared below would not match.
    mesh->SetLayerData(&textures, {0.0f, 0.0f, 0.0f});
    BuildFloorBlock(*mesh);
    ASSERT_TRUE(mesh->meshdata->m_AllMultiLayerMesh.contains(2));
    EXPECT_EQ(mesh->meshdata->m_AllMultiLayerMesh[2].Count(), mesh->meshdata->m_tileInfos.size())
        << "every noise value reaches a threshold of 0";
}

TEST_F(CaveTest, TheSplatLayerMaterialTakesTheControlAndSplatTextures) {
    MakeGenerator();
    std::vector<std::shared_ptr<stage::Texture>> six;
    for (int i = 0; i < 6; ++i) six.push_back(std::make_shared<stage::PixelImage>(64, 64));
    // Layer 3 is the one with splats here, so textures 3 to 5 are its own and the first three
    // belong to the plain layers.
    mesh->SetLayerData(&six, {0.0f, 0.0f, 0.5f, 0.0f});
    BuildFloorBlock(*mesh);
    const stage::Material& splat = *mesh->LayerMeshes[3].m_mesh->SharedMaterial();
    // The first splat goes in as the main texture and only the later ones have numbered names, so
    // _Splat1 holds the second splat.
    EXPECT_EQ(splat.MainTexture(), six[3]);
    EXPECT_EQ(splat.GetTexture("_Control"), mesh->LayerMeshes[3].m_AlphaTexture);
    EXPECT_EQ(splat.GetTexture("_Splat1"), six[4]);
    EXPECT_EQ(splat.GetTexture("_Splat2"), six[5]);
    const stage::Material& ground = *mesh->LayerMeshes[0].m_mesh->SharedMaterial();
    EXPECT_EQ(ground.MainTexture(), six[0]);
    EXPECT_FALSE(ground.HasTexture("_Control")) << "a layer without splats has no control texture";
}

TEST_F(CaveTest, HeightOffsetsRaiseTheTablesPointsOfEachSquare) {
    MakeGenerator();
    // Each of the nine points gets its own height, point + 1, so a vertex raised by the wrong
    // entry shows up, and 0 is left to mean not raised.
    for (int k = 0; k < MeshGenerator::eGridCornerMax; ++k) mesh->vHeightAdd[k] = static_cast<float>(k + 1);
    BuildFloorBlock(*mesh);
    const TileMeshData& data = *mesh->meshdata;
    std::set<std::int32_t> raised;
    for (const auto& tile : data.m_tileInfos) {
        const MeshGenerator::Square& square = mesh->squareGrid->squares.At(tile->m_OrigGridX, tile->m_OrigGridY);
        const std::vector<std::int32_t>& points = MeshGenerator::RaisedPoints(square.configuration);
        const stage::Vector3 topLeft = square.topLeft->position;
        // Half of the square side of 2 that BuildFloorBlock uses. The two must change together.
        const float half = 1.0f;
        for (int v = 0; v < 4; ++v) {
            const stage::Vector3& p = data.vertices[tile->m_iTileStartVertexIndex + v];
            // The nine points lie half a square apart, row by row from the top.
            const int point = static_cast<int>(std::lround((topLeft.z - p.z) / half)) * 3 +
                              static_cast<int>(std::lround((p.x - topLeft.x) / half));
            // A vertex one half-step below and two to the right of the top-left corner is point 1
            // * 3 + 2 = 5. If the table lists 5 for this configuration its height must be 6,
            // otherwise 0. Rounding in the index absorbs small float errors in the positions.
            const bool up = std::find(points.begin(), points.end(), point) != points.end();
            EXPECT_FLOAT_EQ(p.y, up ? static_cast<float>(point + 1) : 0.0f)
                << "square " << tile->m_OrigGridX << "," << tile->m_OrigGridY << " point " << point;
            // Only configurations that really had a raised vertex are noted, so 15 never enters
            // the set.
            if (up) raised.insert(square.configuration);
        }
    }
    EXPECT_TRUE(raised.contains(1000) && raised.size() > 4) << "expansion and edge squares raised";
}

TEST_F(CaveTest, PaintingCornersPicksAtlasCells) {
    const auto data = OneBigTile({true, true, true, true});
    for (int i = 0; i < 16; ++i) data->vertices[i] = {static_cast<float>(i), 0, 0};
    CustomTerrain& t = CustomTerrain::GetInstance();
    // Textures 0 to 2 exist and 3 does not; the last paints below depend on that.
    for (int i = 0; i < 3; ++i) t.setMaterial(i, std::make_shared<stage::PixelImage>(8, 8));
    t.InitTexCoord();
    // Texture 0 is the base. It is drawn by the ground itself, so laying it down changes each
    // tile's own coordinates and adds no overlay quads.
    t.InitTileLayerBase(0, data);
    EXPECT_TRUE(data->m_AllMultiLayerMesh.empty());
    for (const auto& tile : data->m_tileInfos) EXPECT_EQ(tile->m_layerTile.uvs[0], stage::Vector2(0, 1));
    // Point (1, 1) is the TopRight corner of the tile at small (1, 1)...
    // painting point (0, 0) reaches only tile (0, 0), the bottom-left one.
    t.paintTile({0, 0}, 2);
    ASSERT_EQ(data->m_AllMultiLayerMesh[2].Count(), 1u);
    EXPECT_EQ(data->m_AllMultiLayerMesh[2].Quads()[0].first, data->m_tileInfos[2]->m_iTileStartVertexIndex);
    EXPECT_EQ(t.mTiles[2].mTexture[2][3].mCalcutedBlock, 8u) << "TopRight alone: cell 8";
    EXPECT_EQ(data->m_AllMultiLayerMesh[2].Quads()[0].second.uvs[1], stage::Vector2(0.75f, 1.0f));
    // With (0, 0) these are the four points that touch tile (0, 0), so its corner bits fill up to
    // 15 and no partial block may be left. Point (1, 1) touches all four tiles, which gives the
    // four overlay quads counted further down.
    t.paintTile({1, 1}, 2);
    t.paintTile({0, 1}, 2);
    t.paintTile({1, 0}, 2);
    for (const auto& slot : t.mTiles[2].mTexture[2]) EXPECT_TRUE(slot.mCalcutedBlock == 0 || slot.mCalcutedBlock == 15);
    t.paintTile({1, 1}, 0);
    EXPECT_EQ(data->m_AllMultiLayerMesh[2].Count(), 4u) << "texture 0 leaves the overlays";
    stage::LogCapture log;
    // Neither 5 nor 3 has a texture. Each paint is refused with an error, and no overlay layer may
    // appear for it.
    t.paintTile({1, 1}, 5);
    t.paintTile({1, 1}, 3);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u);
    EXPECT_FALSE(data->m_AllMultiLayerMesh.contains(3));
}

TEST_F(CaveTest, PaintingWithoutTexturesIsToldOnce) {
    const auto data = OneBigTile({true, true, true, true});
    // The terrain is shared by the whole process, so the test holds only if no textures from an
    // earlier test are still set.
    CustomTerrain& t = CustomTerrain::GetInstance();
    t.InitTexCoord();
    t.InitTileLayerBase(0, data);
    stage::LogCapture log;
    // Three paints but one warning: a map painted without textures would otherwise log a line for
    // each painted point.
    for (int i = 0; i < 3; ++i) t.paintTile({1, 1}, 2);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(stage::LogLevel::Warning), 1u);
    EXPECT_TRUE(data->m_AllMultiLayerMesh.empty());
}

TEST_F(CaveTest, FullVariantsFollowTheThresholds) {
    CustomTerrain& t = CustomTerrain::GetInstance();
    // The first texture is twice as wide as it is high and has variants of the full block; the
    // second is square and has none, so it gives 0 for each draw.
    t.setMaterial(1, std::make_shared<stage::PixelImage>(16, 8));
    t.setMaterial(2, std::make_shared<stage::PixelImage>(8, 8));
    float row = 0;
    // The first draw is fixed at 6. The second reads row by reference, so setting row in the loop
    // decides what the next call sees.
    t.SetBlockDraws({[] { return 6; }, [&] { return row; }});
    struct Case {
        float r;
        std::uint32_t complex, simple;
    };
    // Each threshold belongs to the band above it: 8.19 still gives the plain block 0, while 8.2
    // gives 18. From there the block goes up by 4 a band and stays at 30 from 9.4 on.
    for (const Case& c : {Case{8.19f, 0, 0}, Case{8.2f, 18, 0}, Case{8.8f, 22, 0}, Case{9.0f, 26, 0},
                          Case{9.4f, 30, 0}, Case{10.0f, 30, 0}}) {
        row = c.r;
        EXPECT_EQ(t.getRandBlock(1), c.complex) << c.r;
        EXPECT_EQ(t.getRandBlock(2), c.simple) << c.r;
    }
    // Full means that all four corners agree, none set (0) or all set (15). 14 lacks one corner.
    EXPECT_TRUE(CustomTerrain::isFullBlock(0));
    EXPECT_TRUE(CustomTerrain::isFullBlock(15));
    EXPECT_FALSE(CustomTerrain::isFullBlock(14));
}

TEST_F(CaveTest, BaseBlocksOfAnotherSizeRestoreTheLeadingTiles) {
    const auto data = OneBigTile({true, true, true, true});
    CustomTerrain& t = CustomTerrain::GetInstance();
    t.InitTileLayerBase(0, data);
    stage::LogCapture log;
    t.RecoverTileLayerBaseBlock(nullptr);
    // Six blocks against sixteen, four corners for each of four tiles. The mismatch is reported,
    // yet the first tile is still restored from the first four values.
    const std::vector<std::int32_t> saved{15, 15, 0, 15, 0, 0};
    t.RecoverTileLayerBaseBlock(&saved);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"baseblock null", "baseblock 6 gridsize 16"}));
    std::vector<std::int32_t> blocks;
    t.GetTileLayerBaseBlock(blocks);
    EXPECT_EQ(std::vector<std::int32_t>(blocks.begin(), blocks.begin() + 4), (std::vector<std::int32_t>{15, 15, 0, 15}));
    EXPECT_EQ(blocks.size(), 16u);
}

// A cave's visible products, to compare two builds.
struct Build {
    Array2D<std::int32_t> grid;
    std::vector<std::vector<std::int32_t>> outlines;
    std::size_t wallLines = 0;
    std::vector<stage::Vector3> tileVertices;
    std::vector<std::int32_t> walkableBigTiles;
    std::vector<std::int32_t> baseBlocks;
    std::vector<std::vector<stage::Vector2>> layerUvs;
    // The comparison goes member by member and is exact, floats included, so a field added here is
    // compared too, provided Products fills it.
    bool operator==(const Build&) const = default;
};

Build Products(const MapGenerator& g, const MeshGenerator& m) {
    // The values follow the order of the members. The last one is left empty and filled by the
    // loop below.
    Build b{g.map, m.AllOutlines, m.GetAllWallLines().size(), m.meshdata->vertices, m.meshdata->m_allBigTileWalkable,
            m.m_iBaseBrushBlock, {}};
    for (const LayerMesh& layer : m.LayerMeshes) {
        // A layer without geometry adds an empty list, so the later layers keep their positions in
        // the comparison.
        b.layerUvs.push_back(layer.m_mesh->Geometry() ? layer.m_mesh->Geometry()->Uv(0) : std::vector<stage::Vector2>{});
    }
    return b;
}

TEST_F(CaveTest, OneSeedTwiceAndARebuildGiveTheSameMap) {
    MapGenerator& g = MakeGenerator();
    g.useRandomSeed = false;
    g.seed = "cave";
    g.CreateMap(nullptr);
    const Build first = Products(g, *mesh);
    // Two empty caves would compare equal as well, so the first build must have something in it.
    ASSERT_FALSE(first.walkableBigTiles.empty());
    ASSERT_GT(mesh->meshdata->m_AllMultiLayerMesh.size(), 1u) << "walls and noise painted";
    EXPECT_EQ(groundCollider->Mesh(), mesh->LayerMeshes[0].m_mesh->Geometry()) << "the new ground, not the old";
    // Grid, noise and base blocks are kept before the next build replaces them, as a saved map
    // would hold them.
    const Array2D<std::int32_t> stored = g.map;
    const Array2D<float> noise = mesh->m_brushNoiseMap;
    const std::vector<std::int32_t> blocks = mesh->m_iBaseBrushBlock;

    g.CreateMap(nullptr);
    EXPECT_TRUE(Products(g, *mesh) == first);

    // The generator's own grid is spoilt first, so an equal result can only come from the stored
    // one.
    g.map = Array2D<std::int32_t>(3, 3);
    MapGenerator::BorderObjects borders;
    ASSERT_TRUE(g.RecoverMap(g.borderSize, g.WalkableGridExpandWidth, stored, &blocks, &noise, borders));
    EXPECT_TRUE(Products(g, *mesh) == first);
}

TEST_F(CaveTest, AStoredGridOfAnotherShapeIsRefused) {
    MapGenerator& g = MakeGenerator();
    g.useRandomSeed = false;
    g.seed = "fresh";
    MapGenerator::BorderObjects borders;
    stage::LogCapture log;
    // 40 x 50 does not fit the generator's width of 50. The call returns false, logs one error and
    // still leaves a usable map, so a caller must look at the result to know whether the stored
    // cave came back.
    EXPECT_FALSE(g.RecoverMap(g.borderSize, 2, Array2D<std::int32_t>(40, 50), nullptr, nullptr, borders));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    EXPECT_EQ(g.map.GetLength(0), 50) << "a fresh map";
    const Array2D<float> wrongNoise(4, 4);
    // The grid fits this time and only the noise has the wrong shape; that alone makes the call
    // return false.
    EXPECT_FALSE(g.RecoverMap(g.borderSize, 2, g.map, nullptr, &wrongNoise, borders));
}

}  // namespace
