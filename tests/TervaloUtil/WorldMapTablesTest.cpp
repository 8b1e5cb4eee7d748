// The world-map tables: map kinds and show types, the parsed lists, areas,
// export maps by type, trial-field ranges and NPC visits.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CTestFieldTypeTableFixture.h"
#include "TervaloUtil/Tables/CVisitQualityTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTableFixture.h"
#include "TervaloUtil/Tables/eNpcVisitType.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Load;

using Ints = std::vector<std::int32_t>;

// Loads each world-map table from a small fixture and checks the values derived from its cells:
// show types, parsed lists, sizes, ranges and the lookups built on them. Most fixtures mix good
// entries with ones that are too short, too long, zero or not a number, so the expected lists show
// which are skipped. Lookups are also tried with keys that have no row, where the result is null,
// 0 or an empty list, depending on the method.
TEST(WorldMapCfg, GridAndKindCodeGiveTheShowType) {
    CleanTables clean;
    // One row per kind code, keyed 10 + |code|.
    CWorldMapCfgTableFixture g;
    // Has the title sizes and the cache flag but the same code 0 as row 10. It shows as a fight
    // map and row 10 as the main city, so the grid decides before the kind code does.
    g.Row({{"m_nMapId", "1"}, {"m_fFightTitleSize", "5"}, {"m_fTitleRow", "8"}, {"m_fTitleCol", "1.5"},
           {"m_nFightBack", "0"}, {"m_bIsCacheMap", "True"}});
    g.Row({{"m_nMapId", "13"}, {"m_nFightBack", "-3"}});
    g.Row({{"m_nMapId", "17"}, {"m_nFightBack", "-7"}});
    g.Row({{"m_nMapId", "11"}, {"m_nFightBack", "-1"}});
    g.Row({{"m_nMapId", "10"}, {"m_nFightBack", "0"}});
    g.Row({{"m_nMapId", "12"}, {"m_nFightBack", "-2"}});
    const auto t = Load<CWorldMapCfgTable>(g.Text());
    const auto fight = t->GetWorldMapCfgPair(1);
    EXPECT_TRUE(fight->IsFightMap());
    EXPECT_EQ(fight->GetMapShowType(), eMapType_Fight);
    EXPECT_FALSE(fight->IsMainCity());
    EXPECT_FALSE(fight->IsExploreMap());

    struct Case {
        std::int32_t id;
        eMapShowType show;
    };
    // Codes -3 and -7 both give the plain explore type, while -2 has a show type of its own.
    for (const Case& c : {Case{13, eMapType_Explore}, Case{17, eMapType_Explore}, Case{11, eMapType_Build},
                          Case{10, eMapType_MainCity}, Case{12, eMapType_ExploreEx}}) {
        EXPECT_EQ(t->GetWorldMapCfgPair(c.id)->GetMapShowType(), c.show) << c.id;
    }
    const auto peach = t->GetWorldMapCfgPair(13);
    EXPECT_TRUE(peach->IsPeachMap() && peach->IsExploreMap());
    const auto other = t->GetWorldMapCfgPair(17);
    EXPECT_TRUE(other->IsExploreMap());
    // Code -7 counts as an explore map without being any of the special kinds, so IsExploreMap()
    // alone does not tell which kind a map is.
    EXPECT_FALSE(other->IsPeachMap() || other->IsExploreMapEx() || other->IsSeasonMap() || other->IsTournMap() ||
                 other->IsPetSearchMap() || other->IsBuildMap() || other->IsMainCity());
    EXPECT_TRUE(t->GetWorldMapCfgPair(10)->IsMainCity());
    EXPECT_EQ(t->GetFightMap(), Ints{1});
}

