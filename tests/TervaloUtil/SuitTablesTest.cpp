// Suit bonuses, the suit-equipment level walk, materials, ranges and base
// values, the treasure-house boxes, the codex and its rewards, and what
// ClearData leaves of the tables that index their rows.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CCartTableFixture.h"
#include "TervaloUtil/Tables/CSpecificHeroTableFixture.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CSuitEquipScales.h"
#include "TervaloUtil/Tables/CSuitEquipTableFixture.h"
#include "TervaloUtil/Tables/CSuitTableFixture.h"
#include "TervaloUtil/Tables/CSuit_LevelTableFixture.h"
#include "TervaloUtil/Tables/CTreasureHouseBoxItemTableFixture.h"
#include "TervaloUtil/Tables/CTuJianRewardTableFixture.h"
#include "TervaloUtil/Tables/CTuJianTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Load;

using Ints = std::vector<std::int32_t>;

// Loads small suit, equipment, treasure-box and codex tables and checks their lookups, the values
// worked out from cells and what is left after ClearData. SuitEquip and Boxes supply the same rows
// to several tests, so a changed cell there alters expectations in more than one of them. The last
// test clears such tables and repeats queries that earlier tests answered with rows. Scale
// functions are bound through CSuitEquipScales' statics and therefore have to be reset by the test
// that binds them.
TEST(SuitTable, OneBonusPerEntryOfSixValues) {
    CleanTables clean;
    CSuitTableFixture f;
    // The first entry has five values and is dropped, so the second one alone becomes a bonus.
    f.Row({{"m_nID", "1"}, {"m_strAddFightLV2", "1*3*50*2*4|2*7*30*2*3*4"}, {"m_strName", "铁衣"}});
    const auto row = Load<CSuitTable>(f.Text())->GetSuitPair(1);
    EXPECT_EQ(row->lstSuitProperty, (std::vector<CSuitActive>{{2, 7, 30, 2, 3, 4}}));
    // A default-built bonus is not all zeros: it starts with 2 and ends with two ones, which
    // matters to code that takes an empty one as neutral.
    EXPECT_EQ(CSuitActive{}, (CSuitActive{2, 0, 0, 0, 1, 1}));
    EXPECT_EQ(row->strName(), "铁衣");
}

// Item 501 has levels 1 to 3 in rows 1, 3 and 4, and item 777 sits between them with level 2.
// Index and level therefore differ, and a walk that ignored the item would stop at the wrong row.
std::shared_ptr<CSuitEquipTable> SuitEquip() {
    CSuitEquipTableFixture f;
    f.Row({{"m_nIndex", "1"}, {"m_nID", "501"}, {"m_nlevel", "1"}, {"m_strBasePro", "3*7|4*10|9"},
           {"m_strAddAttackRange", "5|9"}, {"m_strAddDamCutRange", "5"}, {"m_strAddRestoreHPRange", "2|4"},
           {"m_strNeedMateril", "1001*2|1002*1|1001*3"}});
    f.Row({{"m_nIndex", "2"}, {"m_nID", "777"}, {"m_nlevel", "2"}});
    f.Row({{"m_nIndex", "3"}, {"m_nID", "501"}, {"m_nlevel", "2"}});
    f.Row({{"m_nIndex", "4"}, {"m_nID", "501"}, {"m_nlevel", "3"}});
    return Load<CSuitEquipTable>(f.Text());
}

