// The points of generated maps, on a small generated map of known tiles:
// the fill lines and what each counts, the rate and count rules, the tile
// draws and the border search against the world's walls, the server's
// re-placing, the NPC points added while playing, the creatures made in the
// managers for the points, the reveal reach, the sharing with the save's
// record and request 48 as python3 reads it.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/World/MapElementNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMapKey.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/GameFlow/MapFightTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Utilites/ExternalTool.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"

namespace mapfighttest {
namespace {

using Type = eMapPoint_MatchType;

// Fixture for the tests of the static MapScenePoints functions. Those functions keep their results
// in shared state: the point map behind AutoSceneDataInfo::SceneItemPoints(), the taken centres in
// TmpScenePoints() and the managers' creatures. The helpers here turn that state into short
// strings and counts, so an expectation shows the whole result at once and a surplus point or
// creature fails it too.
class MapPointsTest : public MapFightTest {
protected:
    static std::string Num(float v) {
        // to_string writes six decimals, so 1.0 starts as "1.000000"; cutting the zeros leaves
        // "1." and the next line drops the point. 2.5 ends as "2.5". The decimal point stops the
        // cut, so a whole number such as 10 keeps its own zero.
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    // The next integer draws give 0, so tiles come in their listed order
    // (the hub, whose deck shuffle draws too, is made first).
    static void InOrder(std::size_t nDraws) {
        Hub();
        gentiles::GeneratedTiles::InOrder(nDraws);
    }
    // What the managers hold under that number: "monster 11 at (1,2) tile 1",
    // "npc 16 transport named tile 1 hide 0", "item 13 x3 tile 1 box"; empty
    // for none. (An NPC or item without its model, as here, is not placed.)
    static std::string Made(std::uint64_t uid) {
        // A point whose creature was not made keeps number 0, so the empty string stands for
        // "nothing made" in the tables below.
        if (uid == 0) return "";
        const auto at = [](CBiology& c) { return " at (" + Num(c.GetPos().x) + "," + Num(c.GetPos().z) + ")"; };
        // The cast gives null for a creature that is no monster and for a number the manager does
        // not hold; both fall through to the NPCs and then to the items.
        if (const auto m = std::dynamic_pointer_cast<CMonster>(GameMonsterMgr::GetInstance().Get(uid)))
            return "monster " + std::to_string(m->MonsterID()) + at(*m) + " tile " + std::to_string(m->PointIndex());
        if (const auto n = GameNpcMgr::GetInstance().Get(uid))
            return "npc " + std::to_string(n->NpcID()) + (n->IsTransport() ? " transport" : "") +
                   (n->m_bShowHUD ? " named" : "") + " tile " + std::to_string(n->PointIndex()) + " hide " +
                   std::to_string(n->HideMapEnterID());
        if (const auto i = GameDropItemMgr::GetInstance().Get(uid))
            return "item " + std::to_string(i->ItemBaseID()) + " x" + std::to_string(i->GetCount()) +
                   " tile " + std::to_string(i->PointIndex()) + (i->IsBoxItem() ? " box" : "");
        // A number other than 0 that no manager holds must not look like "nothing made", so it
        // gets a text that no expectation uses.
        return "?";
    }
    // Taken over all three managers, so a creature made in the wrong manager, or one too many,
    // shows even when Made() finds the expected one.
    static std::int32_t CreatureCount() {
        return GameMonsterMgr::GetInstance().Count() + GameNpcMgr::GetInstance().GetNpcCount() +
               GameDropItemMgr::GetInstance().Count();
    }
    // One id per list, so every pick is that id whatever the draws.
    std::shared_ptr<CSceneMapPointPair> FullRow() {
        // The row is already in its table when the helper returns it, so a caller may drop the
        // pointer; a map row takes part by naming number 30.
        auto row = SceneMapPointRow(30);
        row->m_lstBossID = {101};
        row->m_nBOSSTypeCount = 1;
        // Rates count in parts of ten thousand: 10000 always places and 0 never does, which keeps
        // the draws from deciding a test.
        row->m_nBossRate = 10000;
        row->m_lstMonsterID = {201};
        // Two picks from a list of one id give two separate points of monster 201, not one point
        // with a count of 2.
        row->m_nMonsterTypeCount = 2;
        row->m_lstNpcID = {301};
        row->m_nNPCTypeCount = 1;
        row->m_nNPCRate = 10000;
        row->m_lstSpecialNPCID = {401};
        row->m_nSpecialNPCTypeCount = 1;
        row->m_nSpecialNPCRate = 10000;
        row->m_lstAltarID = {501};
        row->m_nAltarNum = 1;
        row->m_nAltarRate = 10000;
        row->m_lstMaterialID = {601};
        row->m_nMaterialTypeCount = 1;
        // Equal bounds leave nothing to draw, so the material point's count is exactly 3.
        row->m_nMaterialCountMin = 3;
        row->m_nMaterialCountMax = 3;
        row->m_lstTreasureBoxID = {701};
        row->m_nTreasureBoxCountMin = 1;
        row->m_nTreasureBoxCountMax = 1;
        row->m_lstAdventureID = {801};
        row->m_nAdventureNum = 1;
        row->m_nAdventureRate = 10000;
        return row;
    }
    // Writes each point as "type:id". A multiset is needed because the same pair can stand on
    // several tiles: the two monsters must appear as "3:201" twice.
    std::multiset<std::string> Kinds() {
        std::multiset<std::string> kinds;
        for (const auto& [tile, p] : *AutoSceneDataInfo::SceneItemPoints())
            kinds.insert(std::to_string(static_cast<int>(p.m_type)) + ":" + std::to_string(p.m_iID));
        return kinds;
    }
};

TEST_F(MapPointsTest, TheFillLinesPlaceTheirKindsAndCountOnlyTheExploredOnes) {
    MapRow(7, 30);
    FullRow();
    CMapInfo& fog = Fog();
    // Forty tiles for nine points leave plenty of room. The draws are not queued here, so the
    // tiles differ from run to run and the checks below hold for any of them.
    const gentiles::GeneratedTiles& tiles = TileRow(1, 40);
    GameState::GetInstance().SetCurMapID(7);
    MapScenePoints::FillSceneMapPointRandom();

    // No NPC point; the altar stands as a special NPC; the transport is id 0.
    EXPECT_EQ(Kinds(), (std::multiset<std::string>{"10:101", "3:201", "3:201", "11:401", "11:501", "5:601", "9:701",
                                                    "13:801", "8:0"}));
    // Compared as sets of (x, z), because the order in which the points were placed differs from
    // the order of the map.
    std::set<std::pair<float, float>> centres;
    for (const auto& [index, p] : *AutoSceneDataInfo::SceneItemPoints()) {
        EXPECT_EQ(p.m_nCnt, p.m_type == Type::eMatchType_Material ? 3 : 1);
        const auto tile = tiles.Of(index);
        // An ASSERT, since the tile is dereferenced in the lines that follow.
        ASSERT_TRUE(tile) << index;
        EXPECT_EQ(p.m_vTileCenter.x, tile->m_layerTile.vertices[3].x) << "the layer tile's fourth vertex";
        EXPECT_EQ(p.m_vTileCenter.z, tile->m_layerTile.vertices[3].z);
        EXPECT_GE(p.m_iRotate, 0);
        EXPECT_LT(p.m_iRotate, 180);
        // Two places belong to one tile: the point itself stands at the layer tile's fourth
        // vertex, while the taken list keeps vCenter. Collecting m_vTileCenter here would compare
        // the wrong pair.
        centres.insert({tile->m_layerTile.vCenter.x, tile->m_layerTile.vCenter.z});
    }
    // 40 tiles less 9 points is 31. A smaller number would mean that a tile was drawn and thrown
    // away, a larger one that two points share a tile.
    EXPECT_EQ(tiles.Left(), 31u) << "each point on a tile of its own";
    // The altar and the transport are placed but not explored: 9 points, 7 counted.
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0].points.size(), 9u);
    // One boss, two monsters, one special NPC, one material, one box and one adventure make 7. The
    // same number must reach both the save and the fog record.
    EXPECT_EQ(Saves()[0].nCount, 7);
    EXPECT_EQ(fog.MaxCount(), 7);
    std::set<std::pair<float, float>> taken;
    for (const stage::Vector3& c : MapScenePoints::TmpScenePoints()) taken.insert({c.x, c.z});
    EXPECT_EQ(MapScenePoints::TmpScenePoints().size(), 9u);
    EXPECT_EQ(taken, centres) << "the taken list holds the tile centres";
}

TEST_F(MapPointsTest, NothingIsPlacedWithoutAGeneratorARowOrItsSceneMapPointRow) {
    // A leftover point from an earlier map; the fill has to remove it even though it then stops
    // for want of a generator.
    AddPoint(Point(3, Type::eMatchType_Monster, 1, 0, 0));
    MapScenePoints::FillSceneMapPointRandom();  // the scene has no generator
    EXPECT_TRUE(AutoSceneDataInfo::SceneItemPoints()->Empty()) << "the old points are cleared first";
    const gentiles::GeneratedTiles& tiles = TileRow(1, 5);
    MapRow(7, 31);  // names no scene-map-point row
    GameState::GetInstance().SetCurMapID(7);
    MapScenePoints::FillSceneMapPointRandom();
    EXPECT_EQ(tiles.Left(), 5u) << "no tile drawn";
    // Neither of the two stopped fills may send a save, or an empty map would be stored.
    EXPECT_TRUE(Saves().empty());
}

TEST_F(MapPointsTest, ALineOfNpcsPlacesNothingAndDrawsNoTile) {
    MapScenePoints::PickMap pick;
    // A pick map holds the number of points wanted for each id: here three points of NPC 301.
    pick.Set(301, 3);
    const gentiles::GeneratedTiles& tiles = TileRow(1, 5);
    // The full rate rules out chance as the reason for the 0: the kind alone stops the line. This
    // is also why id 301 of the full row is absent from the kinds in the first test.
    EXPECT_EQ(MapScenePoints::FillItem(&pick, Type::eMatchType_NPC, 1, 1, 10000), 0);
    EXPECT_EQ(tiles.Left(), 5u);
}

TEST_F(MapPointsTest, TheRateDecidesForBossesSpecialNpcsAndAdventuresOnly) {
    struct Case {
        Type type;
        std::int32_t rate;
        std::int32_t placed;
    };
    // Only the two ends of the rate are used, so no case depends on a draw. Monsters and boxes get
    // rate 0 and must still place all 20.
    const Case cases[] = {
        {Type::eMatchType_BOSS, 0, 0},         {Type::eMatchType_BOSS, 10000, 20},
        {Type::eMatchType_SpecialNPC, 0, 0},   {Type::eMatchType_Adventure, 10000, 20},
        {Type::eMatchType_Monster, 0, 20},     {Type::eMatchType_TreasureBox, 0, 20},
    };
    for (const Case& c : cases) {
        // Each case uses tile numbers 1 to 20 again. Points left from the case before would make
        // those tiles count as taken.
        AutoSceneDataInfo::SceneItemPoints()->Clear();
        MapScenePoints::TmpScenePoints().clear();
        // As many tiles as points: one wasted draw would already leave the count below 20.
        TileRow(1, 20);
        MapScenePoints::PickMap pick;
        pick.Set(9, 20);
        EXPECT_EQ(MapScenePoints::FillItem(&pick, c.type, 1, 1, c.rate), c.placed) << static_cast<int>(c.type) << " " << c.rate;
        EXPECT_EQ(AutoSceneDataInfo::SceneItemPoints()->Count(), c.placed);
    }
}

TEST_F(MapPointsTest, AMaterialCountIsTheMinimumOrADrawWithinTheRange) {
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    // The third case has its bounds the wrong way round; the count is then the minimum, 4, just as
    // for equal bounds.
    for (const Case& c : {Case{3, 3}, Case{2, 5}, Case{4, 1}}) {
        AutoSceneDataInfo::SceneItemPoints()->Clear();
        MapScenePoints::TmpScenePoints().clear();
        TileRow(1, 30);
        MapScenePoints::PickMap pick;
        pick.Set(601, 30);
        ASSERT_EQ(MapScenePoints::FillItem(&pick, Type::eMatchType_Material, c.min, c.max, 0), 30);
        std::set<std::int32_t> counts;
        for (const auto& [tile, p] : *AutoSceneDataInfo::SceneItemPoints()) counts.insert(p.m_nCnt);
        if (c.min >= c.max) {
            EXPECT_EQ(counts, std::set<std::int32_t>{c.min}) << c.min << ".." << c.max;
        } else {
            EXPECT_GE(*counts.begin(), c.min);
            EXPECT_LE(*counts.rbegin(), c.max);
            // With even draws the chance that all thirty agree is one in 4 to the power of 29, so
            // more than one value can be demanded without fixing the draws.
            EXPECT_GT(counts.size(), 1u) << "30 draws over four values";
        }
    }
}

TEST_F(MapPointsTest, ATakenTileIsDrawnAgainAtMostTenTimes) {
    // Makes tile number 5 a key of the point map, which is what marks a tile as taken.
    AddPoint(Point(5, Type::eMatchType_Monster, 1, 0, 0));
    MapScenePoints::PickMap pick;
    pick.Set(201, 2);
    // The first point: nine taken tiles, then a free one. The second: ten taken tiles, then a free one.
    std::vector<gentiles::Tile> listed;
    const auto taken = [&listed](int n) {
        // These tiles share number 5 but each has an x of its own (100, 110 and so on). They are
        // refused for their number although their places are free.
        for (int i = 0; i < n; ++i) listed.push_back({5, 100.0f + 10.0f * static_cast<float>(listed.size()), 1.0f});
    };
    taken(9);
    listed.push_back({6, 10.0f, 1.0f});
    taken(10);
    listed.push_back({7, 20.0f, 1.0f});
    const gentiles::GeneratedTiles& tiles = Tiles(listed);
    // The order of the list is the whole point of the test, so the draws are queued, with some to
    // spare beyond the twenty tiles drawn.
    InOrder(30);
    // The first point draws nine taken tiles and gets tile 6 on its tenth and last try. The second
    // uses its ten tries on taken tiles and is dropped, so the return value is 1 and not the 2
    // asked for.
    EXPECT_EQ(MapScenePoints::FillItem(&pick, Type::eMatchType_Monster, 1, 1, 0), 1);
    EXPECT_TRUE(AutoSceneDataInfo::SceneItemPoints()->ContainsKey(6));
    EXPECT_FALSE(AutoSceneDataInfo::SceneItemPoints()->ContainsKey(7));
    // 9 + 1 + 10 + 1 = 21 tiles are listed and 20 are drawn, which leaves tile 7.
    EXPECT_EQ(tiles.Left(), 1u) << "the eleventh tile is never drawn";
}

// The eight rays (north, then clockwise) reach four times the radius on the
// obstacle layer only.
TEST_F(MapPointsTest, TheBorderRaysMeetAWallInEachOfTheirEightDirectionsWithinTheirReach) {
    const stage::Vector3 from{1.0f, 0.0f, 2.0f};
    // One over the square root of two, so the diagonal directions have length 1 and their walls
    // stand as far away as the straight ones.
    const float d = 0.70710678f;
    const struct {
        float dx, dz;
    } directions[] = {{0, 1}, {d, d}, {1, 0}, {d, -d}, {0, -1}, {-d, -d}, {-1, 0}, {-d, d}};
    for (const auto& dir : directions) {
        // The wall's centre is 3 away. Radius 1 gives a reach of 4, which gets to it; radius 0.5
        // gives a reach of 2, which does not.
        stage::SceneNode* wall = Wall(from.x + 3.0f * dir.dx, from.z + 3.0f * dir.dz, 1.0f, 1.0f);
        EXPECT_TRUE(MapScenePoints::IsBorder(from, 1.0f)) << dir.dx << "," << dir.dz;
        EXPECT_FALSE(MapScenePoints::IsBorder(from, 0.5f)) << "a reach of 2";
        // Each turn must have a single wall. If an earlier one stayed, its ray would hit and hide
        // a missing direction, and the check after the loop would fail.
        fx.GetWorld().DestroyImmediate(wall);
    }
    EXPECT_FALSE(MapScenePoints::IsBorder(from, 1.0f)) << "no wall";
    // Seven away lies between the two reaches: past 4 for radius 1 and within 8 for radius 2.
    Wall(from.x, from.z + 7.0f, 1.0f, 1.0f);
    EXPECT_FALSE(MapScenePoints::IsBorder(from, 1.0f));
    EXPECT_TRUE(MapScenePoints::IsBorder(from, 2.0f)) << "a reach of 8";
    // On the obstacle layer this wall, 3 to the west, would be met by radius 1. The northern wall
    // still stands but is out of that reach, so only the layer decides.
    Wall(from.x - 3.0f, from.z, 1.0f, 1.0f, 12);
    EXPECT_FALSE(MapScenePoints::IsBorder(from, 1.0f)) << "another layer";
}

TEST_F(MapPointsTest, TheMainRolesTileAvoidsBordersAndGivesUpAfterFiftyHits) {
    // A wall north of every tile: the 51st border hit is taken.
    stage::SceneNode* wall = Wall(350.0f, 4.0f, 800.0f, 1.0f);
    const gentiles::GeneratedTiles& many = TileRow(1, 60);
    InOrder(60);
    // Passing true asks for the main role's tile, the one that is checked against borders. Fifty
    // tiles at the wall are turned down and the next is taken although it is at the wall too, so
    // the search ends: tile 51, with 60 - 51 = 9 left.
    const auto tile = MapScenePoints::RandomGetWalkableTile(true);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->m_iTileIndex, 51);
    EXPECT_EQ(many.Left(), 9u);
    fx.GetWorld().DestroyImmediate(wall);
    // Not all sixty queued zeros are used up. The rest are dropped so that the second half runs on
    // its own queue.
    stage::ChanceSource::GetInstance().ClearQueuedDraws();