TEST(WorldMapCfg, ListsAndLookups) {
    CleanTables clean;
    LogCapture log;
    CWorldMapCfgTableFixture f;
    // Row 5 collects the list faults: empty pieces in "1||3|", a reward without a count, and
    // rewards with a missing or unreadable count.
    f.Row({{"m_nMapId", "5"}, {"m_nRandMonsterMaxLevel", "2"}, {"m_strRandMapDiffCfg", "1||3|"},
           {"m_strFirstFullExplore", "1001"}, {"m_strFullExplore", "7*2|8|9*x|10*4"}, {"m_strMapType", "TanSuo"},
           {"m_strDropConfigID", "4|q|6"}});
    f.Row({{"m_nMapId", "6"}, {"m_bCanShowMapBtn", "True"}, {"m_strMapType", "ZhuCheng|主城"},
           {"m_strFirstFullExplore", "1001*3"}});
    // Row 7 has the main-city type and button flag of row 6 and also the grid of a fight map, so
    // it can show up in both kinds of lookup.
    f.Row({{"m_nMapId", "7"}, {"m_strMapType", "ZhuCheng"}, {"m_bCanShowMapBtn", "True"},
           {"m_fFightTitleSize", "1"}, {"m_fTitleRow", "1"}, {"m_fTitleCol", "1"}, {"m_bIsCacheMap", "True"}});
    f.Row({{"m_nMapId", "8"}, {"m_fFightTitleSize", "1"}, {"m_fTitleRow", "1"}, {"m_fTitleCol", "1"},
           {"m_bIsCacheMap", "True"}});
    const auto t = Load<CWorldMapCfgTable>(f.Text());
    const auto row = t->GetWorldMapCfgPair(5);
    // The list runs from 1 to the row's level plus 2: level 2 gives 1 to 4, and row 6 without a
    // level gives 1 and 2.
    EXPECT_EQ(row->GetListRandMonster(), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(t->GetWorldMapCfgPair(6)->GetListRandMonster(), (Ints{1, 2}));
    EXPECT_EQ(row->m_lstRandMapDiff, (Ints{1, 3}));
    // "1001" without "*count" is refused whole, so the item id stays 0 too, whereas "1001*3" in
    // row 6 is read.
    EXPECT_EQ(row->m_cFirstFullExplore.nItemID, 0);
    EXPECT_EQ(row->m_cFirstFullExplore.nCnt, 0);
    EXPECT_EQ(t->GetWorldMapCfgPair(6)->m_cFirstFullExplore.nCnt, 3);
    // Of "7*2|8|9*x|10*4" only the first and last entries are complete, so item 10 moves up to
    // index 1.
    ASSERT_EQ(row->m_lstFullExplore.size(), 2u);
    EXPECT_EQ(row->m_lstFullExplore[1].nItemID, 10);
    EXPECT_EQ(row->m_lstDropIDList, (Ints{4, 6})) << "a piece that is no number is skipped";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"q\" is not a number"));

    // A second parse of the row does not append its rewards again.
    t->LoadPair(t->m_lst.front());
    // Without a reset of the list at the start of the parse there would be 4 entries here, the two
    // rewards twice.
    EXPECT_EQ(t->m_lst.front()->m_lstFullExplore.size(), 2u);

    // Row 5 is first in the file but has neither the button flag nor the ZhuCheng type. Rows 6 and
    // 7 have both, and the earlier wins.
    EXPECT_EQ(t->GetFirstWorldMapCfgPair()->m_nMapId, 6);
    EXPECT_EQ(t->GetMainCity()->m_nMapId, 6);
    EXPECT_EQ(t->GetFightMap(), (Ints{7, 8}));
    // A null row is accepted and answered with Max, so the call needs no check before it.
    EXPECT_EQ(t->GetWordMapType(nullptr), eWorldMapCfg_MapType::eMapType_Max);
    EXPECT_EQ(t->GetWordMapType(row.get()), eWorldMapCfg_MapType::eMapType_TanSuo);

    // With no rows the single lookups give null and the fight list is empty, so callers have to
    // test the pointer before using it.
    const auto empty = Load<CWorldMapCfgTable>(CWorldMapCfgTableFixture().Text());
    EXPECT_EQ(empty->GetMainCity(), nullptr);
    EXPECT_EQ(empty->GetFirstWorldMapCfgPair(), nullptr);
    EXPECT_TRUE(empty->GetFightMap().empty());
}