TEST(SuitEquipTable, TheLevelWalk) {
    CleanTables clean;
    LogCapture log;
    const auto t = SuitEquip();
    // Row 2 also has level 2 but belongs to item 777.
    EXPECT_EQ(t->GetSuitEquipPairByLevel(501, 2)->m_nIndex, 3);
    EXPECT_EQ(t->GetSuitEquipPairByLevel(501, 4), nullptr);
    EXPECT_EQ(t->GetSuitEquipPairByLevel(9, 1), nullptr);
    struct Case {
        std::int32_t after;
        std::int32_t next;  // 0: none
        bool have;
    };
    // bHave tells whether the item has a row at the level asked from, not whether a next row was
    // found. Level 3 exists but is the last, so the result is null with bHave true; level 5 does
    // not exist, so it is null with bHave false.
    for (const Case& c : {Case{2, 4, true}, Case{3, 0, true}, Case{5, 0, false}}) {
        // Starts as the opposite of the expected value, so the check passes only if the call
        // writes it.
        bool bHave = !c.have;
        const auto next = t->GetNextSuitEquipPairByLevel(501, c.after, bHave);
        EXPECT_EQ(next ? next->m_nIndex : 0, c.next) << c.after;
        EXPECT_EQ(bHave, c.have) << c.after;
    }
    // Both starting values are tried, because a single one could not tell an untouched flag from
    // one written with the same value.
    for (bool before : {true, false}) {
        bool bHave = before;
        EXPECT_EQ(t->GetNextSuitEquipPairByLevel(9, 1, bHave), nullptr);
        EXPECT_EQ(bHave, before) << "an unknown item leaves it";
    }
}

TEST(SuitEquipTable, BaseAttributesRangesAndMaterials) {
    CleanTables clean;
    LogCapture log;
    const auto t = SuitEquip();
    // The dictionary is keyed by m_nIndex, so 1 is the row and not the item. The raw pointer
    // belongs to the table, which t must keep alive.
    const auto row = t->m_dic.Find(1)->get();
    // The cell "3*7|4*10|9" has three entries; "9" lacks a value and is not counted.
    EXPECT_EQ(row->GetBaseProCount(), 2);
    using Outputs = std::pair<std::int32_t, std::int32_t>;
    struct Case {
        std::int32_t index;
        Outputs out;
    };
    // Positions count from 0, so 1 is the entry "4*10". Past the end both outputs are overwritten
    // with 0, which GetNeedMaterial does not do.
    for (const Case& c : {Case{1, {4, 10}}, Case{2, {0, 0}}}) {
        Outputs got{-1, -1};
        row->GetBasePro(c.index, got.first, got.second);
        EXPECT_EQ(got, c.out) << c.index;
    }
    EXPECT_EQ(row->GetBaseProByIndex(-1), nullptr);
    EXPECT_EQ(row->m_nAttackMin, 5);
    EXPECT_EQ(row->m_nAttackMax, 9);
    EXPECT_EQ(row->m_nDamMin, 0) << "\"5\" is no range";
    EXPECT_EQ(row->m_nDamMax, 0);
    EXPECT_EQ(row->m_nRestoreHPMax, 4);

    // The third has no material: the outputs keep the second's.
    Outputs material{-1, -1};
    for (const Case& c : {Case{0, {1001, 5}}, Case{1, {1002, 1}}, Case{2, {1002, 1}}}) {
        // The two entries for item 1001 are merged at the first one's place, 2 + 3 = 5. That
        // leaves two materials, and position 2 is already past the end.
        row->GetNeedMaterial(c.index, material.first, material.second);
        EXPECT_EQ(material, c.out) << c.index;
    }
}