    // The wall stands by the first two tiles: the third is off the border;
    // others than the main role take the next tile drawn.
    Wall(16.0f, 4.0f, 14.0f, 1.0f);
    TileRow(1, 5);
    InOrder(5);
    // The two calls share one set of tiles, so their order matters: the first uses up tiles 1, 2
    // and 3, and the second goes on with 4.
    EXPECT_EQ(MapScenePoints::RandomGetWalkableTile(true)->m_iTileIndex, 3);
    EXPECT_EQ(MapScenePoints::RandomGetWalkableTile(false)->m_iTileIndex, 4);
}

TEST_F(MapPointsTest, TheServersPointsMoveToFreshTilesKeepingTheirKeys) {
    AddPoint(Point(11, Type::eMatchType_Monster, 1, 0, 0));
    AddPoint(Point(12, Type::eMatchType_BOSS, 2, 0, 0));
    // Without a tile the points stay where they are, yet the save still goes out with both of
    // them. The flag sets the save's count: true sends -1, false sends 0, as the second call below
    // shows.
    MapScenePoints::FillSceneMapPointRandom_Server(true);  // no generated map: no tile for any
    EXPECT_EQ(MapScenePoints::GetScenePoint(11)->m_vTileCenter.x, 0.0f);
    ASSERT_EQ(Saves().size(), 1u);
    EXPECT_EQ(Saves()[0].nCount, -1);
    EXPECT_EQ(Saves()[0].points.size(), 2u);

    // The tile numbers 90 and 91 are unlike the points' keys, so the checks can tell a changed
    // place from a changed number: only the place may change.
    Tiles({{90, 30.0f, 40.0f}, {91, 50.0f, 60.0f}});
    InOrder(4);
    MapScenePoints::FillSceneMapPointRandom_Server(false);
    const SceneItemPoint* moved = MapScenePoints::GetScenePoint(11);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->m_vTileCenter.x, 30.0f);
    EXPECT_EQ(moved->m_iTileIndex, 11) << "the tile index stays";
    EXPECT_EQ(MapScenePoints::GetScenePoint(12)->m_vTileCenter.z, 60.0f);
    ASSERT_EQ(Saves().size(), 2u);
    EXPECT_EQ(Saves()[1].nCount, 0);

    // In an old map each point takes up to ten draws for a tile that is no
    // key: the first takes tile 13 after 12; the second draws tile 12 again
    // and again and stays.
    Tiles({{12, 0.0f, 0.0f}, {13, 5.0f, 6.0f}});
    InOrder(40);
    MapScenePoints::UpdateSceneMapPoint(true);
    // The lookup still goes by the old key 11 while the point's own tile index is now 13, so in an
    // old map the key and the index can differ.
    EXPECT_EQ(MapScenePoints::GetScenePoint(11)->m_iTileIndex, 13);
    EXPECT_EQ(MapScenePoints::GetScenePoint(11)->m_vTileCenter.x, 5.0f);
    EXPECT_EQ(MapScenePoints::GetScenePoint(12)->m_iTileIndex, 12);
    // Only the point that found a new tile adds its centre; the one that stayed adds none.
    EXPECT_EQ(MapScenePoints::TmpScenePoints().size(), 1u);
    // Point 11 uses one number each for tiles 12 and 13. The map is then drawn out, so the ten
    // tries of point 12 cost two numbers each: 40 - 2 - 20 = 18 remain.
    EXPECT_EQ(stage::ChanceSource::GetInstance().QueuedDraws(), 40u - 2u - 2u * 10u)
        << "a draw of the drawn-out map takes two numbers";
}

