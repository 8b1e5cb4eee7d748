// The dungeon layout: room placement, the kept edges and their draws, the
// corridors and their costs, determinism and recovery, and the bounds put
// on set-ups and saved data that could never give a layout.

#include "DungeonRig.h"
#include "DungeonSnapshot.h"

#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using mapgentest::DungeonRig;
using mapgentest::DungeonSnapshot;
using Room = Generator2D::Room;
using CellType = Generator2D::CellType;

namespace {

// Triangulation edges that are not in the spanning tree, each of which may become an extra
// corridor. The subtraction is unsigned, so it relies on the tree being drawn from those same
// edges.
std::size_t Candidates(const Generator2D& g) { return g.delaunay.Edges.size() - g.mst.size(); }

// A fresh layout that succeeded, with its recover data.
std::shared_ptr<DungeonMap::RecoverData> FreshLayout(DungeonRig& rig, const stage::Vector2Int& size, int rooms) {
    EXPECT_TRUE(rig.map->CreateMap(0, size, rooms, 0.3f));
    auto copy = std::make_shared<DungeonMap::RecoverData>();
    // A copy is taken because the map's own record can be rewritten by a later generation.
    rig.map->SavedRecoverData->CopyTo(copy.get());
    return copy;
}

// A fresh 25 x 25 dungeon of the seed, in a world of its own (the world is
// shared, so one rig at a time).
DungeonSnapshot Generated(std::uint32_t seed) {
    // The rig is destroyed on return, so calls made one after another never have two worlds alive
    // at once. The snapshot holds values and survives it.
    DungeonRig rig(seed);
    EXPECT_TRUE(rig.Ready());
    EXPECT_TRUE(rig.map->CreateMap(0, {25, 25}, 20, 0.2f));
    return DungeonSnapshot::Of(*rig.generator, *rig.map);
}

}  // namespace