TEST(SuitEquipTable, BaseValueScaledInSinglePrecisionAndRaised) {
    CleanTables clean;
    const auto t = SuitEquip();
    const auto row = t->m_dic.Find(1)->get();
    EXPECT_EQ(row->GetBaseValue(0, 3, 2), 7) << "unbound scales are 1.0";
    std::int32_t askedQuality = 0;
    std::int32_t askedType = 0;
    // Captured by reference, so assigning a new scale later takes effect without binding again.
    float quality = 1.5f;
    float intensify = 0.8f;
    CSuitEquipScales::SetQualityScale([&](std::int32_t q) {
        askedQuality = q;
        return quality;
    });
    CSuitEquipScales::SetIntensifyScale([&](std::int32_t, std::int32_t proType) {
        askedType = proType;
        return intensify;
    });
    // 7 x 1.5 is 10.5, raised to 11. If 0.8 were applied the product would be 8.4 and the result
    // 9.
    EXPECT_EQ(row->GetBaseValue(0, 3, 2), 11) << "7 x 1.5, and 0.8 counts as 1.0";
    EXPECT_EQ(askedQuality, 3);
    // The type passed on is that of the entry, 3 in "3*7". It only happens to equal the quality
    // given as the second argument.
    EXPECT_EQ(askedType, 3);
    quality = 1.0f;
    // Rounding up must leave a whole number alone; adding 1 and cutting off would give 11 here.
    EXPECT_EQ(row->GetBaseValue(1, 3, 2), 10) << "10.0 stays";
    intensify = 1.02f;
    EXPECT_EQ(row->GetBaseValue(1, 3, 2), 11) << "10 x 1.02 is 10.2 in single precision";
    // There is no entry at position 2, so the value is 0 whatever the scales are.
    EXPECT_EQ(row->GetBaseValue(2, 3, 2), 0);
    // The bound functions refer to locals of this test and sit in static storage, so they must be
    // dropped before the test returns.
    CSuitEquipScales::ResetStatics();
}

TEST(Suit_LevelTable, TheFirstRowOfAQuality) {
    CleanTables clean;
    CSuit_LevelTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_nSuit_Quality", "2"}, {"m_nNeedExp", "100"}});
    f.Row({{"m_nID", "2"}, {"m_nSuit_Quality", "2"}, {"m_nNeedExp", "200"}});
    const auto t = Load<CSuit_LevelTable>(f.Text());
    // Two rows have quality 2. The earlier one is returned, hence 100 and not 200.
    EXPECT_EQ(t->GetSuit_LevelPairByQuality(2)->m_nNeedExp, 100);
    EXPECT_EQ(t->GetSuit_LevelPairByQuality(3), nullptr);
}

// Box 4 has weights 1, 1 and 2. Box 5 repeats item 11 with another score and no weight, and the
// last row uses box number 0, so repeated items, a zero weight sum and an invalid box are all
// covered.
std::shared_ptr<CTreasureHouseBoxItemTable> Boxes() {
    CTreasureHouseBoxItemTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_nBoxID", "4"}, {"m_nItemID", "11"}, {"m_nRate1", "1"}, {"m_nPriceScore", "30"},
           {"m_bIsBull", "True"}});
    f.Row({{"m_nID", "2"}, {"m_nBoxID", "4"}, {"m_nItemID", "12"}, {"m_nRate1", "1"}});
    f.Row({{"m_nID", "3"}, {"m_nBoxID", "4"}, {"m_nItemID", "13"}, {"m_nRate1", "2"}, {"m_bIsBull", "True"}});
    f.Row({{"m_nID", "4"}, {"m_nBoxID", "5"}, {"m_nItemID", "11"}, {"m_nPriceScore", "99"}, {"m_bIsBull", "True"}});
    f.Row({{"m_nID", "5"}, {"m_nBoxID", "0"}, {"m_nItemID", "14"}});
    return Load<CTreasureHouseBoxItemTable>(f.Text());
}