// The server's map key reaches the hub through the shared helper: stored in
// the main role's record; on the generated map it stands on, with the
// reset, the role goes to a fresh tile and the points are placed anew.
TEST_F(MapPointsTest, TheMapKeyIsStoredAndAGeneratedMapsResetPlacesTheRoleAndThePointsAnew) {
    // A fresh hub, so that the handler put in on the next line is the one that CheckMapKey
    // reaches. The reset at the end takes it out again for the tests that follow.
    LogicCommon::ResetInstance();
    GameMapKey::Install();
    auto record = std::make_shared<CMapInfo>();
    role->GetCharInfo().m_waroffoginfo->m_MapData.Set(7, record);
    MapRow(7, 30);
    // The key check has to get from map 7 to a scene and its generated flag. A copy of the map row
    // is pointed at scene 5 and put back under 7, and scene 5 is filled in below.
    auto mapRow = std::make_shared<CWorldMapCfgPair>(*CWorldMapCfgTable::m_instance->GetWorldMapCfgPair(7));
    mapRow->m_nSceneID = 5;
    CWorldMapCfgTable::m_instance->m_dic.Set(7, mapRow);
    auto scenes = std::make_shared<SceneInfo>();
    CsvManager::GetInstance().AddCSVCreate(SceneInfo::kTableNumber, [scenes] { return scenes; }, "csv/Scene");
    // Makes the manager run the creator now and hold this very table, so the scene added
    // afterwards is found through the shared pointer.
    CsvManager::GetInstance().GetOrCreateGetCsv(SceneInfo::kTableNumber);
    auto scene = std::make_shared<SceneData>();
    scene->nMapID = 5;
    scene->m_bAutoGenerateMap = false;  // a row is generated unless it says otherwise
    scenes->m_dic.Set(5, scene);
    scenes->m_lst.push_back(scene);
    AddPoint(Point(11, Type::eMatchType_Monster, 1, 0, 0));
    GameState::GetInstance().SetCurMapID(7);
    const gentiles::GeneratedTiles& tiles = Tiles({{40, 8.0f, 9.0f}, {41, 30.0f, 40.0f}});

    // Storing the key and resetting the map are separate: the key is stored here although the
    // scene is not generated and nothing is reset.
    LogicCommon::CheckMapKey(7, 777, true);  // not a generated scene
    EXPECT_EQ(record->m_lMapKey, 777);
    EXPECT_EQ(tiles.Left(), 2u) << "no tile drawn";

    scene->m_bAutoGenerateMap = true;
    LogicCommon::CheckMapKey(7, 778, false);  // no reset asked
    EXPECT_EQ(record->m_lMapKey, 778);
    EXPECT_EQ(tiles.Left(), 2u);
    EXPECT_TRUE(Saves().empty());

    InOrder(1);  // the role's draw takes the first tile
    // Map 0 leaves the stored key alone but still resets the map the role stands on: the role
    // moves and the points are saved below.
    LogicCommon::CheckMapKey(0, 5, true);
    EXPECT_EQ(record->m_lMapKey, 778) << "map 0 has no record";
    // The role has no model here: its place is the moving check's last place.
    EXPECT_EQ(role->m_nLastX, 8);
    EXPECT_EQ(role->m_nLastY, 9);
    // The re-placed points are saved with the reset's count, on the tile
    // left; then the generated map's update scatters them anew over the
    // drawn-out map and saves them again.
    ASSERT_EQ(Saves().size(), 2u);
    EXPECT_EQ(Saves()[0].nCount, -1);
    // The role has taken the tile at (8, 9), so the point can only get the one at (30, 40).
    ASSERT_EQ(Saves()[0].points.size(), 1u);
    EXPECT_EQ(Saves()[0].points[0].m_fPosX, 30.0f);
    EXPECT_EQ(Saves()[1].nCount, 0);
    // By now both tiles have been drawn and this draw is not queued, so either of the two may come
    // up.
    const float x = MapScenePoints::GetScenePoint(11)->m_vTileCenter.x;
    EXPECT_TRUE(x == 8.0f || x == 30.0f) << x;

    LogicCommon::ResetInstance();
    CsvManager::ResetInstance();
}

