// The pet tables (attributes, angle, promotions, release refunds) and the
// tower tables (floor rewards, ranking bands).

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CExp_PetTableFixture.h"
#include "TervaloUtil/Tables/CPaTaTableFixture.h"
#include "TervaloUtil/Tables/CPetTableFixture.h"
#include "TervaloUtil/Tables/CPet_PromoteTableFixture.h"
#include "TervaloUtil/Tables/CRankRewardTableFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>

#include "tests/TestPaths.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Cells;
using tabletest::Load;
using tabletest::LoadRows;
using Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;
using Map = stage::OrderedMap<std::int32_t, std::int32_t>;

// Keeps the map's own order, so the comparisons below also check that entries stand in cell order.
Pairs Entries(const Map& map) { return Pairs(map.begin(), map.end()); }

TEST(PetTables, AttributesInCellOrderAndTheAngle) {
    CleanTables clean;
    LogCapture log;
    // Three faults are planted in row 1: the lone "5" among the base attributes, the repeated
    // attribute 4, and an angle of two parts. They make up the three errors counted at the end;
    // row 2 is well formed.
    const auto t = LoadRows<CPetTableFixture, CPetTable>(
        {{{"m_nID", "1"}, {"m_strBaseAttr", "1*100|5|3*20"}, {"m_strBuffAttr", "4*1|4*2"}, {"m_strUIAngle", "0|180"},
          {"m_strDesc", "猫"}},
         {{"m_nID", "2"}, {"m_strUIAngle", "10|-20.5|30"}}});
    const auto& pet = *t->GetPetPair(1);
    EXPECT_EQ(Entries(pet.m_dicBaseAttr), (Pairs{{1, 100}, {3, 20}}));
    EXPECT_EQ(Entries(pet.m_dicBuffAttr), (Pairs{{4, 1}})) << "a repeated attribute keeps the first";
    // An angle needs three parts. "0|180" is not read in part: the 180 is dropped too and the
    // vector stays at zero.
    EXPECT_EQ(pet.m_vecUIAngle, stage::Vector3(0.0f));
    EXPECT_EQ(pet.strDesc(), "猫");
    EXPECT_EQ(t->GetPetPair(2)->m_vecUIAngle, stage::Vector3(10.0f, -20.5f, 30.0f));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

// The pets character's pets are of kinds 1 and 2; without their rows the
// world cannot make the pet beside the main role.
TEST(PetTables, TheBundledPetsLoadWithoutAFaultAndHoldTheCharactersKinds) {
    CleanTables clean;
    LogCapture log;
    // Binary mode hands the table the file's bytes unchanged, line ends included. If the file
    // cannot be opened the text is empty, and the row checks below fail.
    std::ifstream in(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/source/csv/Pet.csv", std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto t = Load<CPetTable>(text);
    ASSERT_TRUE(t);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    for (std::int32_t kind : {1, 2}) {
        const auto row = t->GetPetPair(kind);
        // The assertion leaves the test on a null row, so the checks after it can use the row
        // freely.
        ASSERT_TRUE(row) << kind;
        EXPECT_GT(row->m_nResID, 0) << kind;
        EXPECT_GT(row->m_fMapBodyScale, 0.0f) << kind;
        EXPECT_FALSE(row->m_dicBaseAttr.Empty()) << kind;
    }
}

TEST(PetTables, PromotionLookupTakesTheFirstRowInFileOrder) {
    CleanTables clean;
    // Both rows match quality 2 and value 5, so only their order in the file decides between them.
    const auto t = LoadRows<CPet_PromoteTableFixture, CPet_PromoteTable>(
        {{{"m_nIndex", "1"}, {"m_nQuality", "2"}, {"m_nValue", "5"}, {"m_strBasisQualityLimit", "3|3|4"}},
         {{"m_nIndex", "2"}, {"m_nQuality", "2"}, {"m_nValue", "5"}}});
    const auto row = t->GetPairByQuality(2, 5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_nIndex, 1);
    // The limits are a plain list: the repeated 3 stays, since a value belongs to its position.
    EXPECT_EQ(row->m_lstBasisQualityLimit, (std::vector<std::int32_t>{3, 3, 4}));
    EXPECT_EQ(t->GetPairByQuality(2, 6), nullptr);
}

TEST(PetTables, RefundsLeaveOutNothingAndTheLevelCapStays) {
    CleanTables clean;
    LogCapture log;
    // The levels 3, 9, 5 are out of order on purpose: a cap taken from the last row would be 5. In
    // "7*0|8*2|8*5" item 7 goes without an error, and only the second 8 is reported.
    const auto t = LoadRows<CExp_PetTableFixture, CExp_PetTable>(
        {{{"m_nLevel", "3"}, {"m_strDelBackQ1", "7*0|8*2|8*5"}, {"m_strDelBackQ6", "9*1"}},
         {{"m_nLevel", "9"}},
         {{"m_nLevel", "5"}}});
    const auto& row = *t->GetExp_PetPair(3);
    EXPECT_EQ(Entries(*row.GetDelBackByQuality(1)), (Pairs{{8, 2}})) << "a count of 0 is dropped, a repeat keeps the first";
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(Entries(*row.GetDelBackByQuality(6)), (Pairs{{9, 1}}));
    // An empty refund cell gives an empty map, but a quality outside the range, such as 0 or 7,
    // gives null. Callers must tell the two apart before they use the result.
    EXPECT_TRUE(row.GetDelBackByQuality(2)->Empty());
    EXPECT_EQ(row.GetDelBackByQuality(7), nullptr);
    EXPECT_EQ(row.GetDelBackByQuality(0), nullptr);
    EXPECT_EQ(t->m_nMaxLevel, 9) << "the largest level, whatever the row order";
    t->ClearData();
    // The cap outlives the rows, so after ClearData it does not say that a row for level 9 exists.
    EXPECT_EQ(t->m_nMaxLevel, 9);
    EXPECT_EQ(t->GetExp_PetPair(3), nullptr);
}

TEST(TowerTables, FloorRewardsNeedThreeParts) {
    CleanTables clean;
    LogCapture log;
    // "6*2" in the list and "101*2" as a first reward each lack a part and give one error each. A
    // 0 as the third part is fine, so "7*3*0" is kept.
    const auto t = LoadRows<CPaTaTableFixture, CPaTaTable>(
        {{{"m_nID", "1"}, {"m_strFirstReward", "101*2*3"}, {"m_strNormalReward", "5*1*1|6*2|7*3*0"}},
         {{"m_nID", "2"}, {"m_strFirstReward", "101*2"}}});
    const auto& one = *t->GetPaTaPair(1);
    EXPECT_EQ(std::tie(one.m_pFirstReward.nItemID, one.m_pFirstReward.nItemCnt, one.m_pFirstReward.nQuality),
              std::make_tuple(101, 2, 3));
    ASSERT_EQ(one.m_lstNormalReward.size(), 2u) << "the two-part piece is skipped";
    EXPECT_EQ(one.m_lstNormalReward[1].nItemID, 7);
    // A malformed first reward does not cost the row: it is loaded, with all three numbers at 0.
    // The reference points into that row, so it is used before the table is cleared.
    const SReward& first = t->GetPaTaPair(2)->m_pFirstReward;
    EXPECT_EQ(std::tie(first.nItemID, first.nItemCnt, first.nQuality), std::make_tuple(0, 0, 0));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    t->ClearData();
    EXPECT_NE(t->GetPaTaPair(1), nullptr) << "the tower keeps the base ClearData, and its rows";
}

TEST(TowerTables, RankBandsAndOpenEndedBands) {
    CleanTables clean;
    const auto closedFirst = LoadRows<CRankRewardTableFixture, CRankRewardTable>(
        {{{"m_nID", "1"}, {"m_nMinLevel", "1"}, {"m_nMaxLevel", "3"}},
         {{"m_nID", "2"}, {"m_nMinLevel", "4"}, {"m_nMaxLevel", "10"}},
         {{"m_nID", "3"}, {"m_nMinLevel", "11"}, {"m_nMaxLevel", "0"}}});
    // The bands include both ends, as positions 3 and 4 show. A maximum of 0 marks an open band,
    // which takes a position without looking at its minimum: 0 lies below 11 and still gets row 3.
    const std::pair<std::int32_t, std::int32_t> rows[] = {{2, 1}, {7, 2}, {500, 3}, {0, 3}, {3, 1}, {4, 2}};
    for (const auto& [position, id] : rows) {
        EXPECT_EQ(closedFirst->GetRankRewardByRankID(position)->m_nID, id) << position;
    }
    // The first fitting row wins, so an open band placed first hides the band 1 to 3 behind it.
    // Closed bands must stand before the open one to be reached.
    const auto openFirst = LoadRows<CRankRewardTableFixture, CRankRewardTable>(
        {{{"m_nID", "3"}, {"m_nMinLevel", "11"}, {"m_nMaxLevel", "0"}},
         {{"m_nID", "1"}, {"m_nMinLevel", "1"}, {"m_nMaxLevel", "3"}}});
    for (std::int32_t position : {2, 7, 500, 0}) EXPECT_EQ(openFirst->GetRankRewardByRankID(position)->m_nID, 3);
    // Without an open band a position past the last maximum finds nothing, and the result is null.
    const auto closed = LoadRows<CRankRewardTableFixture, CRankRewardTable>(
        {{{"m_nID", "1"}, {"m_nMinLevel", "1"}, {"m_nMaxLevel", "3"}}});
    EXPECT_EQ(closed->GetRankRewardByRankID(4), nullptr);
    const auto empty = LoadRows<CRankRewardTableFixture, CRankRewardTable>({});
    EXPECT_EQ(empty->GetRankRewardByRankID(1), nullptr);
}

TEST(TowerTables, RewardsByIndex) {
    CleanTables clean;
    LogCapture log;
    // The repeated "101*9" is reported and takes no place of its own, so the row has two rewards
    // and index 2 is already past the end.
    const auto t = LoadRows<CRankRewardTableFixture, CRankRewardTable>(
        {{{"m_nID", "1"}, {"m_strReward", "101*5|102*7|101*9"}}});
    const auto& row = *t->GetRankRewardPair(1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "a repeated item keeps the first";
    struct Case {
        std::int32_t index, item, count;
    };
    for (const Case& c : {Case{0, 101, 5}, Case{1, 102, 7}, Case{2, 0, 0}, Case{3, 0, 0}, Case{-1, 0, 0}}) {
        // The outputs start at -9 so that the check can tell a written 0 from an untouched
        // variable: an index out of range must set both to 0.
        std::int32_t item = -9;
        std::int32_t count = -9;
        row.GetItemInfoByIndex(c.index, item, count);
        EXPECT_EQ(std::make_pair(item, count), std::make_pair(c.item, c.count)) << c.index;
    }
}

}  // namespace
