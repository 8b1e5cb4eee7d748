// The cave grid: fill, smoothing, regions, rooms and passages, checked on
// small hand-made grids and against the independent python3 model.

#include "CaveTestSupport.h"

#include "Stage/core/LogSink.h"

#include <set>
#include <sstream>

namespace {

using cavetest::CaveTest;
using cavetest::Grid;
using Coord = MapGenerator::Coord;

// The draws of a fill: (w - 2) x (h - 2) integers in 0..99 from a generator.
std::vector<int> Draws(std::uint32_t seed, int w, int h) {
    // Edge cells take no draw, so a width of 50 needs 48 x 48 = 2304 numbers. The list has to
    // match the fill cell for cell, or later cells would get the wrong number.
    stage::ChanceSource source(seed);
    std::vector<int> draws;
    for (int i = 0; i < (w - 2) * (h - 2); ++i) draws.push_back(source.Range(0, 100));
    return draws;
}

// A generator without a mesh whose fill takes the given draws.
void Script(MapGenerator& g, int w, const std::vector<int>& draws) {
    g.width = g.height = w;
    g.useRandomSeed = false;
    // The draws are captured by value, so the generator does not depend on the caller's vector.
    // The seed is ignored and each call builds a new source, so a repeated fill replays the same
    // numbers from the start.
    g.m_fillSource = [draws](std::uint32_t) {
        auto source = std::make_unique<stage::ChanceSource>();
        for (int d : draws) source->QueueDraws({d});
        return source;
    };
}

// The component and the config record have different defaults, such as a border of 7 against 4 and
// a square of 3 against 4, so the map built depends on whether SetMapMeshCfg was called.
TEST_F(CaveTest, DefaultsOfTheComponentAndTheRecord) {
    MapGenerator g;
    EXPECT_EQ(g.width, 50);
    EXPECT_EQ(g.randomFillPercent, 45);
    EXPECT_EQ(g.SquareSize, 3.0f);
    EXPECT_EQ(g.borderSize, 7);
    EXPECT_EQ(g.WalkableGridExpandWidth, 5);
    EXPECT_TRUE(g.useRandomSeed);
    const AutoSceneCfgInfo cfg;
    EXPECT_EQ(cfg.m_iWidth, 50);
    EXPECT_EQ(cfg.m_iBorderWidth, 4);
    EXPECT_EQ(cfg.m_fSquareWidth, 4.0f);
    EXPECT_EQ(cfg.m_fRandomFillPercent, 47.0f);
    EXPECT_EQ(cfg.WalkableGridExpandWidth, 2);
    EXPECT_EQ(cfg.MapSize, stage::Vector2Int(10, 10));
    EXPECT_EQ(cfg.RoomCount, 10);
    EXPECT_EQ(cfg.HallwaysRate, 0.125f);
    // A fixed, published hash keeps a seed text tied to the same number on every platform, which
    // std::hash does not promise.
    EXPECT_EQ(MapGenerator::SeedHash("a"), 0xe40c292cu);  // FNV-1a's published value
}

TEST_F(CaveTest, TheRecordLeavesTheFillChanceAndTheEdgesAreWalls) {
    MapGenerator g;
    AutoSceneCfgInfo cfg;
    cfg.m_iWidth = 4;
    g.SetMapMeshCfg(cfg);
    EXPECT_EQ(g.width, 4);
    EXPECT_EQ(g.borderSize, 4);
    Script(g, 4, {45, 44, 46, 0});
    // RandomFill is called directly here, so the grid has to be allocated first.
    g.map = Array2D<std::int32_t>(4, 4);
    g.RandomFill("fixed");
    // 45 is not below 45: floor; 44 is; a chance of 47 would make 46 a wall.
    EXPECT_EQ(cavetest::Rows(g.map), "1111\n1011\n1011\n1111\n");
}

TEST_F(CaveTest, OnePassCountsOutsideAsWallAndKeepsACellWithFourWalls) {
    for (int centre : {0, 1}) {
        MapGenerator g;
        g.width = g.height = 3;
        // The centre has three walls above it and one to its left, exactly four of eight. More
        // than four would make it a wall, and exactly four leaves it alone, so both starting
        // values must survive.
        g.map = Grid({"111", std::string("1") + char('0' + centre) + "0", "000"});
        g.SmoothPass();
        EXPECT_EQ(g.map.At(1, 1), centre) << "four wall neighbours keep the value";
        EXPECT_EQ(g.map.At(2, 2), 1) << "a corner has five walls outside";
    }
}

// A 20 x 20 grid with one square island (wall on floor, or floor in wall).
Array2D<std::int32_t> Island(int cells, int inside, int outside) {
    Array2D<std::int32_t> g(20, 20);
    for (auto& c : g.Data()) c = outside;
    // Cells are laid in rows of ten from (3, 3), so 49 cells are four full rows and one of nine.
    // The block stays clear of the grid's edge and forms a single region.
    for (int i = 0; i < cells; ++i) g.At(3 + i / 10, 3 + i % 10) = inside;
    return g;
}

TEST_F(CaveTest, RegionsBelowFiftyCellsAreRemoved) {
    struct Case {
        int cells, inside, outside, expectedInside;
        bool rooms;
    };
    // A region of 49 is turned into its surroundings and one of 50 stays. When the 49 are the only
    // floor, filling them leaves no room at all, and ProcessMap reports that with false.
    for (const Case& c : {Case{49, 1, 0, 0, true}, Case{50, 1, 0, 1, true}, Case{49, 0, 1, 1, false},
                          Case{50, 0, 1, 0, true}}) {
        MapGenerator g;
        g.width = g.height = 20;
        g.map = Island(c.cells, c.inside, c.outside);
        EXPECT_EQ(g.ProcessMap(), c.rooms) << c.cells;
        EXPECT_EQ(g.map.At(3, 3), c.expectedInside) << c.cells << " cells of " << c.inside;
    }
}

TEST_F(CaveTest, ASingleRoomMakesNoPassage) {
    MapGenerator g;
    g.width = g.height = 20;
    g.map = Island(60, 0, 1);
    const Array2D<std::int32_t> before = g.map;
    ASSERT_TRUE(g.ProcessMap());
    // Comparing the whole grid shows that not one cell was dug.
    EXPECT_EQ(g.map, before);
    ASSERT_EQ(g.Rooms().size(), 1u);
    EXPECT_TRUE(g.Rooms()[0]->isMainRoom);
}

TEST_F(CaveTest, APassageIsElevenWideClippedAndStopsBeforeTheEndCell) {
    MapGenerator g;
    g.width = g.height = 40;
    g.map = Array2D<std::int32_t>(40, 40);
    for (auto& c : g.map.Data()) c = 1;
    // The rooms are empty because the passage follows the two coordinates. The rooms themselves
    // are only marked as connected.
    MapGenerator::Room a, b;
    g.CreatePassage(a, b, Coord{2, 20}, Coord{30, 20});
    // A disc of radius 5 is cleared around each cell of the line, so at y = 20 the floor runs from
    // 15 to 25 and 14 stays wall.
    EXPECT_EQ(g.map.At(10, 15), 0);
    EXPECT_EQ(g.map.At(10, 25), 0);
    EXPECT_EQ(g.map.At(10, 14), 1);
    // The first disc is centred on x = 2 and would reach x = -3.
    EXPECT_EQ(g.map.At(0, 20), 0) << "clipped at the edge, not wrapped";
    // The last disc is centred on x = 29: x = 35 stays wall.
    EXPECT_EQ(g.map.At(34, 20), 0);
    EXPECT_EQ(g.map.At(35, 20), 1);
    EXPECT_TRUE(a.IsConnected(b) && b.IsConnected(a));
}

// The start cell is in the list and the end cell is not, so equal ends give an empty line. The
// lists fit an error term that starts at half the longer distance, rounded down. For (3, 1) it
// starts at 1 and grows by 1 a step: 2 keeps y at 0, 3 reaches the longer distance and moves y to
// 1, giving (1, 0) and then (2, 1).
TEST_F(CaveTest, GetLineWalksTheIntegerLine) {
    struct Case {
        Coord from, to;
        std::vector<Coord> line;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}, {}},
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{0, 0}, {3, 1}, {{0, 0}, {1, 0}, {2, 1}}},
        {{0, 0}, {1, 3}, {{0, 0}, {0, 1}, {1, 2}}},
        {{5, 5}, {2, 3}, {{5, 5}, {4, 4}, {3, 4}}},
        {{0, 0}, {-2, -4}, {{0, 0}, {-1, -1}, {-1, -2}, {-2, -3}}},
    };
    MapGenerator g;
    for (const Case& c : cases) EXPECT_EQ(g.GetLine(c.from, c.to), c.line) << c.to.tileX << "," << c.to.tileY;
}