TEST(Grid2DTest, AccessesOutsideTheGridAreRefused) {
    Grid2D<int> g({3, 2}, {0, 0});
    EXPECT_TRUE(g.Set({2, 1}, 7));
    EXPECT_EQ(g(2, 1), 7);
    // Column 2 of row 1 on a 3-wide grid is 2 + 3 * 1 = 5, the last of six cells.
    EXPECT_EQ(g.GetIndex({2, 1}), 5);
    for (const stage::Vector2Int p : {stage::Vector2Int{3, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
        EXPECT_FALSE(g.Set(p, 9));
        // Reading outside gives the default value, here 0, and the refused write of 9 has not
        // landed anywhere that this read can see.
        EXPECT_EQ(g[p], 0);
        EXPECT_FALSE(g.InBounds(p));
        EXPECT_TRUE(g.OutBound(p));
    }
}

TEST(Generator2DTest, RoomsKeepClearOfTheLastColumnAndRow) {
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        DungeonRig rig(seed);
        ASSERT_TRUE(rig.Ready());
        rig.generator->GenerateDungeon(false, {10, 10}, 10, 0.125f);
        // The room count is a number of attempts, so rejected placements leave fewer rooms than
        // asked for.
        EXPECT_LE(rig.generator->rooms.size(), 10u);
        EXPECT_FALSE(rig.generator->rooms.empty());
        for (const auto& r : rig.generator->rooms) {
            // On a side of 10 the last index is 9, and a one-cell room may start at 8 at most.
            EXPECT_LE(r->bounds.x, 8);
            EXPECT_LE(r->bounds.y, 8);
            EXPECT_EQ(r->bounds.width, 1);
            EXPECT_EQ(r->bounds.height, 1);
        }
        std::vector<Room> placed;
        for (const auto& r : rig.generator->rooms) placed.push_back(*r);
        EXPECT_EQ(rig.map->SavedRecoverData->SavedRooms, placed);
    }
}

TEST(Generator2DTest, ARoomOnAnotherIsRejectedOneBesideItAccepted) {
    DungeonRig rig;
    ASSERT_TRUE(rig.Ready());
    // Per attempt: x, y, then the two sides.
    stage::ChanceSource::GetInstance().QueueDraws({3, 3, 1, 1, 3, 3, 1, 1, 4, 3, 1, 1, 3, 4, 1, 1});
    EXPECT_TRUE(rig.generator->GenerateDungeon(false, {10, 10}, 4, 0.125f));
    EXPECT_EQ(rig.map->SavedRecoverData->SavedRooms, (std::vector<Room>{{3, 3, 1, 1}, {4, 3, 1, 1}, {3, 4, 1, 1}}));
}

TEST(Generator2DTest, EachCandidateEdgeDrawsOneRateAndOnlyDrawsBelowTheRateKeepIt) {
    for (const float rate : {0.0f, 0.125f, 1.0f}) {
        DungeonRig rig(11u);
        ASSERT_TRUE(rig.Ready());
        auto& chance = stage::ChanceSource::GetInstance();
        if (rate == 1.0f) {
            // Alternates 1.0 with the float just below it, to test the edge of "below the rate":
            // at rate 1.0 a draw of exactly 1.0 drops its edge and the next smaller value keeps
            // it.
            for (int i = 0; i < 40; ++i) chance.QueueFloatDraws({i % 2 == 0 ? 1.0f : 0.99999994f});
        }
        ASSERT_TRUE(rig.generator->GenerateDungeon(false, {16, 16}, 12, rate));
        const Generator2D& g = *rig.generator;
        const std::vector<float>& draws = rig.map->SavedRecoverData->RandomHallRate;
        // One draw is recorded per candidate whatever the rate, even at 0 where none can be kept.
        // Recovery relies on this count to match rates to edges.
        ASSERT_EQ(draws.size(), Candidates(g));
        ASSERT_GT(draws.size(), 2u);
        // The tree first, in the order it was picked, then the kept candidates.
        std::vector<Prim::Edge> expected = g.mst;
        std::size_t candidate = 0;
        for (const auto& e : g.delaunay.Edges) {
            bool inTree = false;
            // SameEnds is asked because the tree holds edges of its own, which cannot be matched
            // by identity with those of the triangulation.
            for (const auto& t : g.mst) inTree = inTree || t.SameEnds(Prim::Edge(e.U, e.V));
            if (inTree) continue;
            // The index moves only for edges outside the tree, so draws pair with candidates in
            // triangulation order. Advancing it for tree edges too would shift the later pairs.
            if (draws[candidate++] < rate) expected.emplace_back(e.U, e.V);
        }
        EXPECT_EQ(g.selectedEdges, expected);
        if (rate == 0.0f) {
            EXPECT_EQ(g.selectedEdges.size(), g.mst.size());
        }
        if (rate == 1.0f) {
            EXPECT_EQ(draws[0], 1.0f);
            // Draws at even positions are 1.0 and are dropped, those at odd positions are kept.
            // With 7 draws that keeps positions 1, 3 and 5, which is 7 / 2 = 3.
            EXPECT_EQ(g.selectedEdges.size(), g.mst.size() + draws.size() / 2);
            // The chance source is shared by the whole process, so leftover queued values would
            // leak into the next test.
            chance.ClearQueuedDraws();
        }
        // A tree that joins n rooms has n - 1 edges.
        EXPECT_EQ(g.mst.size(), g.rooms.size() - 1);
    }
}

TEST(Generator2DTest, ZeroMapSizeKeepsTheComponentsOwnSettings) {
    DungeonRig rig;
    ASSERT_TRUE(rig.Ready());
    rig.generator->size = {12, 9};
    rig.generator->roomCount = 7;
    rig.generator->HallwaysRate = 0.5f;
    // A size of zero means "use what the component holds", and it switches off the other two
    // arguments as well: 99 rooms and a rate of 0.9 are ignored.
    rig.generator->GenerateDungeon(false, {0, 0}, 99, 0.9f);
    EXPECT_EQ(rig.generator->size, stage::Vector2Int(12, 9));
    EXPECT_EQ(rig.generator->roomCount, 7);
    EXPECT_EQ(rig.generator->HallwaysRate, 0.5f);
    EXPECT_EQ(rig.generator->grid.Size, stage::Vector2Int(12, 9));
    rig.generator->GenerateDungeon(false, {14, 15}, 8, 0.25f);
    EXPECT_EQ(rig.generator->size, stage::Vector2Int(14, 15));
    EXPECT_EQ(rig.generator->roomCount, 8);
    EXPECT_EQ(rig.generator->HallwaysRate, 0.25f);
}

TEST(Generator2DTest, StepCostsAreTheDistanceToTheEndPlusTheCellPenalty) {
    DungeonRig rig;
    ASSERT_TRUE(rig.Ready());
    Generator2D& g = *rig.generator;
    g.grid = Grid2D<CellType>({10, 10}, {0, 0});
    g.grid.Set({5, 0}, CellType::Room);
    g.grid.Set({8, 1}, CellType::Hallway);
    const stage::Vector2Int end{5, 5};
    struct Case {
        stage::Vector2Int b;
        float cost;
    };
    // Worked by hand against the end (5, 5): the room at (5, 0) is 5 + 10 = 15, the empty (2, 1)
    // is 5 + 5 = 10, the hallway (8, 1) is 5 + 1 = 6, and (6, 6) is the diagonal plus 5.
    for (const Case& c : {Case{{5, 0}, 15.0f}, Case{{2, 1}, 10.0f}, Case{{8, 1}, 6.0f}, Case{{6, 6}, std::sqrt(2.0f) + 5.0f}}) {
        const auto step = g.StepCost(c.b, end);
        EXPECT_TRUE(step.traversable);
        EXPECT_EQ(step.cost, c.cost) << c.b.x << "," << c.b.y;
    }
}

TEST(Generator2DTest, CorridorsLeaveRoomCellsToTheirRooms) {
    for (const std::uint32_t seed : {21u, 22u, 23u}) {
        DungeonRig rig(seed);
        ASSERT_TRUE(rig.Ready());
        Generator2D& g = *rig.generator;
        // Larger rooms are needed here, since a one-cell room has no cells besides its corner for
        // a corridor to cross.
        g.roomMaxSize = {2, 4};  // sides of 2 or 3 cells
        ASSERT_TRUE(rig.map->CreateMap(0, {30, 30}, 14, 0.3f));
        std::size_t hallways = 0;
        for (int y = 0; y < g.size.y; ++y) {
            for (int x = 0; x < g.size.x; ++x) {
                const auto& tile = g.AllTiles(x, y);
                switch (g.grid(x, y)) {
                    case CellType::Room:
                        // Only a room's own corner cell records it; no hallway
                        // room replaces it.
                        if (tile) {
                            // Compares pointers, so the tile must be the very room in the list and
                            // not an equal copy.
                            EXPECT_NE(std::find(g.rooms.begin(), g.rooms.end(), tile), g.rooms.end());
                            EXPECT_EQ(stage::Vector2Int(tile->bounds.x, tile->bounds.y), stage::Vector2Int(x, y));
                        }
                        break;
                    case CellType::Hallway:
                        ++hallways;
                        ASSERT_TRUE(tile);
                        // A hallway cell records a room at its own position whose sides equal the
                        // roomMaxSize set above, although the corridor is marked cell by cell.
                        EXPECT_EQ(*tile, Room(x, y, 2, 4));
                        break;
                    case CellType::None: EXPECT_FALSE(tile); break;
                }
            }
        }
        for (const auto& r : g.rooms) EXPECT_EQ(g.AllTiles(r->bounds.x, r->bounds.y), r);
        // Guards against a pass in which no corridor was laid and the hallway case never ran.
        EXPECT_GT(hallways, 0u);
    }
}

TEST(Generator2DTest, OneSeedGivesTheSameDungeonTwice) {
    const DungeonSnapshot a = Generated(77u);
    // These three checks keep the comparison below from passing on two empty dungeons.
    EXPECT_FALSE(a.pieces.empty());
    EXPECT_FALSE(a.rates.empty());
    EXPECT_FALSE(a.mask.empty());
    EXPECT_TRUE(a == Generated(77u));
    // A different seed must give a different snapshot; otherwise equality would prove nothing.
    EXPECT_FALSE(a == Generated(78u));
}

TEST(Generator2DTest, ARecoveringGenerationRebuildsTheFreshOne) {
    std::shared_ptr<DungeonMap::RecoverData> saved;
    DungeonSnapshot a;
    {
        DungeonRig fresh(31u);
        ASSERT_TRUE(fresh.Ready());
        saved = FreshLayout(fresh, {30, 30}, 25);
        a = DungeonSnapshot::Of(*fresh.generator, *fresh.map);
    }
    // A different seed, so a matching dungeon can only come from the saved data.
    DungeonRig later(9999u);
    ASSERT_TRUE(later.Ready());
    const auto data = std::make_shared<DungeonMap::RecoverData>(*saved);
    // A recovering generation reads its rates and draws none.
    auto& chance = stage::ChanceSource::GetInstance();
    // A marker value: if recovery took a single float draw, the queue would be empty when it is
    // counted below.
    chance.QueueFloatDraws({0.0f});
    stage::LogCapture log;
    EXPECT_TRUE(later.map->RecoverMap(data, 0, {30, 30}, 25, 0.3f));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
    EXPECT_EQ(chance.QueuedFloatDraws(), 1u);
    chance.ClearQueuedDraws();
    EXPECT_TRUE(a == DungeonSnapshot::Of(*later.generator, *later.map));
    EXPECT_EQ(*data, *saved);  // read, not rewritten
}

TEST(Generator2DTest, ASetUpThatCanNeverGiveALayoutStopsWithOneError) {
    struct Case {
        stage::Vector2Int size;
        int rooms;
    };
    // Each case falls short of a triangle: two rooms, a 2 x 2 map where the rule on the last
    // column and row leaves one cell, and no rooms at all.
    for (const Case& c : {Case{{10, 10}, 2}, Case{{2, 2}, 10}, Case{{10, 10}, 0}}) {
        DungeonRig rig;
        ASSERT_TRUE(rig.Ready());
        stage::LogCapture log;
        EXPECT_FALSE(rig.map->CreateMap(0, c.size, c.rooms, 0.2f));
        // The retries stay silent and the whole run reports once.
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "100 attempts"));
        EXPECT_TRUE(rig.map->UsedTile.empty());
        EXPECT_EQ(rig.generator->WallObjs->ChildCount(), 0u);
        float x = 0.0f;
        float y = 0.0f;
        int tile = 0;
        // After a failed generation the map must still answer: it returns false and sets the tile
        // to -1 instead of picking from an empty list.
        EXPECT_FALSE(rig.map->RandomGetWalkableTile(true, x, y, tile));
        EXPECT_EQ(tile, -1);
    }
}

