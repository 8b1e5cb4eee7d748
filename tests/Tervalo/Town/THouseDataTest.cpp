// The treasure-house record, the comparison of two records, the queries,
// the made-up players with their bulletin, and the ranking.

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/Records/S_TreasureHouseData.h"
#include "Tervalo/Town/CTreasureHouseData.h"
#include "TreasureHouseTestSupport.h"

namespace thousetest {
namespace {

// Checks the treasure-house record from its filling to the queries that read it. The comparison
// tests build two loose records, partly through Bag, and hand them to a static function, so they
// share nothing. The tests on TreasureHouseTest fill the record that the THouseData singleton
// reads and rely on the tables, the role and the random seed of their fixture. Order matters
// there: the record or table has to be in place before the query or InitPlayerData call that uses
// it.
CTreasureHouseData Bag(std::vector<std::pair<std::int32_t, std::int32_t>> slots) {
    CTreasureHouseData d;
    for (const auto& [item, count] : slots) {
        CReward r;
        r.SetItemID(item);
        r.SetItemCnt(count);
        d.vTHouseBag.push_back(r);
    }
    return d;
}

using Items = std::vector<THouseItem>;

// Places are compared one by one, and each wanted entry is place, item and change, second record
// minus first. The same item gives the difference of its counts, so 3 to 5 is 2. A different item
// gives two entries, the loss of the old one first: {7, 3} to {9, 1} at place 1 is {1, 7, -3} and
// {1, 9, 1}. Item 0 is an empty place and gives no entry, and a place past the end of the shorter
// bag counts as empty.
TEST(THouseDiffTest, BagPlacesFollowTheFiveRules) {
    const struct {
        const char* what;
        std::vector<std::pair<std::int32_t, std::int32_t>> a, b;
        Items want;
    } cases[] = {
        {"one item replaced by another", {{0, 0}, {7, 3}}, {{0, 0}, {9, 1}}, {{1, 7, -3}, {1, 9, 1}}},
        {"emptied by the server", {{7, 3}}, {{0, 0}}, {{0, 7, -3}}},
        {"unchanged", {{7, 3}}, {{7, 3}}, {}},
        {"count changed", {{7, 3}}, {{7, 5}}, {{0, 7, 2}}},
        {"arrival", {{0, 0}}, {{8, 2}}, {{0, 8, 2}}},
        {"a place only the server has", {}, {{0, 0}, {0, 0}, {4, 1}}, {{2, 4, 1}}},
        {"a place only the stored record has", {{4, 1}}, {}, {{0, 4, -1}}},
    };
    for (const auto& c : cases) {
        const CTreasureHouseData a = Bag(c.a), b = Bag(c.b);
        THouseDiffData d;
        ASSERT_TRUE(THouseData::GetTHouseDiffData(&a, &b, &d)) << c.what;
        EXPECT_EQ(d.lstDiffItem, c.want) << c.what;
    }
}

TEST(THouseDiffTest, NumbersAndBoxesTakeTheChangeAndFlagsAndTimesTheNewValue) {
    CTreasureHouseData a, b;
    a.vBoxCount = {1, 2, 3};  // entries 3..7 missing: 0
    b.vBoxCount = {1, 5, 0, 0, 0, 4, 0, 9};
    a.nSpeItemCnt = 10, b.nSpeItemCnt = 7;
    a.nScore = 100, b.nScore = 150;
    a.nBoxScore = 5, b.nBoxScore = 5;
    a.lEpicycleOverTime = 1000, b.lEpicycleOverTime = 2000;
    a.lMatchOverTime = b.lMatchOverTime = 3000;
    a.bDoneFreeDig = false, b.bDoneFreeDig = true;
    THouseDiffData d;
    ASSERT_TRUE(THouseData::GetTHouseDiffData(&a, &b, &d));
    // Entry 1 is 5 - 2 = 3 and entry 2 is 0 - 3 = -3. Entries 5 and 7 lie past the end of the
    // first record, so the new 4 and 9 count in full.
    EXPECT_EQ(d.vBoxCount, (std::vector<std::int32_t>{0, 3, -3, 0, 0, 4, 0, 9}));
    EXPECT_EQ(d.nSpeItemCnt, -3);
    EXPECT_EQ(d.nScore, 50);
    EXPECT_EQ(d.nBoxScore, 0);
    // A time is passed on as the new value, not as the difference of 1000.
    EXPECT_EQ(d.lEpicycleOverTime, 2000);
    EXPECT_EQ(d.lMatchOverTime, 0) << "equal: stays 0";
    EXPECT_TRUE(d.bDoneFreeDig);
}

TEST(THouseDiffTest, WithoutEitherRecordNothingIsFilled) {
    CTreasureHouseData a = Bag({{7, 1}});
    THouseDiffData d;
    EXPECT_FALSE(THouseData::GetTHouseDiffData(nullptr, &a, &d));
    EXPECT_FALSE(THouseData::GetTHouseDiffData(&a, nullptr, &d));
    // The refusal comes before anything is written: the output still has no box entries, where a
    // comparison that ran would have left eight.
    EXPECT_TRUE(d.vBoxCount.empty());
    EXPECT_TRUE(d.lstDiffItem.empty());
}

TEST(TreasureHouseRecordTest, ServerDataFillsEveryPlaceAndCopiesAndClearsAreWhole) {
    S_TreasureHouseData s;
    s.bDoneFreeDig = true;
    s.nSpeItemCnt = 4;
    s.lEpicycleOverTime = 111;
    s.lMatchOverTime = 222;
    // Too large for 32 bits, so a narrowing anywhere between the server data and GetScore would
    // show.
    s.nScore = 5'000'000'000;
    s.nBoxScore = 33;
    s.vBoxCount = {1, 2, 3, 4, 5, 6, 7, 8};
    s.vTHouseBag[0].nItemID = 501;
    s.vTHouseBag[0].nItemCnt = 2;
    // The last of the 80 places; with place 0 also set, a copy that stops short or starts late is
    // noticed.
    s.vTHouseBag[79].nItemID = 502;
    s.vTHouseBag[79].nItemCnt = 1;
    CTreasureHouseData r;
    r.SetServerData(&s);
    EXPECT_TRUE(r.bDoneFreeDig);
    EXPECT_EQ(r.GetSpeItemCnt(), 4);
    EXPECT_EQ(r.lEpicycleOverTime, 111);
    EXPECT_EQ(r.lMatchOverTime, 222);
    EXPECT_EQ(r.GetScore(), 5'000'000'000);
    EXPECT_EQ(r.GetBoxScore(), 33);
    EXPECT_EQ(r.vBoxCount, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(r.vTHouseBag.size(), 80u);
    EXPECT_EQ(r.vTHouseBag[0].GetItemID(), 501);
    EXPECT_EQ(r.vTHouseBag[1].GetItemID(), 0);
    EXPECT_EQ(r.vTHouseBag[1].GetItemCnt(), 0);
    EXPECT_EQ(r.vTHouseBag[79].GetItemID(), 502);

    r.SetServerData(nullptr);
    r.InitData(nullptr);
    EXPECT_EQ(r.GetBoxScore(), 33) << "a null argument changes nothing";

    CTreasureHouseData copy;
    // An entry put in beforehand shows that InitData replaces the list and does not append to it.
    copy.vBoxCount = {9};
    copy.InitData(&r);
    EXPECT_EQ(copy.vBoxCount, r.vBoxCount);
    EXPECT_EQ(copy.vTHouseBag.size(), 80u);
    EXPECT_EQ(copy.vTHouseBag[79].GetItemID(), 502);
    EXPECT_EQ(copy.GetScore(), r.GetScore());
    EXPECT_EQ(copy.lMatchOverTime, 222);

    copy.Clear();
    EXPECT_FALSE(copy.bDoneFreeDig);
    EXPECT_EQ(copy.GetScore(), 0);
    EXPECT_EQ(copy.lEpicycleOverTime, 0);
    EXPECT_TRUE(copy.vBoxCount.empty());
    // Clear leaves a bag of no places at all, unlike SetServerData, which leaves 80 places with
    // zeros in the unused ones.
    EXPECT_TRUE(copy.vTHouseBag.empty());
}

TEST_F(TreasureHouseTest, QueriesFollowTheRecordAndTheSwitch) {
    THouseData& data = THouseData::Instance();
    const S_TreasureHouseData server = Server({0, 0, 2}, {{501, 2}, {0, 0}, {502, 1}});
    Record().SetServerData(&server);
    // Counts the occupied places: neither the empty middle one nor the number of pieces, 2 + 1,
    // enters the result.
    EXPECT_EQ(data.GetItemsNum(), 2);
    EXPECT_TRUE(data.HasBox());
    EXPECT_TRUE(data.HasFreeDig());
    Record().bDoneFreeDig = true;
    EXPECT_FALSE(data.HasFreeDig());
    Record().bDoneFreeDig = false;
    role->IsOpenTHouse(false);
    EXPECT_EQ(data.GetItemsNum(), -1) << "switched off, with items in the bag";
    EXPECT_FALSE(data.HasBox());
    EXPECT_FALSE(data.HasFreeDig());
    role->IsOpenTHouse(true);
    // A full list of eight zeros still means no box; what counts is an entry above zero, not the
    // length of the list.
    Record().vBoxCount = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(data.HasBox());
}

TEST_F(TreasureHouseTest, BagScoreSkipsItemsWithoutScoreAndSumsIn64Bits) {
    THouseData& data = THouseData::Instance();
    // 501 scores 15, 502 scores 0, 999 has no row.
    const S_TreasureHouseData server = Server({}, {{501, 4}, {502, 100}, {999, 7}});
    Record().SetServerData(&server);
    // 4 x 15 = 60; the hundred pieces of 502 add 0, and the item without a row is passed over
    // without spoiling the sum.
    EXPECT_EQ(data.GetBagScore(), 60);

    // Replaces the score rows, so 501 is now worth 100.
    BoxItems({{1, 501, 1, 100, false}});
    S_TreasureHouseData full;
    // 80 places x 1,000,000 pieces x 100 = 8,000,000,000. One place alone, 100,000,000, would
    // still fit in 32 bits, so it is the running sum that has to be 64 bits wide.
    for (auto& slot : full.vTHouseBag) slot = {501, 1'000'000};
    Record().SetServerData(&full);
    EXPECT_EQ(data.GetBagScore(), 8'000'000'000);
}

TEST_F(TreasureHouseTest, PlayersAndBulletinComeFromTheRowsAndTheSeededSource) {
    THouseData& data = THouseData::Instance();
    data.InitPlayerData();
    ASSERT_EQ(data.GetPlayerData().size(), 20u);
    for (const THousePlayer& p : data.GetPlayerData()) {
        ASSERT_TRUE(p.nModleID == 9001 || p.nModleID == 9002);
        EXPECT_EQ(p.strPlayerName, p.nModleID == 9001 ? "LiBo" : "LiMei") << "the name of the row's sex";
    }
    ASSERT_EQ(data.GetBullData().size(), 20u);
    for (const THouseBull& b : data.GetBullData()) {
        EXPECT_TRUE(b.nRandItemID == 501 || b.nRandItemID == 503) << b.nRandItemID;
        EXPECT_TRUE(b.strPlayerName == "LiBo" || b.strPlayerName == "LiMei");
    }

    // The same seed draws the same visit.
    const std::vector<THouseBull> first(data.GetBullData().begin(), data.GetBullData().end());
    stage::ChanceSource::GetInstance().Seed(7);
    data.InitPlayerData();
    ASSERT_EQ(data.GetBullData().size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(data.GetBullData()[i].nRandItemID, first[i].nRandItemID);
}

TEST_F(TreasureHouseTest, AnEmptyHeroTableKeepsTheOldBulletinAndLeavesTheTickerAlone) {
    THouseData& data = THouseData::Instance();
    data.InitPlayerData();
    const std::size_t bull = data.GetBullData().size();
    // With no hero rows there is nobody to draw: the players of the first call are dropped, while
    // the bulletin keeps its length.
    Install<CHeroTable, CHeroTableFixture>({});
    data.InitPlayerData();
    EXPECT_TRUE(data.GetPlayerData().empty());
    EXPECT_EQ(data.GetBullData().size(), bull);
}

TEST_F(TreasureHouseTest, WithoutBulletinItemsTheBulletinStaysEmpty) {
    // The only row has its bulletin flag off, so no item qualifies, yet the twenty players are
    // still made: they do not depend on these rows.
    BoxItems({{1, 501, 1, 15, false}});
    THouseData& data = THouseData::Instance();
    data.InitPlayerData();
    EXPECT_EQ(data.GetPlayerData().size(), 20u);
    EXPECT_TRUE(data.GetBullData().empty());
}

STop_THouse Entry(std::int32_t rank, const char* name) {
    STop_THouse e;
    e.nRanking = rank;
    e.szPlayerName = stage::NullableString(name);
    return e;
}

TEST_F(TreasureHouseTest, RankingKeysByPositionKeepsTheFirstOfTwoAndEmptiesOnAnEmptyList) {
    THouseData& data = THouseData::Instance();
    // The key is nRanking, not the index in the list. B takes 2 and A takes 1; C finds 2 taken and
    // is dropped with one log line, the one counted below. Walking the ranking gives the order of
    // insertion, "2B" before "1A", not the order of rank.
    const std::vector<STop_THouse> list = {Entry(2, "B"), Entry(1, "A"), Entry(2, "C")};
    stage::LogCapture capture(false);
    data.SetRankingData(5, &list);
    EXPECT_EQ(data.MyRanking(), 5);
    std::vector<std::string> order;
    for (const auto& [rank, entry] : data.Ranking()) order.push_back(std::to_string(rank) + entry.szPlayerName.Value());
    EXPECT_EQ(order, (std::vector<std::string>{"2B", "1A"}));
    EXPECT_EQ(capture.Count(), 1u);

    const std::vector<STop_THouse> none;
    // An empty list is a valid answer: it removes the entries of the call before and still sets
    // the own rank.
    data.SetRankingData(0, &none);
    EXPECT_EQ(data.MyRanking(), 0);
    EXPECT_TRUE(data.Ranking().Empty());
}

}  // namespace
}  // namespace thousetest