TEST_F(MapPointsTest, AServerNpcPointIsTakenOnlyForAFreeTile) {
    MapRow(7, 30);
    MonsterRows({77});
    GameState::GetInstance().SetCurMapID(7);
    CMapInfo& fog = Fog();
    fog.MaxCount(4);
    // Tile 21 is entered in the mask before its NPC arrives, which is why that NPC is made with
    // its name showing.
    fog.AddMask(21);
    AddPoint(Point(20, Type::eMatchType_Monster, 1, 0, 0));

    S_SceneItemPoint taken;
    taken.m_iTileIndex = 20;
    taken.m_itype = static_cast<int>(Type::eMatchType_NPC);
    taken.m_iID = 77;
    MapScenePoints::LoadNpcItemRes(&taken);
    // The point already on tile 20 keeps its id 1 instead of taking 77, and no creature is made
    // for the refused one.
    EXPECT_EQ(MapScenePoints::GetScenePoint(20)->m_iID, 1) << "ignored";
    EXPECT_EQ(CreatureCount(), 0);

    S_SceneItemPoint npc = taken;
    npc.m_iTileIndex = 21;
    npc.m_fPosX = 3.0f;
    npc.m_fPosZ = 4.0f;
    MapScenePoints::LoadNpcItemRes(&npc);
    // Copied from the refused point, not from the NPC, so it has no position set and its monster
    // stands at (0,0).
    S_SceneItemPoint monster = taken;
    monster.m_iTileIndex = 22;
    monster.m_itype = static_cast<int>(Type::eMatchType_Monster);
    MapScenePoints::LoadNpcItemRes(&monster);
    EXPECT_EQ(Made(MapScenePoints::GetScenePoint(21)->m_uOnlyID), "npc 77 named tile 21 hide 0");
    EXPECT_EQ(Made(MapScenePoints::GetScenePoint(22)->m_uOnlyID), "monster 77 at (0,0) tile 22");
    // The fog's count started at 4. The monster raises it to 5, while the NPC placed just before
    // it adds nothing.
    EXPECT_EQ(fog.MaxCount(), 5) << "only a monster is explored";

    // With this switch off, an NPC is refused even on a free tile: no point for tile 23, and the
    // creatures stay at two.
    role->IsOpenDuBoNPC(false);
    npc.m_iTileIndex = 23;
    MapScenePoints::LoadNpcItemRes(&npc);
    EXPECT_EQ(MapScenePoints::GetScenePoint(23), nullptr);
    EXPECT_EQ(CreatureCount(), 2);
}