TEST(Generator2DTest, DamagedRecoverDataGivesAFreshLayoutAndIsOverwritten) {
    std::shared_ptr<DungeonMap::RecoverData> good;
    {
        DungeonRig source(5u);
        ASSERT_TRUE(source.Ready());
        good = FreshLayout(source, {20, 20}, 12);
    }
    auto outside = std::make_shared<DungeonMap::RecoverData>(*good);
    outside->SavedRooms.push_back(Room(19, 3, 1, 1));  // against the last column
    auto farOut = std::make_shared<DungeonMap::RecoverData>(*good);
    farOut->SavedRooms.push_back(Room(2, 400, 1, 1));
    auto shortRates = std::make_shared<DungeonMap::RecoverData>(*good);
    shortRates->RandomHallRate.pop_back();
    auto longRates = std::make_shared<DungeonMap::RecoverData>(*good);
    longRates->RandomHallRate.push_back(0.5f);
    // Two records hold a room that cannot stand on a 20 x 20 map, and two have one rate too few or
    // too many for their candidate edges. Each is rejected as a whole and replaced by a fresh
    // layout.
    for (const auto& damaged : {outside, farOut, shortRates, longRates}) {
        DungeonRig rig(6u);
        ASSERT_TRUE(rig.Ready());
        stage::LogCapture log;
        EXPECT_TRUE(rig.map->RecoverMap(damaged, 0, {20, 20}, 12, 0.3f));
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "damaged dungeon recover data"));
        // The fresh layout wrote its own draws into the same record.
        EXPECT_EQ(rig.map->SavedRecoverData, damaged);
        EXPECT_EQ(damaged->RandomHallRate.size(), Candidates(*rig.generator));
        for (const Room& r : damaged->SavedRooms) {
            // On a side of 20 a one-cell room starts at 18 at most, so neither added room can have
            // survived.
            EXPECT_LT(r.bounds.x, 19);
            EXPECT_LT(r.bounds.y, 19);
        }
        EXPECT_FALSE(rig.map->UsedTile.empty());
    }
}