TEST(TreasureHouseBoxItemTable, ChancesScoresAndTheBulletin) {
    CleanTables clean;
    const auto t = Boxes();
    // The chance is a percentage of the box's weight sum: 2 of 4 is 50, and 1 of 4 is 25. The
    // position counts from 0, so 3 is past the end of box 4. A sum of 0 has to be caught before
    // the division.
    EXPECT_EQ(t->GetRate(4, 2), 50.0f);
    EXPECT_EQ(t->GetRate(4, 0), 25.0f);
    EXPECT_EQ(t->GetRate(5, 0), 0.0f) << "weights all 0";
    EXPECT_EQ(t->GetRate(4, 3), 0.0f);
    EXPECT_EQ(t->GetItemScore(11), 30) << "the first row in the file";
    EXPECT_EQ(t->GetItemScore(99), 0);
    // Three rows have the bulletin flag, with items 11, 13 and 11; an item is listed once, in the
    // order of the file.
    EXPECT_EQ(t->m_lstBullItem, (Ints{11, 13}));
    ASSERT_NE(t->GetTreasureBoxItemList(4), nullptr);
    EXPECT_EQ(t->GetTreasureBoxItemList(4)->size(), 3u);
    // Null rather than an empty list is the answer for a number without a box, so callers must
    // check the pointer before using it.
    EXPECT_EQ(t->GetTreasureBoxItemList(0), nullptr) << "box 0 has a row but is no box";
    EXPECT_EQ(t->GetTreasureBoxItemList(6), nullptr);
    EXPECT_EQ(t->GetTreasureBoxItemByIndex(4, 1)->m_nItemID, 12);
    EXPECT_EQ(t->GetTreasureBoxItemByIndex(4, -1), nullptr);
    EXPECT_EQ(t->GetTreasureBoxItemByIndex(7, 0), nullptr);
}

TEST(TuJianTable, CategoriesInFileOrder) {
    CleanTables clean;
    LogCapture log;
    CTuJianTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strType", "Skill"}, {"m_nItemID", "20"}});
    f.Row({{"m_nID", "2"}, {"m_strType", "Pet"}, {"m_nItemID", "21"}});
    f.Row({{"m_nID", "3"}, {"m_strType", "Skill"}, {"m_nItemID", "22"}});
    f.Row({{"m_nID", "4"}, {"m_nItemID", "23"}});
    const auto t = Load<CTuJianTable>(f.Text());
    const auto* skills = t->GetTuJianList(eTuJian_Type::eType_Skill);
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->size(), 2u);
    EXPECT_EQ((*skills)[1]->m_nID, 3);
    // "Pet" names no category and row 4 leaves the cell empty; both rows are still kept, under
    // eType_None.
    EXPECT_EQ(t->GetTuJianList(eTuJian_Type::eType_None)->size(), 2u) << "unknown and empty categories";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "only the unknown name";
    // A category that no row uses has no list at all, so the result is null and not an empty list.
    EXPECT_EQ(t->GetTuJianList(eTuJian_Type::eType_Hero), nullptr);
    // The item is searched within the given category only: 22 is row 3 under Skill and is not
    // found under Hero.
    EXPECT_EQ(t->GetTuJianItemPair(eTuJian_Type::eType_Skill, 22)->m_nID, 3);
    EXPECT_EQ(t->GetTuJianItemPair(eTuJian_Type::eType_Hero, 22), nullptr);
}

TEST(TuJianRewardTable, RewardCellsAndTheFirstStep) {
    CleanTables clean;
    CTuJianRewardTableFixture f;
    // A reward reads as needed count, then item and amount: "5|1001*2" asks for 5 and gives two of
    // item 1001. "5|1001" has no amount and "1|2|3*4" has three pieces, so both leave no reward.
    f.Row({{"m_nID", "3"}, {"m_strHeroReward", "5|1001*2"}, {"m_strSkillReward", "5|1001"},
           {"m_strMaterialReward", "8|1002*4"}, {"m_strFoodReward", "1|2|3*4"}});
    f.Row({{"m_nID", "1"}});
    const auto t = Load<CTuJianRewardTable>(f.Text());
    const auto row = t->GetTuJianRewardPair(3);
    const TuJianReward* hero = row->GetReward(eTuJian_Type::eType_Hero);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->m_nNeedCount, 5);
    EXPECT_EQ(hero->m_nItemID, 1001);
    EXPECT_EQ(hero->m_nItemCount, 2);
    EXPECT_EQ(row->GetReward(eTuJian_Type::eType_Skill), nullptr) << "no count";
    EXPECT_EQ(row->GetReward(eTuJian_Type::eType_Food), nullptr);
    EXPECT_EQ(row->GetReward(eTuJian_Type::eType_Material)->m_nItemCount, 4);
    // First means first in the file, not the lowest number: row 3 stands ahead of row 1. A table
    // without rows answers 0.
    EXPECT_EQ(t->GetFirstTuJianID(), 3);
    EXPECT_EQ(Load<CTuJianRewardTable>(CTuJianRewardTableFixture().Text())->GetFirstTuJianID(), 0);
}