TEST_F(MapPointsTest, AMysteryShopNpcIsOfferedOncePerMap) {
    CNpcOperateTable::m_instance = std::make_shared<CNpcOperateTable>();
    CNpcOperateTable::m_instance->LoadEnumType();
    auto shop = std::make_shared<CNpcOperatePair>();
    shop->m_nID = 3;
    shop->m_strOperateType = "ShenMiShangDian";
    CNpcOperateTable::m_instance->m_dic.Set(3, shop);
    CNpcTable::m_instance = std::make_shared<CNpcTable>();
    for (const std::int32_t id : {61, 62}) {
        auto npc = std::make_shared<CNpcPair>();
        npc->m_nID = id;
        // Operation 0 has no row in the operate table, so the search for the shop must pass over
        // it and go on to operation 3.
        if (id == 61) npc->m_lstOpeID = {CNpcEventInfo{0, eEventType_Operate}, CNpcEventInfo{3, eEventType_Operate}};
        CNpcTable::m_instance->m_dic.Set(id, npc);
    }
    TileRow(1, 3);
    InOrder(10);
    // The returned point is only a proposal that the caller must add to the map itself. Its tile's
    // centre is entered in the taken list at once, though.
    const std::optional<SceneItemPoint> offered = MapScenePoints::FillNpcItem(61, Type::eMatchType_NPC, 1);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->m_iTileIndex, 1);
    EXPECT_TRUE(AutoSceneDataInfo::SceneItemPoints()->Empty()) << "offered, not yet placed";
    EXPECT_EQ(MapScenePoints::TmpScenePoints().size(), 1u);
    AddPoint(*offered);
    // The refusal comes from the point added on the line before: its NPC has the shop operation.
    // NPC 62 has no operations and so is not held back by it.
    EXPECT_FALSE(MapScenePoints::FillNpcItem(61, Type::eMatchType_NPC, 1)) << "the shop stands on the map already";
    EXPECT_TRUE(MapScenePoints::FillNpcItem(62, Type::eMatchType_NPC, 1)) << "an NPC without a shop";
    EXPECT_FALSE(MapScenePoints::FillNpcItem(63, Type::eMatchType_NPC, 1)) << "no row";
    role->IsOpenDuBoNPC(false);
    // The same call for NPC 62 succeeded two calls earlier, so only the switch can be the reason
    // for the refusal.
    EXPECT_FALSE(MapScenePoints::FillNpcItem(62, Type::eMatchType_NPC, 1));
}