TEST(WorldMapAreaCfg, SizesMapsAndRewards) {
    CleanTables clean;
    CWorldMapAreaCfgTableFixture f;
    // Sizes need exactly two numbers and map entries exactly three. "120*80" is read as width and
    // height; "5*6*7" is too long, and row 2's "120" is too short.
    f.Row({{"m_nID", "1"}, {"m_strBtnSize", "120*80"}, {"m_strLockSize", "5*6*7"},
           {"m_strMapInfos", "101*5*10|102*6|103*7*20*1|104*8*30"}, {"m_strRewardItem", "3|0|-1|9"}});
    f.Row({{"m_nID", "2"}, {"m_strBtnSize", "120"}});
    const auto t = Load<CWorldMapAreaCfgTable>(f.Text());
    const auto row = t->GetWorldMapAreaCfgPair(1);
    EXPECT_EQ(row->m_sBtnSize.nWidth, 120);
    EXPECT_EQ(row->m_sBtnSize.nHeight, 80);
    EXPECT_EQ(row->m_sLockSize, SMapAreaSize{});
    EXPECT_EQ(t->GetWorldMapAreaCfgPair(2)->m_sBtnSize, SMapAreaSize{});
    // "102*6" has two values and "103*7*20*1" four, so both are skipped and map 104 follows 101
    // directly.
    EXPECT_EQ(row->m_lstAreaInfo, (std::vector<CMapAreaInfo>{{101, 5, 10}, {104, 8, 30}}));
    // Only ids above 0 are kept: 0 and -1 drop out of "3|0|-1|9".
    EXPECT_EQ(row->m_lstRewardItem, (Ints{3, 9}));
}

TEST(WorldMapExporeCfg, TypesIndexAndLookups) {
    CleanTables clean;
    LogCapture log;
    CWorldMapExporeCfgTableFixture f;
    // The part before "|" names the type. Row 1 has 7 as its predecessor and row 2 has 7 as its
    // area, so a lookup with 7 shows which column it compares.
    f.Row({{"m_nMapID", "1"}, {"m_strMapType", "PeachMap|x"}, {"m_nMapAreaID", "30"}, {"m_nPreMapID", "7"}});
    f.Row({{"m_nMapID", "2"}, {"m_strMapType", "Peach"}, {"m_nMapAreaID", "7"}});
    f.Row({{"m_nMapID", "3"}, {"m_strMapType", "PeachMap"}, {"m_strRewardItem", "5|0|6"}});
    const auto t = Load<CWorldMapExporeCfgTable>(f.Text());
    EXPECT_EQ(t->GetWorldMapExporeCfgPair(1)->m_eShowType, eWorldMapExporeCfg_MapType::eMapType_PeachMap);
    EXPECT_EQ(t->GetWorldMapExporeCfgPair(2)->m_eShowType, eWorldMapExporeCfg_MapType::eMapType_None);
    // The one error comes from "Peach", which is no member name. The row is not dropped: its type
    // becomes None and it is indexed under that type.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "错误的枚举类型！str=Peach"));
    // Keyed by the number of the show type. 2 holds the two PeachMap rows in file order and 0
    // holds the row whose type was not recognised. A type without rows gives null and not an empty
    // list.
    const auto* peach = t->GetWorldMapExporeCfgList(2);
    ASSERT_NE(peach, nullptr);
    ASSERT_EQ(peach->size(), 2u);
    EXPECT_EQ((*peach)[1]->m_nMapID, 3);
    EXPECT_EQ(t->GetWorldMapExporeCfgList(0)->front()->m_nMapID, 2);
    EXPECT_EQ(t->GetWorldMapExporeCfgList(1), nullptr);
    EXPECT_EQ(t->GetWorldMapExporeCfgPair(3)->m_lstRewardItem, (Ints{5, 6}));
    // The area column is compared, not the predecessor.
    EXPECT_EQ(t->GetWorldMapExporeCfgByPreMapID(7)->m_nMapID, 2);
    EXPECT_EQ(t->GetWorldMapExporeCfgByPreMapID(8), nullptr);
    // Also empties the index by type. The list pointer taken above points into that index and must
    // not be used after this call.
    t->ClearData();
    EXPECT_EQ(t->GetWorldMapExporeCfgList(2), nullptr);
}

