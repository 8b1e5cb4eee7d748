// The hero experience, star and genius tables: their lookups, the genius
// draw and the parsing of the reset and bonus cells.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CExp_HeroStarTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "TervaloUtil/Tables/CGeniusTableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::CleanTables;
using tabletest::Load;

// Checks the hero levelling tables, from a plain experience cell to a random draw. Each test loads
// its own rows through Load and compares lookups with values worked out from those rows. Row order
// matters in the star table, and the genius draw is made repeatable by queueing numbers in the
// shared ChanceSource. Malformed cells must be logged and leave defaults or the remaining entries
// behind.
TEST(HeroProgressTables, ExperienceAboveInt32LoadsWhole) {
    CleanTables clean;
    CExp_HeroTableFixture f;
    // 3000000000 is above the int32 limit of 2147483647, so the column and its field both have to
    // be 64 bits wide.
    f.Row({{"m_nLevel", "1"}, {"m_nNeedExp", "3000000000"}, {"m_nMaxSkillLv", "4"}});
    const auto t = Load<CExp_HeroTable>(f.Text());
    EXPECT_EQ(t->GetExp_HeroPair(1)->m_nNeedExp, 3000000000LL);
    EXPECT_EQ(t->GetExp_HeroPair(2), nullptr);
}

TEST(HeroProgressTables, StarLookupsTakeTheFirstMatchAndTheLastStar) {
    CleanTables clean;
    CExp_HeroStarTableFixture f;
    f.Row({{"m_nIndex", "1"}, {"m_nQuality", "2"}, {"m_nStar", "1"}, {"m_nQualityLimit", "3"}});
    // This row and the one with index 4 share quality 2 and star 2. The earlier one wins, so the
    // limit is 4 and not 9.
    f.Row({{"m_nIndex", "2"}, {"m_nQuality", "2"}, {"m_nStar", "2"}, {"m_nQualityLimit", "4"}});
    f.Row({{"m_nIndex", "3"}, {"m_nQuality", "2"}, {"m_nStar", "3"}, {"m_nQualityLimit", "5"}});
    f.Row({{"m_nIndex", "4"}, {"m_nQuality", "2"}, {"m_nStar", "2"}, {"m_nQualityLimit", "9"}});
    const auto t = Load<CExp_HeroStarTable>(f.Text());
    EXPECT_EQ(t->GetExp_HeroStarPair(2, 2)->m_nIndex, 2) << "first row in file order";
    EXPECT_EQ(t->GetExp_HeroStarPair(3, 1), nullptr);
    EXPECT_EQ(t->GetQualityLimit(2, 2), 4);
    EXPECT_EQ(t->GetQualityLimit(5, 1), 7) << "unlisted";
    // The stars of quality 2 run 1, 2, 3, 2 in the file, and the answer is the last one, not the
    // highest. It equals the maximum when the rows are in ascending order, as in the table below.
    EXPECT_EQ(t->GetStarMax(2), 2) << "the last matching row's star";
    EXPECT_EQ(t->GetStarMax(6), 0);

    CExp_HeroStarTableFixture ordered;
    for (const char* star : {"1", "2", "3"}) {
        ordered.Row({{"m_nIndex", star}, {"m_nQuality", "1"}, {"m_nStar", star}});
    }
    EXPECT_EQ(Load<CExp_HeroStarTable>(ordered.Text())->GetStarMax(1), 3);
}

TEST(HeroProgressTables, GeniusRangeAndResetCells) {
    CleanTables clean;
    stage::LogCapture log;
    CGeniusTableFixture f;
    f.Row({{"m_nLevel", "1"}, {"m_strRange", "501|502|503"}, {"m_strReset", "3001*2"}});
    f.Row({{"m_nLevel", "2"}, {"m_strRange", ""}, {"m_strReset", "3001"}});
    f.Row({{"m_nLevel", "3"}, {"m_strRange", "777"}});
    const auto t = Load<CGeniusTable>(f.Text());
    const auto& one = *t->GetGeniusPair(1);
    EXPECT_EQ(one.m_lstGeniusRange, (std::vector<std::int32_t>{501, 502, 503}));
    EXPECT_EQ(std::make_pair(one.m_nItemID, one.m_nCount), std::make_pair(3001, 2));
    const auto& two = *t->GetGeniusPair(2);
    EXPECT_EQ(std::make_pair(two.m_nItemID, two.m_nCount), std::make_pair(0, 0)) << "a one-part reset";
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << "the malformed reset cell is logged once";

    // The queued 2 is used as an index into 501, 502, 503 and so gives 503. For the level with one
    // id, index 0 is the sole valid one.
    stage::ChanceSource::GetInstance().QueueDraws({2, 0});
    EXPECT_EQ(t->RandGenius(1), 503);
    EXPECT_EQ(t->RandGenius(3), 777) << "one id";
    EXPECT_EQ(t->RandGenius(2), 0) << "empty range, no draw";
    EXPECT_EQ(t->RandGenius(9), 0) << "no level";
}

TEST(HeroProgressTables, GeniusBonusEntriesOfTheWrongShapeAreSkipped) {
    CleanTables clean;
    stage::LogCapture log;
    CGeniusProTableFixture f;
    // The three-part entry is dropped and logged, while its neighbours 1*10 and 3*40 are kept.
    f.Row({{"m_nID", "1"}, {"m_strFightLv1", "1*10|2*20*30|3*40"}, {"m_strHeroID", "7|8"}});
    const auto t = Load<CGeniusProTable>(f.Text());
    const auto& row = *t->GetGeniusProPair(1);
    EXPECT_EQ(std::vector(row.m_dicFightLv1.begin(), row.m_dicFightLv1.end()),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 10}, {3, 40}}));
    // The list is filled from the m_strHeroID column, although the field has another name.
    EXPECT_EQ(row.m_lstFetters, (std::vector<std::int32_t>{7, 8}));
    EXPECT_TRUE(row.m_dicSexDamPer.Empty());
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

}  // namespace