TEST_F(MapPointsTest, EachKindMakesItsCreatureOrItem) {
    MonsterRows({11});
    GameState::GetInstance().SetCurMapID(7);
    Fog().AddMask(1);
    // Each row gives the point's kind and id and the text Made() must return. A transport or
    // hidden map becomes NPC 1 whatever the point's id is; for a hidden map the id, here 18, goes
    // into the hide number instead.
    const struct {
        Type type;
        std::int32_t id;
        const char* made;
    } cases[] = {
        {Type::eMatchType_Monster, 11, "monster 11 at (1,2) tile 1"},
        {Type::eMatchType_BOSS, 404, ""},  // no monster row
        {Type::eMatchType_Material, 13, "item 13 x3 tile 1"},
        {Type::eMatchType_TreasureBox, 14, "item 14 x3 tile 1 box"},
        {Type::eMatchType_EventTreasureBox, 15, "item 15 x3 tile 1 box"},
        {Type::eMatchType_ExpNpc, 16, "npc 16 named tile 1 hide 0"},
        {Type::eMatchType_Transport, 0, "npc 1 transport tile 1 hide 0"},
        {Type::eMatchType_HideMap, 18, "npc 1 transport tile 1 hide 18"},
        {Type::eMatchType_Stronghold, 19, ""},
    };
    for (const auto& c : cases) {
        AutoSceneDataInfo::SceneItemPoints()->Clear();
        // The managers outlive a turn of the loop, so without this the creature of the case before
        // would be counted again.
        ClearCreatures();
        SceneItemPoint p = Point(1, c.type, c.id, 1.0f, 2.0f);
        // A count of 3 must show up in the items only; monsters and NPCs are still made once.
        p.m_nCnt = 3;
        p.m_iRotate = 90;
        AddPoint(p);
        // Set away from its start on purpose: loading the points has to put the numbering back,
        // which the check after the loop sees as monster number 1.
        GlobleConfig::m_nMonsterOnlyIDStart = 5;
        MapScenePoints::LoadSceneMapPointResource();
        EXPECT_EQ(Made(MapScenePoints::GetScenePoint(1)->m_uOnlyID), c.made) << static_cast<int>(c.type);
        EXPECT_EQ(CreatureCount(), *c.made != '\0' ? 1 : 0);
    }
    EXPECT_EQ(GameMonsterMgr::GetInstance().Count(), 0);
    AutoSceneDataInfo::SceneItemPoints()->Clear();
    AddPoint(Point(1, Type::eMatchType_Monster, 11, 1.0f, 2.0f));
    GlobleConfig::m_nMonsterOnlyIDStart = 5;
    MapScenePoints::LoadSceneMapPointResource();
    EXPECT_EQ(MapScenePoints::GetScenePoint(1)->m_uOnlyID, 1u) << "the monster numbers start anew";

    // An NPC that already has its creature is not made again; with server
    // monsters a point at the origin is skipped.
    ClearCreatures();
    AutoSceneDataInfo::SceneItemPoints()->Clear();
    SceneItemPoint made = Point(1, Type::eMatchType_NPC, 5, 1.0f, 2.0f);
    // No manager holds a creature 77. That the number is not 0 is enough for the point to count as
    // made.
    made.m_uOnlyID = 77;
    AddPoint(made);
    // A z of 1e-7 still counts as the origin, so the position is compared with a tolerance and not
    // bit by bit.
    AddPoint(Point(2, Type::eMatchType_Monster, 11, 0.0f, 1e-7f));
    role->UseServerMonster(true);
    MapScenePoints::LoadSceneMapPointResource();
    EXPECT_EQ(CreatureCount(), 0);
    EXPECT_EQ(MapScenePoints::GetScenePoint(1)->m_uOnlyID, 77u);
}