TEST(Generator2DTest, AFailedRecoveryLeavesTheMapEmptyAndTheNextEntryDrawsAnew) {
    DungeonRig rig;
    ASSERT_TRUE(rig.Ready());
    auto data = std::make_shared<DungeonMap::RecoverData>();
    data->SavedRooms = {Room(1, 1, 1, 1), Room(4, 4, 1, 1)};  // two rooms: no triangle
    stage::LogCapture log;
    EXPECT_FALSE(rig.map->RecoverMap(data, 0, {10, 10}, 5, 0.2f));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    // The rooms are cleared on failure, so the next entry finds nothing to recover and does not
    // repeat the same failure.
    EXPECT_TRUE(data->SavedRooms.empty());
    EXPECT_TRUE(rig.map->UsedTile.empty());
    EXPECT_EQ(rig.generator->WallObjs->ChildCount(), 0u);
}

TEST(Generator2DTest, RandomFillItemStopsAfterAThousandDraws) {
    DungeonRig rig(8u);
    ASSERT_TRUE(rig.Ready());
    FreshLayout(rig, {12, 12}, 8);
    EXPECT_TRUE(rig.generator->RandomFillItem());
    ASSERT_EQ(rig.generator->SavedPos.size(), 1u);
    // A saved point that no distance clears: every draw is refused.
    rig.generator->SavedPos.push_back(stage::Vector3(std::numeric_limits<float>::quiet_NaN()));
    const std::size_t free = rig.map->CanUseTiles.size();
    stage::LogCapture log;
    EXPECT_FALSE(rig.generator->RandomFillItem());
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
    std::size_t fallback = 0;
    for (const auto& [cell, handed] : rig.map->DicTileIndex) fallback += handed.size();
    EXPECT_TRUE(rig.map->CanUseTiles.empty());
    // Refused draws are not put back: they first empty the free list and then come from the
    // fallback, which records them per cell. Both counts together therefore give the number of
    // draws made, and it must equal the limit.
    EXPECT_EQ(free + fallback, static_cast<std::size_t>(Generator2D::kMaxFillDraws));
}