TEST(TestFieldType, RangesAndNeedLevels) {
    CleanTables clean;
    LogCapture log;
    CTestFieldTypeTableFixture f;
    // 1001 to 1050 covers 50 maps, shown in steps of 10, which makes 5 entries and matches the 5
    // levels in the cell.
    f.Row({{"m_nIndex", "1"}, {"m_strHardType", "PuTong"}, {"m_nstartMapID", "1001"}, {"m_nEndMapID", "1050"},
           {"m_strNeedLv", "10|20|30|40|50"}});
    // The end lies before the start, so the range shows nothing. The level cell is empty as well,
    // so the counts agree and no error is logged.
    f.Row({{"m_nIndex", "2"}, {"m_nstartMapID", "1001"}, {"m_nEndMapID", "1000"}});
    // 20 maps make 2 entries, but the cell lists 3 levels; this mismatch is the single error
    // expected below.
    f.Row({{"m_nIndex", "3"}, {"m_nstartMapID", "2001"}, {"m_nEndMapID", "2020"}, {"m_strNeedLv", "1|2|3"}});
    const auto t = Load<CTestFieldTypeTable>(f.Text());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NeedLv配置数量与起始结束配置显示数量不一致，请检查！！！"));
    EXPECT_EQ(t->GetShowMapCountByType(1), 5);
    EXPECT_EQ(t->GetShowMapID(1, 0), 1001);
    // 1001 + 4 * 10. Index 4 is the last of the 5 entries, so index 5 gives 0, as an unknown type
    // does.
    EXPECT_EQ(t->GetShowMapID(1, 4), 1041);
    EXPECT_EQ(t->GetShowMapID(1, 5), 0);
    EXPECT_EQ(t->GetShowMapCountByType(2), 0);
    EXPECT_EQ(t->GetShowMapCountByType(9), 0);
    EXPECT_EQ(t->GetShowMapID(9, 0), 0);
    EXPECT_EQ(t->GetTestFieldTypePair(3)->m_lstNeedLv, (Ints{1, 2, 3})) << "every piece is kept";
    EXPECT_EQ(CTestFieldTypeTable::GetHardType("PuTong"), eHardType_PuTong);
}

TEST(VisitQuality, DropsAndTasksByKind) {
    CleanTables clean;
    CVisitQualityTableFixture f;
    // The zero and the negative drop are left out of "5|0|-2|7". DanYao gets an entry only in its
    // Ex list, which proves that the two lists are counted apart.
    f.Row({{"m_nQuality", "4"}, {"m_strJiuDrops", "5|0|-2|7"}, {"m_strDanDropsEx", "1"}, {"m_nJiuTaskID", "11"},
           {"m_nJiuLeaveTaskID", "12"}, {"m_nDanTaskID", "21"}, {"m_nDanLeaveTaskID", "22"}});
    const auto t = Load<CVisitQualityTable>(f.Text());
    const auto row = t->GetVisitQualityPair(4);
    EXPECT_EQ(row->m_lstJiuDrops, (Ints{5, 7}));
    EXPECT_EQ(row->GetDropCount(eNpcVisitType_Jiu), 2);
    EXPECT_EQ(row->GetDropCount(eNpcVisitType_DanYao), 0);
    EXPECT_EQ(row->GetDropExCount(eNpcVisitType_DanYao), 1);
    // 3 is no known kind here, like 0 and 5 below: drop counts and task ids fall back to 0 instead
    // of taking the values of another kind.
    EXPECT_EQ(row->GetDropCount(3), 0);
    EXPECT_EQ(row->GetTaskID(eNpcVisitType_Jiu), 11);
    EXPECT_EQ(row->GetTaskID(eNpcVisitType_DanYao), 21);
    EXPECT_EQ(row->GetTaskID(0), 0);
    EXPECT_EQ(row->GetLeaveTaskID(eNpcVisitType_Jiu), 12);
    EXPECT_EQ(row->GetLeaveTaskID(eNpcVisitType_DanYao), 22);
    EXPECT_EQ(row->GetLeaveTaskID(5), 0);
}

}  // namespace