// ClearData empties every container of rows, so no index points at a freed
// row; the value state of the tables stays. The sanitizer build runs this too.
TEST(ConfigTablesClearData, RowIndexesEmptyValueStateStays) {
    CleanTables clean;
    LogCapture log;
    const auto suit = SuitEquip();
    suit->ClearData();
    bool bHave = true;
    // Before clearing, the step after level 1 was row 3. An index that still held row pointers
    // would show up here, or as a read of freed memory in a sanitizer build.
    EXPECT_EQ(suit->GetNextSuitEquipPairByLevel(501, 1, bHave), nullptr);
    EXPECT_EQ(suit->GetSuitEquipPairByLevel(501, 1), nullptr);
    EXPECT_TRUE(suit->m_dicSuitEquipLv.Empty());

    const auto boxes = Boxes();
    boxes->ClearData();
    EXPECT_EQ(boxes->GetTreasureBoxItemList(4), nullptr);
    // Was 25 before clearing; a box that is gone counts as chance 0, not as an error.
    EXPECT_EQ(boxes->GetRate(4, 0), 0.0f);
    EXPECT_EQ(boxes->GetItemScore(11), 0);
    EXPECT_EQ(boxes->m_lstBullItem, (Ints{11, 13})) << "item numbers, no rows";

    CTuJianTableFixture tj;
    tj.Row({{"m_nID", "1"}, {"m_strType", "Hero"}});
    const auto codex = Load<CTuJianTable>(tj.Text());
    codex->ClearData();
    EXPECT_EQ(codex->GetTuJianList(eTuJian_Type::eType_Hero), nullptr);

    CStationTableFixture st;
    st.Row({{"m_nID", "1"}, {"m_strBlockName", "east"}});
    const auto stations = Load<CStationTable>(st.Text());
    stations->ClearData();
    // A cleared block name gives the same -1 as a name that never existed.
    EXPECT_EQ(stations->GetMapStationID("east"), -1);

    CSpecificHeroTableFixture sh;
    sh.Row({{"m_nID", "1"}, {"m_nHeroID", "12"}});
    const auto heroes = Load<CSpecificHeroTable>(sh.Text());
    heroes->ClearData();
    EXPECT_TRUE(heroes->m_dicHero.Empty());

    CSuit_LevelTableFixture sl;
    sl.Row({{"m_nID", "1"}, {"m_nSuit_Quality", "2"}});
    const auto levels = Load<CSuit_LevelTable>(sl.Text());
    levels->ClearData();
    EXPECT_EQ(levels->GetSuit_LevelPairByQuality(2), nullptr);

    CCartTableFixture ct;
    ct.Row({{"m_nID", "4"}});
    const auto carts = Load<CCartTable>(ct.Text());
    carts->ClearData();
    // The highest quality, taken from the row with id 4, outlives that row, so a caller may get a
    // quality for which GetCartPair returns null.
    EXPECT_EQ(carts->GetMaxQuality(), 4);
    EXPECT_EQ(carts->GetCartPair(4), nullptr);

    CBuildTableFixture bt;
    bt.Row({{"m_nID", "1"}, {"m_strBuildType", "Room"}, {"m_nFlyMapID", "301"}});
    bt.Row({{"m_nID", "2"}, {"m_strBuildType", "Hero"}});
    const auto builds = Load<CBuildTable>(bt.Text());
    builds->ClearData();
    // The flight map and the number of Hero buildings are plain values collected while loading,
    // and they remain. The count by map has no rows left to count and gives 0.
    EXPECT_TRUE(builds->IsFlyToMap(301));
    EXPECT_EQ(builds->m_nHeroCount, 1);
    EXPECT_EQ(builds->GetBuildCountByMap(0), 0);
}

}  // namespace
