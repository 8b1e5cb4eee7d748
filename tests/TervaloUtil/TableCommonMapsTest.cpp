// The world-map rules of the shared table rules: random-map lists, monster
// levels and area progress.

#include "TableCommonSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CSceneMapPointTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace tablecommontest;

// Checks random-map lists, the recommended next map, area completion and monster levels against
// three maps and two areas. The player object supplies the top map and the sets of unlocked,
// recorded and fully explored maps, and the rules combine these with the table rows. Maps 1 and 3
// are the random ones; map 2 serves as the top map with a monster maximum of 1. Area 1 leads on to
// map 201, the first map of area 2.
struct Maps : CleanCommon {
    std::shared_ptr<CWorldMapCfgTable> maps = Install<CWorldMapCfgTableFixture, CWorldMapCfgTable>({
        {{"m_nMapId", "1"}, {"m_bResetMapPoint", "True"}},
        {{"m_nMapId", "2"}, {"m_bResetMapPoint", "False"}, {"m_nRandMonsterMaxLevel", "1"}},
        {{"m_nMapId", "3"}, {"m_bResetMapPoint", "True"}},
    });
    std::shared_ptr<CWorldMapAreaCfgTable> areas = Install<CWorldMapAreaCfgTableFixture, CWorldMapAreaCfgTable>({
        {{"m_nID", "1"}, {"m_strMapInfos", "101*0*0|102*0*0|103*0*0"}, {"m_nUnLockMapID", "201"}},
        {{"m_nID", "2"}, {"m_strMapInfos", "201*0*0|202*0*0"}, {"m_nUnLockMapID", "301"}},
    });
};

TEST_F(Maps, ARandomMapWithoutDifficultiesOffersTheTopMapsLevels) {
    player->topMap = 2;
    const auto list = Common().GetRandMap(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<std::int32_t>{1, 2, 3}));
    maps->m_dic.Get(3)->m_lstRandMapDiff = {7, 8};
    // Comparing addresses shows that the row's list is handed out without a copy, so changing it
    // through the result would change the table.
    EXPECT_EQ(Common().GetRandMap(3).get(), &maps->GetWorldMapCfgPair(3)->m_lstRandMapDiff) << "the row's own list";
    EXPECT_EQ(*Common().GetRandMap(99), (std::vector<std::int32_t>{1, 3})) << "an unknown map: every random map";
    // A map that is not reset is no random map and gives null, as does id 0. Below, a top map
    // without a row leaves map 1 with no levels to offer.
    EXPECT_EQ(Common().GetRandMap(2), nullptr);
    EXPECT_EQ(Common().GetRandMap(0), nullptr);
    player->topMap = 77;
    EXPECT_EQ(Common().GetRandMap(1), nullptr);
}

TEST_F(Maps, TheRecommendedMapFollowsTheLastFullExploration) {
    player->unlocked = {101, 102, 103};
    // 102 is explored and 101 is not, yet the answer is 103: the search goes on from the last
    // explored map and does not return to gaps. With 103 explored too, the area's unlock map 201
    // follows; with none explored it is the first map.
    player->explored = {102};
    const std::vector<std::shared_ptr<const CWorldMapAreaCfgPair>> list = {areas->GetWorldMapAreaCfgPair(1)};
    EXPECT_EQ(Common().GetRecommendMapID(list, 0), 103);
    player->explored = {102, 103};
    EXPECT_EQ(Common().GetRecommendMapID(list, 0), 201);
    player->explored.clear();
    EXPECT_EQ(Common().GetRecommendMapID(list, 0), 101);
    EXPECT_EQ(Common().GetRecommendMapID(list, 2), 0) << "areas before the current one are passed over";
    EXPECT_TRUE(Common().IsUnLock(list[0].get()));
    EXPECT_FALSE(Common().IsUnLock(areas->GetWorldMapAreaCfgPair(2).get()));
}

TEST_F(Maps, AnAreaIsPassedOnlyWhenEveryMapWasFullyExplored) {
    player->records = {101, 102, 103};
    player->explored = {101, 102, 103};
    EXPECT_TRUE(Common().IsPassMapArena(1));
    // 103 stays in the explored set and loses just its record, so the area fails on the missing
    // record alone.
    player->records.erase(103);
    EXPECT_FALSE(Common().IsPassMapArena(1)) << "a map never seen";
    EXPECT_FALSE(Common().IsPassMapArena(0));
    EXPECT_FALSE(Common().IsPassMapArena(9));
}

TEST_F(Maps, MonsterLevelsOfAnUnknownMapAreLogged) {
    Install<CSceneMapPointTableFixture, CSceneMapPointTable>({{{"m_nID", "1"}}});
    // Map 2 has a maximum of 1, so its levels are the single value 1. The capture starts after
    // this call and sees the unknown map's message.
    EXPECT_EQ(Common().GetRandMonsterLevel(2, false), (std::vector<std::int32_t>{1}));
    stage::LogCapture capture;
    EXPECT_TRUE(Common().GetRandMonsterLevel(55, false).empty());
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "GetRandMonsterID，nMapID=55"));
    EXPECT_EQ(TableCommon::RandMonsterMaxLevel(nullptr), 0);
}

}  // namespace