TEST_F(MapPointsTest, TheRevealReachIsHalfTheViewAttribute) {
    View(10.0f);
    // The points' creatures (NPCs, whose plates the test reads) stand with
    // their names hidden.
    const auto hidden = [] { return GameNpcMgr::GetInstance().CreateNpc(5, 0.0f, 0.0f, 0.0f, false, false, 0, false, 0); };
    CMapInfo record;
    // The reach is 10 / 2 = 5, and the offset (3, 4) has length 5 exactly, so the edge itself is
    // still revealed. The next point, 5.01 away, falls just outside.
    SceneItemPoint at5 = Point(1, Type::eMatchType_Monster, 1, 13.0f, 24.0f);  // (3, 4) from the role
    at5.m_uOnlyID = hidden();
    AddPoint(at5);
    SceneItemPoint away = Point(2, Type::eMatchType_Monster, 1, 15.01f, 20.0f);
    away.m_uOnlyID = hidden();
    AddPoint(away);
    SceneItemPoint box = Point(3, Type::eMatchType_TreasureBox, 1, 10.0f, 20.0f);
    box.m_uOnlyID = hidden();
    AddPoint(box);
    MapScenePoints::CheckMapPointIsMask(record, stage::Vector3{10.0f, 0.0f, 20.0f});
    EXPECT_TRUE(record.IsMask(1));
    EXPECT_FALSE(record.IsMask(2));
    EXPECT_TRUE(record.IsMask(3));
    const auto named = [](std::uint64_t uid) { return GameNpcMgr::GetInstance().Get(uid)->m_bShowHUD; };
    EXPECT_TRUE(named(at5.m_uOnlyID));
    EXPECT_FALSE(named(away.m_uOnlyID)) << "out of reach";
    EXPECT_FALSE(named(box.m_uOnlyID)) << "a box shows no name";

    // Through the current record on a generated map only.
    CMapInfo current;
    MapScenePoints::ChangeMapInfo(&current);
    StandOnScene(5, false);
    MapScenePoints::CheckMask(stage::Vector3{10.0f, 0.0f, 20.0f});
    // The role stands right on the box, so the 0 can only come from the scene not being a
    // generated one.
    EXPECT_EQ(current.GetMaskCount(), 0);
    StandOnScene(6, true);
    MapScenePoints::CheckMask(stage::Vector3{10.0f, 0.0f, 20.0f});
    // Points 1 and 3 again, this time entered in the record that ChangeMapInfo set.
    EXPECT_EQ(current.GetMaskCount(), 2);
}

TEST_F(MapPointsTest, ListedPointsMergeIntoTheMapAndTheSavesRecordSharesIt) {
    auto map = std::make_shared<CWorldMapCfgPair>();
    map->m_nMapId = 9;
    map->m_nFightBack = 1;
    MapScenePoints::SetCurAutoSceneData(map.get(), false);
    ASSERT_TRUE(AutoScene().CurAutoSceneData);
    // Compares the pointers, not the contents: a point added through the hub must be in the save's
    // record without any copying.
    EXPECT_EQ(AutoScene().CurAutoSceneData->m_DicSceneItemPoint, AutoSceneDataInfo::SceneItemPoints())
        << "one map for the hub and the record";

    AddPoint(Point(4, Type::eMatchType_Monster, 1, 0, 0));
    const std::vector<SceneItemPoint> same{Point(4, Type::eMatchType_Monster, 2, 0, 0)};
    // The result says whether a point was added. Overwriting the point on tile 4 gives false
    // although its id changes from 1 to 2; the new tile 5 gives true, and a null list is taken as
    // nothing to add.
    EXPECT_FALSE(MapScenePoints::CheckScenePoint(&same));
    EXPECT_EQ(MapScenePoints::GetScenePoint(4)->m_iID, 2) << "copied onto the point of its tile";
    const std::vector<SceneItemPoint> added{Point(5, Type::eMatchType_Material, 3, 0, 0)};
    EXPECT_TRUE(MapScenePoints::CheckScenePoint(&added));
    EXPECT_FALSE(MapScenePoints::CheckScenePoint(nullptr));
    EXPECT_TRUE(MapScenePoints::RemoveScenePoint(5));
    EXPECT_FALSE(MapScenePoints::RemoveScenePoint(5));
    // Asked through the save's record, which sees point 4 because both use the same map.
    EXPECT_TRUE(AutoScene().HasPoint(4));
}