TEST_F(CaveTest, ATwoDimensionalDungeonIsAllFloor) {
    MapGenerator g;
    AutoSceneCfgInfo cfg;
    cfg.Is2DDungeon = true;
    for (int w : {8, 7}) {
        cfg.m_iWidth = w;
        g.SetMapMeshCfg(cfg);
        g.useRandomSeed = false;
        g.map = Array2D<std::int32_t>(w, w);
        g.RandomFill("fixed");
        // Ordinary smoothing counts cells outside the grid as walls and would turn the corners
        // into walls, so a 2D dungeon has to come through this step unchanged.
        g.SmoothMap();
        for (int v : g.map.Data()) ASSERT_EQ(v, 0);
        // The all-floor grid is a single region and still has to meet the limit of fifty cells: 8
        // x 8 = 64 is a room, 7 x 7 = 49 is not.
        EXPECT_EQ(g.GenerateMap(), w * w >= 50) << w;
    }
}

// The grid after the passages, from the python3 model fed the same draws.
std::string ReferenceGrid(int w, int fill, const std::vector<int>& draws) {
    // The model is sent the draws themselves and not a seed, so it need not imitate ChanceSource.
    // Its answer starts with a line saying rooms or none, followed by the grid.
    std::ostringstream in;
    in << "{\"width\": " << w << ", \"height\": " << w << ", \"fill\": " << fill << ", \"draws\": [";
    for (std::size_t i = 0; i < draws.size(); ++i) in << (i ? "," : "") << draws[i];
    in << "]}";
    return cavetest::RunPython("cave_reference.py", in.str());
}