TEST_F(MapPointsTest, ASavedMapAsksTheSceneToRecoverUnlessInTheOldMap) {
    auto record = std::make_shared<AutoSceneData>();
    AutoScene().SetCurAutoSceneData(record);
    EXPECT_FALSE(MapScenePoints::RecoverSceneMap(true)) << "not saved, nothing pending";
    record->m_bHaveSaved = true;
    // A reference, so the checks below read the scene's flag as it is after each call. It belongs
    // to a singleton and is therefore set back on the last line.
    bool& bSceneRecovers = SceneManager::GetInstance().GenMap().m_bReCoverMap;
    EXPECT_TRUE(MapScenePoints::RecoverSceneMap(true));
    EXPECT_TRUE(MapScenePoints::RecoverSceneMapFlag());
    EXPECT_TRUE(bSceneRecovers);
    MapScenePoints::InOldAutoMap(true);
    // The answer is still true in the old map; what changes is the flag handed to the scene, which
    // goes back to false.
    EXPECT_TRUE(MapScenePoints::RecoverSceneMap(true));
    EXPECT_FALSE(bSceneRecovers) << "the old map it stands on is not rebuilt";
    DropRole();
    EXPECT_FALSE(MapScenePoints::RecoverSceneMap(true));
    bSceneRecovers = false;
}

TEST_F(MapPointsTest, ThePointNearestWholeNumbersAreFound) {
    AddPoint(Point(1, Type::eMatchType_Monster, 1, 2.5f, 3.4f));
    AddPoint(Point(2, Type::eMatchType_Monster, 2, 3.5f, -0.6f));
    // Both coordinates are rounded to whole numbers before the compare: (2.5, 3.4) becomes (2, 3)
    // and (3.5, -0.6) becomes (4, -1).
    EXPECT_EQ(MapScenePoints::GetSceneMapPoint(2, 3)->m_iTileIndex, 1) << "2.5 rounds to even";
    EXPECT_EQ(MapScenePoints::GetSceneMapPoint(4, -1)->m_iTileIndex, 2);
    // Rounding halves upwards would turn 2.5 into 3 and find the first point here.
    EXPECT_EQ(MapScenePoints::GetSceneMapPoint(3, 3), nullptr);
}

TEST_F(MapPointsTest, RequestFortyEightCarriesThePointsAsPython3ReadsThem) {
    SceneItemPoint a = Point(17, Type::eMatchType_Material, 601, 1.5f, -3.25f);
    a.m_nCnt = 4;
    a.m_iRotate = 90;
    a.m_uOnlyID = 99;  // a creature of this run, never sent
    // A small value that is written in exponent form, and a transport with id 0, whose fields must
    // be sent although they are zero.
    const std::vector<SceneItemPoint> points{a, Point(18, Type::eMatchType_Transport, 0, 0.0f, 1e-5f)};
    MapElementNet::ReqSaveMapElement({}, 0, false);
    EXPECT_TRUE(Queued<Msg_C_S_ReqSaveMapElement>().empty()) << "nothing for an empty list";
    MapElementNet::ReqSaveMapElement(points, 7, false);
    const auto sent = Queued<Msg_C_S_ReqSaveMapElement>();
    ASSERT_EQ(sent.size(), 1u);

    const auto file = externaltool::TempPath("request48");
    externaltool::WriteFile(file, bodies::Body(*sent[0]));
    // The script joins the point fields as text, which works only if the message carries them as
    // strings, numbers included. Sorting by key makes the printed order independent of the order
    // in the body.
    const std::string decoded =
        externaltool::RunCommand(externaltool::Python() +
                                 " -c \"import json,sys; d=json.load(open(sys.argv[1])); "
                                 "print(d['2ET']); "
                                 "[print(' '.join(k + '=' + p[k] for k in sorted(p))) for p in d['1ET']]\" \"" +
                                 file.string() + "\"")
            .out;
    std::filesystem::remove(file);
    // The first line is the 7 passed to the request. The creature number 99 must appear nowhere.
    EXPECT_EQ(decoded,
              "7\n"
              "1PX=1.5 2PY=0 3PZ=-3.25 4TX=17 5TE=5 6SE=0 7ID=601 8CT=4 9RE=90\n"
              "1PX=0 2PY=0 3PZ=1E-05 4TX=18 5TE=8 6SE=0 7ID=0 8CT=1 9RE=0\n");

    // With the check, points the hub already holds are not sent again.
    MapElementNet::ReqSaveMapElement(points, 2, true);
    // The queue still holds the earlier request, so 2 means one new one. The unchecked request had
    // not put the points into the hub, or this one would have been held back; this one does, so
    // the repeat sends nothing.
    EXPECT_EQ(Queued<Msg_C_S_ReqSaveMapElement>().size(), 2u);
    MapElementNet::ReqSaveMapElement(points, 2, true);
    EXPECT_EQ(Queued<Msg_C_S_ReqSaveMapElement>().size(), 2u);
}

// The game's own ray: the obstacle layer only, as far as the length reaches.
TEST_F(MapPointsTest, TheRayMeetsOnlyTheObstacleLayer) {
    Wall(3.0f, 0.0f, 1.0f, 1.0f);
    Wall(-3.0f, 0.0f, 1.0f, 1.0f, 12);
    // The direction is brought to length 1 first. Used as it is, 0.45 times 4 would reach only 1.8
    // and miss the wall at 3.
    EXPECT_TRUE(MapScenePoints::bHasCollision({0.0f, 0.0f, 0.0f}, {0.45f, 0.0f, 0.0f}, 4.0f)) << "a scaled direction";
    EXPECT_FALSE(MapScenePoints::bHasCollision({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 2.0f)) << "out of reach";
    // This wall is as near as the one that was hit and the length is the same, so only its layer
    // 12 keeps the ray from meeting it.
    EXPECT_FALSE(MapScenePoints::bHasCollision({0.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 4.0f)) << "another layer";
}

}  // namespace
}  // namespace mapfighttest