TEST_F(CaveTest, TheGridEqualsTheIndependentModel) {
    std::size_t joined = 0;
    for (int w : {50, 100}) {
        for (int fill : {45, 52}) {
            for (std::uint32_t seed : {1u, 2u}) {
                const std::vector<int> draws = Draws(seed, w, w);
                MapGenerator g;
                Script(g, w, draws);
                g.randomFillPercent = fill;
                const bool rooms = g.GenerateMap();
                EXPECT_EQ(ReferenceGrid(w, fill, draws), std::string(rooms ? "rooms\n" : "none\n") + cavetest::Rows(g.map))
                    << "width " << w << " fill " << fill << " seed " << seed;
                // Connecting the rooms has to leave none cut off from the main room.
                for (const auto& room : g.Rooms()) EXPECT_TRUE(room->isAccessibleFromMainRoom);
                joined += g.Rooms().size() > 1;
            }
        }
    }
    // Without this the comparison could pass on grids that have a single room and never dig a
    // passage.
    EXPECT_GE(joined, 2u) << "some cases connect rooms";
}

TEST_F(CaveTest, ThePrunedSearchGivesTheLiteralGrid) {
    std::size_t joined = 0;
    for (int w : {50, 100, 200}) {
        const std::vector<int> draws = Draws(static_cast<std::uint32_t>(w) + 1u, w, w);
        MapGenerator pruned, literal;
        Script(pruned, w, draws);
        Script(literal, w, draws);
        pruned.randomFillPercent = literal.randomFillPercent = 52;
        // The flag selects the plain room search as the yardstick. Both generators get the same
        // draws, so a difference can only come from the search, for instance from choosing another
        // of several equally near pairs of tiles.
        literal.m_bLiteralRoomConnection = true;
        pruned.GenerateMap();
        literal.GenerateMap();
        EXPECT_EQ(pruned.map, literal.map) << w;
        joined += pruned.Rooms().size() > 1;
    }
    EXPECT_GE(joined, 2u) << "the cases connect rooms";
}

TEST_F(CaveTest, ASeedWithoutRoomsEndsAsAFlatMapAfterAHundredSeeds) {
    MapGenerator g;
    g.width = g.height = 12;
    g.useRandomSeed = true;  // the test clock never moves between attempts
    // Every draw lies in 0..99 and so below 100, which makes each cell a wall and each attempt end
    // without a room.
    g.randomFillPercent = 100;
    std::set<std::uint32_t> seeds;
    g.m_fillSource = [&](std::uint32_t s) {
        seeds.insert(s);
        return std::make_unique<stage::ChanceSource>(s);
    };
    stage::LogCapture log;
    g.CreateMap(nullptr);
    // The set keeps distinct seeds only. As the clock stands still, each attempt has to vary its
    // seed by other means, or the count would fall short of 100.
    EXPECT_EQ(seeds.size(), 100u);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    // The fallback map has walls along its edge and floor everywhere inside, here from 1 to 10.
    EXPECT_EQ(g.map.At(0, 5), 1);
    EXPECT_EQ(g.map.At(1, 1), 0);
    EXPECT_EQ(g.map.At(10, 10), 0);
}

TEST_F(CaveTest, BordersOfModelsAreMeasuredOnce) {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* model = world.CreateNode("model");
    model->GetPlacement().SetWorldPosition({10.0f, 0.0f, 0.0f});
    auto* renderer = model->AddComponent<stage::SurfaceRenderer>();
    auto cube = std::make_shared<stage::GeometryBuffer>();
    cube->SetVertices({{-1, -1, -1}, {1, 1, 1}, {1, -1, 1}});
    cube->SetTriangles({0, 1, 2});
    cube->RecalculateBounds();
    renderer->SetGeometry(cube);
    stage::LogCapture log;
    MapGenerator::SetResBounds(*model, 7);
    model->GetPlacement().SetWorldPosition({20.0f, 0.0f, 0.0f});
    // The second measurement is refused. If it counted, the model at 20 would reach x = 21 instead
    // of the 11 expected below.
    MapGenerator::SetResBounds(*model, 7);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"7 already has bound"});
    stage::Bounds b;
    ASSERT_TRUE(MapGenerator::GetResBounds(7, b));
    EXPECT_TRUE(b.Contains(stage::vec::Zero)) << "the box starts at the origin";
    EXPECT_FLOAT_EQ(b.Max().x, 11.0f);
    // The model is only 2 wide, but its box is measured in world space and stretched to include
    // the origin, so its distance from there counts as size.
    EXPECT_FLOAT_EQ(MapGenerator::GetBoundSize(b), 11.0f);
    EXPECT_FALSE(MapGenerator::GetResBounds(8, b));

    MapGenerator::AllResBounds()[9] = BoundInfo{9, {}, 11.0f};
    AutoSceneCfgInfo cfg;
    cfg.BorderGroupResIDs.resize(1);
    cfg.BorderGroupResIDs[0].ResIDs = {5, 7, 9};
    cfg.SortBorderRes();
    // Resource 5 has no measured bounds and is skipped. The index therefore refers to
    // ResBoundInfos, where 7 comes first, and not to ResIDs, where it is second.
    EXPECT_EQ(cfg.BorderGroupResIDs[0].ResBoundInfos.size(), 2u);
    EXPECT_EQ(cfg.BorderGroupResIDs[0].MaxBorderResIndx, 0) << "equal sizes keep the first";
    MapGenerator::AllResBounds()[9].Size = 3.0f;
    cfg.SortBorderRes();
    EXPECT_FLOAT_EQ(cfg.BorderGroupResIDs[0].MaxSize, 11.0f) << "never reset";
}

}  // namespace
